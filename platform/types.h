#pragma once
// Plain value types shared by every part of the layer: geometry, colours, the two
// message parameters and the packing of two 16-bit words into one parameter.
#include <cstdint>

namespace plat {

// A message parameter or a procedure's result; wide enough for a pointer.
using Param = std::intptr_t;
using Result = std::intptr_t;

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// Left and top inside, right and bottom just outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// A colour as 0x00BBGGRR: red in the low byte.
using Colour = std::uint32_t;
constexpr Colour MakeColour(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// Two 16-bit words in one parameter: low word first.
constexpr Param PackWords(int low, int high) {
  return static_cast<Param>(static_cast<std::uint32_t>(low & 0xFFFF) |
                            (static_cast<std::uint32_t>(high & 0xFFFF) << 16));
}
constexpr int LowWord(Param p) {
  return static_cast<int>(static_cast<std::uint32_t>(p) & 0xFFFF);
}
constexpr int HighWord(Param p) {
  return static_cast<int>((static_cast<std::uint32_t>(p) >> 16) & 0xFFFF);
}
// The same words read as signed 16-bit numbers (client coordinates, thumb positions).
constexpr int SignedLowWord(Param p) {
  return static_cast<std::int16_t>(LowWord(p));
}
constexpr int SignedHighWord(Param p) {
  return static_cast<std::int16_t>(HighWord(p));
}

}  // namespace plat
