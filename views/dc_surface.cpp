#include "views/dc_surface.h"

#include "platform/window.h"
#include "views/view_options.h"

// Makes the fonts from ReadWindowFont: regular as stored, bold with weight 700,
// italic with weight 400 and the italic flag (only when asked for; measuring and hit
// testing use two fonts).
DcSurface::DcSurface(plat::Dc dc, bool withItalic) : dc_(dc) {
  plat::FontSpec spec{-ReadWindowFont.height, ReadWindowFont.weight, false, ReadWindowFont.name};
  fonts_[0] = plat::MakeFont(spec);
  spec.weight = 700;
  fonts_[1] = plat::MakeFont(spec);
  spec.weight = 400;
  spec.italic = true;
  fonts_[2] = withItalic ? plat::MakeFont(spec) : nullptr;
  window_ = plat::SystemColour(plat::SysColour::WindowBack);
  windowText_ = plat::SystemColour(plat::SysColour::WindowText);
}

// Selects back the context's font, then deletes the three.
DcSurface::~DcSurface() {
  if (current_ >= 0) plat::SelectFont(dc_, previous_);
  for (plat::Font f : fonts_) plat::DeleteFont(f);
}

// Width of the run in the font; selecting it is what painting would do anyway.
int DcSurface::TextWidth(RunFont font, const char* text, int length) {
  Select(font);
  return plat::TextExtent(dc_, {text, static_cast<size_t>(length)}).width;
}

// The bold font's cell height: the passage's line height.
int DcSurface::LineHeight() {
  Select(RunFont::Bold);
  return plat::MetricsOf(dc_).height;
}

// Draws opaque in window text on window colour, or the two swapped when selected.
void DcSurface::DrawRun(RunFont font, int x, int y, const char* text, int length, bool selected) {
  Select(font);
  plat::SetTextColour(dc_, selected ? window_ : windowText_);
  plat::SetBackColour(dc_, selected ? windowText_ : window_);
  plat::PutText(dc_, x, y, {text, static_cast<size_t>(length)});
  shown.append(text, static_cast<size_t>(length));
}

// Selects a font only when it changes; the first selection keeps the context's own.
void DcSurface::Select(RunFont font) {
  int i = font == RunFont::Bold ? 1 : (font == RunFont::Italic && fonts_[2]) ? 2 : 0;
  if (i == current_) return;
  plat::Font before = plat::SelectFont(dc_, fonts_[i]);
  if (current_ < 0) previous_ = before;
  current_ = i;
}
