#pragma once
// Strong's numbers: "G26", "h07225" read into a 16-bit code and written back.
#include <cstdint>
#include <string>
#include <string_view>

// A number's code: the value, with GreekBit set for the Greek lexicon. Zero is
// no number.
constexpr uint16_t GreekBit = 0x8000;
constexpr uint16_t NoStrongs = 0;
constexpr uint16_t MaxStrongsValue = 0x7fff;

// Reads a letter G or H (either case) and one or more digits, leading zeros
// ignored. Returns NoStrongs for anything else, a value of zero or one above
// MaxStrongsValue.
uint16_t ParseStrongsNumber(std::string_view text);

// The number of a code as the lexicon names it: "G26", "H7225".
std::string FormatStrongsNumber(uint16_t code);
// The same into out, which holds at least StrongsNumberSize bytes, zero-terminated;
// returns its length. For hot paths that must not allocate.
constexpr int StrongsNumberSize = 8;
int FormatStrongsNumber(uint16_t code, char* out);
