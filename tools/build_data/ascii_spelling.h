#pragma once
// ASCII spellings of the non-ASCII characters of the source text.
#include <cstddef>
#include <string_view>

constexpr char32_t PilcrowSign = 0xB6;
constexpr char32_t BadCodePoint = 0xFFFFFFFF;

char32_t DecodeUtf8(std::string_view text, size_t* at);
const char* AsciiSpelling(char32_t codePoint);
