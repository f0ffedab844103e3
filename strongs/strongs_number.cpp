// Reading and writing Strong's numbers.
#include "strongs/strongs_number.h"

// Converts between a number's text and its 16-bit code, where the top bit marks G and the low
// fifteen bits hold the value: "G26" becomes 0x801A, and that code is written back as "G26".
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
    // Checked after each digit, so a long run of digits cannot wrap value round into range.
    if (value > MaxStrongsValue) return NoStrongs;
  }
  if (value == 0) return NoStrongs;
  return static_cast<uint16_t>(value | bit);
}

std::string FormatStrongsNumber(uint16_t code) {
  char text[StrongsNumberSize];
  return std::string(text, static_cast<size_t>(FormatStrongsNumber(code, text)));
}

// The letter, then the value's digits without leading zeros (at most five).
int FormatStrongsNumber(uint16_t code, char* out) {
  char digits[5];
  int n = 0;
  // Digits come out lowest first, hence the backward copy below; n == 0 forces one pass, so value
  // zero still gives "0".
  for (unsigned value = code & MaxStrongsValue; n == 0 || value != 0; value /= 10) {
    digits[n++] = static_cast<char>('0' + value % 10);
  }
  int length = 0;
  out[length++] = (code & GreekBit) ? 'G' : 'H';
  while (n > 0) out[length++] = digits[--n];
  out[length] = '\0';
  return length;
}
