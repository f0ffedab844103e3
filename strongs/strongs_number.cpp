// Reading and writing Strong's numbers.
#include "strongs/strongs_number.h"

#include <cstdio>

uint16_t ParseStrongsNumber(std::string_view text) {
  if (text.size() < 2) return NoStrongs;
  const char letter = text[0];
  uint16_t bit = 0;
  if (letter == 'G' || letter == 'g') {
    bit = GreekBit;
  } else if (letter != 'H' && letter != 'h') {
    return NoStrongs;
  }
  uint32_t value = 0;
  for (char c : text.substr(1)) {
    if (c < '0' || c > '9') return NoStrongs;
    value = value * 10 + static_cast<uint32_t>(c - '0');
    if (value > MaxStrongsValue) return NoStrongs;
  }
  if (value == 0) return NoStrongs;
  return static_cast<uint16_t>(value | bit);
}

std::string FormatStrongsNumber(uint16_t code) {
  char text[8];
  std::snprintf(text, sizeof text, "%c%u", (code & GreekBit) ? 'G' : 'H',
                static_cast<unsigned>(code & MaxStrongsValue));
  return text;
}
