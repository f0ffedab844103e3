// The verse list's layout seam over a device context.
#include "views/verse_list_surface.h"

#include "platform/window.h"
#include "views/verse_list_options.h"

// Makes the four fonts from VerseListFont: regular as stored, bold with weight 700
// (both italic when the chosen font is), italic with weight 400, bold italic with
// weight 700.
VerseListDcSurface::VerseListDcSurface(plat::Dc dc) : dc_(dc) {
  const ViewFont& f = VerseListFont;
  const plat::FontSpec specs[4] = {{-f.height, f.weight, f.italic, f.name},
                                   {-f.height, 700, f.italic, f.name},
                                   {-f.height, 400, true, f.name},
                                   {-f.height, 700, true, f.name}};
  for (int i = 0; i < 4; ++i) fonts_[i] = plat::MakeFont(specs[i]);
  window_ = plat::SystemColour(plat::SysColour::WindowBack);
  windowText_ = plat::SystemColour(plat::SysColour::WindowText);
  key_ = KeyHighlightColor;
  oldText_ = plat::SetTextColour(dc_, windowText_);
  oldBack_ = plat::SetBackColour(dc_, window_);
}

// Sends the waiting run out, selects back the context's font and colours, deletes
// the fonts.
VerseListDcSurface::~VerseListDcSurface() {
  Flush();
  if (current_ >= 0) plat::SelectFont(dc_, previous_);
  plat::SetTextColour(dc_, oldText_);
  plat::SetBackColour(dc_, oldBack_);
  for (plat::Font f : fonts_) plat::DeleteFont(f);
}

int VerseListDcSurface::TextWidth(ListFont font, const char* text, int length) {
  Select(font);
  return plat::TextExtent(dc_, {text, static_cast<size_t>(length)}).width;
}

int VerseListDcSurface::LineHeight() {
  Select(ListFont::Bold);
  return plat::MetricsOf(dc_).height;
}

// A run that continues the waiting one (same line, font and ink, starting where it
// ends) joins it; anything else sends the waiting run out first. The run also goes
// to the text kept for screen readers.
void VerseListDcSurface::DrawRun(ListFont font, ListInk ink, int x, int y, const char* text,
                                 int length) {
  bool joins = !run_.empty() && font == runFont_ && ink == runInk_ && y == runY_ && x == runEnd_;
  if (!joins) {
    Flush();
    runFont_ = font;
    runInk_ = ink;
    runX_ = x;
    runY_ = y;
    runEnd_ = x;
  }
  run_.append(text, static_cast<size_t>(length));
  runEnd_ += TextWidth(font, text, length);
  bool selected = ink == ListInk::Selected;
  if (selected && shownSelStart == shownSelEnd) shownSelStart = static_cast<int>(shown.size());
  shown.append(text, static_cast<size_t>(length));
  if (selected) shownSelEnd = static_cast<int>(shown.size());
}

// Entries are lines of the screen reader's text, however they wrap on the screen.
void VerseListDcSurface::BeginEntry(int) {
  if (!shown.empty()) shown += '\n';
}

void VerseListDcSurface::Flush() {
  if (run_.empty()) return;
  Select(runFont_);
  bool selected = runInk_ == ListInk::Selected;
  plat::SetTextColour(dc_, selected ? window_ : runInk_ == ListInk::Key ? key_ : windowText_);
  plat::SetBackColour(dc_, selected ? windowText_ : window_);
  plat::PutText(dc_, runX_, runY_, run_);
  run_.clear();
}

// Selects a font only when it changes; the first selection keeps the context's own.
void VerseListDcSurface::Select(ListFont font) {
  int i = static_cast<int>(font);
  if (i == current_) return;
  plat::Font before = plat::SelectFont(dc_, fonts_[i]);
  if (current_ < 0) previous_ = before;
  current_ = i;
}
