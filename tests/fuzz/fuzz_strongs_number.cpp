// Fuzz target: the Strong's number parser over any text a user could give. A
// number it reads must be written back as a text it reads the same again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_target.h"
#include "strongs/strongs_number.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const uint16_t code = ParseStrongsNumber(text);
  if (code == NoStrongs) return 0;
  const std::string written = FormatStrongsNumber(code);
  if (ParseStrongsNumber(written) != code) __builtin_trap();
  if ((text[0] == 'G' || text[0] == 'g') != ((code & GreekBit) != 0)) __builtin_trap();
  return 0;
}
