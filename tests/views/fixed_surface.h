#pragma once
// A passage surface with fixed metrics (every byte 10 pixels wide in regular type,
// 12 in bold, 9 in italics; lines 20 pixels tall) that records what is drawn.
#include <string>
#include <vector>

#include "views/passage_layout.h"

class FixedSurface : public PassageSurface {
 public:
  static constexpr int Line = 20;
  int TextWidth(RunFont font, const char*, int length) override {
    return length * (font == RunFont::Bold ? 12 : font == RunFont::Italic ? 9 : 10);
  }
  int LineHeight() override { return Line; }
  void DrawRun(RunFont font, int x, int y, const char* text, int length, bool selected) override {
    const char* kind = font == RunFont::Bold ? "B" : font == RunFont::Italic ? "I" : "R";
    dump += std::string(kind) + (selected ? "*" : "") + " " + std::to_string(x) + "," +
            std::to_string(y) + " '" + std::string(text, static_cast<size_t>(length)) + "'\n";
  }
  std::string dump;  // one line per run: font (with * when selected), x,y and text
};
