#pragma once
// What the layout seams of the passage and the verse list over a device context
// share: their fonts, selected only when they change (the context's own is selected
// back at the end); the runs drawn one after another on a line, sent out together as
// one text out in the colours of their ink; and the text drawn, kept for screen
// readers with its selected part.
#include <string>
#include <string_view>

#include "platform/dc.h"

// What was drawn, in reading order, and its selected part [selStart, selEnd)
// (equal: none).
struct ShownText {
  std::string text;
  int selStart = 0, selEnd = 0;
};

class DcRuns {
 public:
  static constexpr int MaxFonts = 4;
  static constexpr int MaxInks = 3;
  // The ink of selected text: the shown text's selection follows it.
  static constexpr int SelectedInk = 1;

  explicit DcRuns(plat::Dc dc);
  ~DcRuns();
  DcRuns(const DcRuns&) = delete;
  DcRuns& operator=(const DcRuns&) = delete;

  void SetFont(int font, plat::Font made);
  void SetInk(int ink, plat::Colour text, plat::Colour back);
  void Select(int font);
  int Measure(int font, std::string_view text);
  void Begin(int font, int ink, int x, int y);
  void Append(std::string_view text, int width);
  // The same, drawn as drawn and shown to screen readers as shown.
  void Append(std::string_view drawn, std::string_view shown, int width);
  void Flush();
  // Starts a new line of the shown text, unless it is empty.
  void BreakShownLine();

  plat::Dc dc() const { return dc_; }
  ShownText shown;

 private:
  struct Ink {
    plat::Colour text = 0, back = 0;
  };
  plat::Dc dc_;
  plat::Font fonts_[MaxFonts] = {};
  Ink inks_[MaxInks] = {};
  plat::Font previous_ = nullptr;
  int current_ = -1;
  std::string run_;  // the runs waiting to go out together
  int runFont_ = 0, runInk_ = 0;
  int runX_ = 0, runY_ = 0, runEnd_ = 0;
};
