// The verse list's layout seam over a device context.
#include "views/verse_list_surface.h"

#include "platform/window.h"
#include "views/verse_list_options.h"

// Makes the four fonts from VerseListFont: regular as stored, bold with weight 700
// (both italic when the chosen font is), italic with weight 400, bold italic with
// weight 700. The inks are numbered as ListInk.
VerseListDcSurface::VerseListDcSurface(plat::Dc dc) : runs_(dc) {
  const ViewFont& f = VerseListFont;
  const plat::FontSpec specs[4] = {{-f.height, f.weight, f.italic, f.name},
                                   {-f.height, 700, f.italic, f.name},
                                   {-f.height, 400, true, f.name},
                                   {-f.height, 700, true, f.name}};
  for (int i = 0; i < 4; ++i) runs_.SetFont(i, plat::MakeFont(specs[i]));
  const plat::Colour window = plat::SystemColour(plat::SysColour::WindowBack);
  const plat::Colour windowText = plat::SystemColour(plat::SysColour::WindowText);
  runs_.SetInk(static_cast<int>(ListInk::Normal), windowText, window);
  runs_.SetInk(static_cast<int>(ListInk::Selected), window, windowText);
  runs_.SetInk(static_cast<int>(ListInk::Key), KeyHighlightInk(), window);
  oldText_ = plat::SetTextColour(dc, windowText);
  oldBack_ = plat::SetBackColour(dc, window);
}

// Sends the waiting run out and selects back the context's colours; the runs select
// back its font and delete the fonts.
VerseListDcSurface::~VerseListDcSurface() {
  runs_.Flush();
  plat::SetTextColour(runs_.dc(), oldText_);
  plat::SetBackColour(runs_.dc(), oldBack_);
}

int VerseListDcSurface::TextWidth(ListFont font, const char* text, int length) {
  return runs_.Measure(static_cast<int>(font), {text, static_cast<size_t>(length)});
}

int VerseListDcSurface::LineHeight() {
  runs_.Select(static_cast<int>(ListFont::Bold));
  return plat::MetricsOf(runs_.dc()).height;
}

// Consecutive runs of one line, font and ink go out together; each also goes to the
// text kept for screen readers.
void VerseListDcSurface::DrawRun(ListFont font, ListInk ink, int x, int y, const char* text,
                                 int length) {
  runs_.Begin(static_cast<int>(font), static_cast<int>(ink), x, y);
  runs_.Append({text, static_cast<size_t>(length)}, TextWidth(font, text, length));
}

// Entries are lines of the screen reader's text, however they wrap on the screen.
void VerseListDcSurface::BeginEntry(int) {
  runs_.BreakShownLine();
}
