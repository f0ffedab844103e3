#pragma once
// Which face names the font system can show, so that a face name read from a file
// can be checked before it is used.
#include <string_view>

namespace plat {

// True when the face is an installed family, or a name the font system resolves to
// a family other than the one it falls back to for unknown names (an alias such as
// "Times New Roman" counts). False for an empty name.
bool IsKnownFontFace(std::string_view cp1252Face);

}  // namespace plat
