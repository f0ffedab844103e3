// The fonts, the batched runs and the shown text of the views' device-context seams.
#include "views/dc_runs.h"

DcRuns::DcRuns(plat::Dc dc) : dc_(dc) {}

// Sends the waiting run out, selects back the context's font, deletes the fonts.
DcRuns::~DcRuns() {
  Flush();
  if (current_ >= 0) plat::SelectFont(dc_, previous_);
  for (plat::Font f : fonts_) plat::DeleteFont(f);
}

// Gives font number font (0 .. MaxFonts - 1) to the object, which deletes it at the
// end; a null font is never selected by Select's callers.
void DcRuns::SetFont(int font, plat::Font made) {
  fonts_[font] = made;
}

// The text and background colours of ink number ink (0 .. MaxInks - 1).
void DcRuns::SetInk(int ink, plat::Colour text, plat::Colour back) {
  inks_[ink] = {text, back};
}

// Selects a font only when it changes; the first selection keeps the context's own.
void DcRuns::Select(int font) {
  if (font == current_) return;
  plat::Font before = plat::SelectFont(dc_, fonts_[font]);
  if (current_ < 0) previous_ = before;
  current_ = font;
}

// The width of text in the font, as the context measures it.
int DcRuns::Measure(int font, std::string_view text) {
  Select(font);
  return plat::TextExtent(dc_, text).width;
}

// Starts a run at (x, y). One that continues the waiting run (same line, font and
// ink, starting where it ends) joins it; anything else sends the waiting run out
// first. Its text follows with Append, measured once the waiting run is out.
void DcRuns::Begin(int font, int ink, int x, int y) {
  bool joins = !run_.empty() && font == runFont_ && ink == runInk_ && y == runY_ && x == runEnd_;
  if (!joins) {
    Flush();
    runFont_ = font;
    runInk_ = ink;
    runX_ = x;
    runY_ = y;
    runEnd_ = x;
  }
}

// The text of the run begun, of the given width. It goes to the shown text too,
// selected when its ink is.
void DcRuns::Append(std::string_view text, int width) {
  Append(text, text, width);
}

void DcRuns::Append(std::string_view drawn, std::string_view text, int width) {
  run_.append(drawn);
  runEnd_ += width;
  bool selected = runInk_ == SelectedInk;
  if (selected && shown.selStart == shown.selEnd)
    shown.selStart = static_cast<int>(shown.text.size());
  shown.text.append(text);
  if (selected) shown.selEnd = static_cast<int>(shown.text.size());
}

// Draws the waiting run opaque in its font and ink.
void DcRuns::Flush() {
  if (run_.empty()) return;
  Select(runFont_);
  plat::SetTextColour(dc_, inks_[runInk_].text);
  plat::SetBackColour(dc_, inks_[runInk_].back);
  plat::PutText(dc_, runX_, runY_, run_);
  run_.clear();
}

void DcRuns::BreakShownLine() {
  if (!shown.text.empty()) shown.text += '\n';
}
