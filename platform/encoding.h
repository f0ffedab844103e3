#pragma once
// Windows-1252 to and from UTF-8 at the layer's edge. Byte 182 is the pilcrow.
#include <string>
#include <string_view>

namespace plat {

// Every byte maps; the five unassigned bytes (129, 141, 143, 144, 157) map to
// the control characters of the same value.
std::string Cp1252ToUtf8(std::string_view cp1252);
void AppendCp1252AsUtf8(std::string* out, std::string_view cp1252);
// Characters with no cp1252 byte become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);
// One cp1252 byte as a Unicode code point, and back (-1 when none).
char32_t Cp1252ToCodePoint(unsigned char byte);
int CodePointToCp1252(char32_t cp);

}  // namespace plat
