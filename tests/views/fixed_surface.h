#pragma once
// A passage surface with fixed metrics (every byte 10 pixels wide in regular type,
// 12 in bold, 9 in italics, 6 in the numbers' font; lines 20 pixels tall) that
// records what is drawn.
#include <string>
#include <vector>

#include "views/passage_layout.h"

class FixedSurface : public PassageSurface {
 public:
  static constexpr int Line = 20;
  int TextWidth(RunFont font, const char*, int length) override {
    switch (font) {
      case RunFont::Bold:
        return length * 12;
      case RunFont::Italic:
        return length * 9;
      case RunFont::Number:
        return length * 6;
      default:
        return length * 10;
    }
  }
  int LineHeight() override { return Line; }
  void DrawRun(RunFont font, int x, int y, const char* text, int length, bool selected) override {
    const char* kind = font == RunFont::Bold     ? "B"
                       : font == RunFont::Italic ? "I"
                       : font == RunFont::Number ? "N"
                                                 : "R";
    dump += std::string(kind) + (selected ? "*" : "") + " " + std::to_string(x) + "," +
            std::to_string(y) + " '" + std::string(text, static_cast<size_t>(length)) + "'\n";
  }
  std::string dump;  // one line per run: font (with * when selected), x,y and text
};
