#include "views/dc_surface.h"

#include <cstring>
#include <new>

#include "platform/window.h"
#include "views/view_options.h"

// Makes the fonts from ReadWindowFont: regular as stored, bold with weight 700 (both
// italic when the chosen font is), italic with weight 400 and the italic flag (only
// when asked for; measuring and hit testing use two fonts).
DcSurface::DcSurface(plat::Dc dc, bool withItalic) : dc_(dc) {
  plat::FontSpec desc{-ReadWindowFont.height, ReadWindowFont.weight, ReadWindowFont.italic,
                      ReadWindowFont.name};
  fonts_[0] = plat::MakeFont(desc);
  desc.weight = 700;
  fonts_[1] = plat::MakeFont(desc);
  desc.weight = 400;
  desc.italic = true;
  fonts_[2] = withItalic ? plat::MakeFont(desc) : nullptr;
  window_ = plat::SystemColour(plat::SysColour::WindowBack);
  windowText_ = plat::SystemColour(plat::SysColour::WindowText);
  widths_.reset(new (std::nothrow) WidthSlot[SlotCount]());
}

// Sends the waiting run out, selects back the context's font, deletes the three.
DcSurface::~DcSurface() {
  Flush();
  if (current_ >= 0) plat::SelectFont(dc_, previous_);
  for (plat::Font f : fonts_) plat::DeleteFont(f);
}

// Width of the run in the font, from the table when this pass measured it before.
// Long runs, a full table or a failed allocation just measure.
int DcSurface::TextWidth(RunFont font, const char* text, int length) {
  if (!widths_ || length > SlotBytes || used_ >= SlotCount * 3 / 4) {
    return MeasuredWidth(font, text, length);
  }
  uint32_t hash = 2166136261u ^ static_cast<uint32_t>(font);
  for (int i = 0; i < length; ++i) hash = (hash ^ static_cast<uint8_t>(text[i])) * 16777619u;
  uint8_t tag = static_cast<uint8_t>(static_cast<int>(font) + 1);
  for (uint32_t i = hash % SlotCount;; i = (i + 1) % SlotCount) {
    WidthSlot& slot = widths_[i];
    if (slot.font == 0) {
      slot = {tag, static_cast<uint8_t>(length), {}, MeasuredWidth(font, text, length)};
      std::memcpy(slot.bytes, text, static_cast<size_t>(length));
      ++used_;
      return slot.width;
    }
    if (slot.font == tag && slot.length == length && std::memcmp(slot.bytes, text, length) == 0) {
      return slot.width;
    }
  }
}

int DcSurface::MeasuredWidth(RunFont font, const char* text, int length) {
  Select(font);
  return plat::TextExtent(dc_, {text, static_cast<size_t>(length)}).width;
}

// The bold font's cell height: the passage's line height.
int DcSurface::LineHeight() {
  Select(RunFont::Bold);
  return plat::MetricsOf(dc_).height;
}

// Draws opaque in window text on window colour, or the two swapped when selected.
// A run that continues the waiting one (same line, font and colours, starting
// where it ends) joins it; anything else sends the waiting run out first. The run
// goes to shown too, after a line end when it starts a lower line: a chapter
// heading would otherwise run into the verse number below it.
void DcSurface::DrawRun(RunFont font, int x, int y, const char* text, int length, bool selected) {
  bool joins =
      !run_.empty() && font == runFont_ && selected == runSelected_ && y == runY_ && x == runEnd_;
  if (!joins) {
    Flush();
    runFont_ = font;
    runSelected_ = selected;
    runX_ = x;
    runY_ = y;
    runEnd_ = x;
  }
  run_.append(text, static_cast<size_t>(length));
  runEnd_ += TextWidth(font, text, length);
  if (!shown.empty() && y != shownY_) shown += '\n';
  shownY_ = y;
  if (selected && shownSelStart == shownSelEnd) shownSelStart = static_cast<int>(shown.size());
  shown.append(text, static_cast<size_t>(length));
  if (selected) shownSelEnd = static_cast<int>(shown.size());
}

void DcSurface::Flush() {
  if (run_.empty()) return;
  Select(runFont_);
  plat::SetTextColour(dc_, runSelected_ ? window_ : windowText_);
  plat::SetBackColour(dc_, runSelected_ ? windowText_ : window_);
  plat::PutText(dc_, runX_, runY_, run_);
  run_.clear();
}

// Selects a font only when it changes; the first selection keeps the context's own.
void DcSurface::Select(RunFont font) {
  int i = font == RunFont::Bold ? 1 : (font == RunFont::Italic && fonts_[2]) ? 2 : 0;
  if (i == current_) return;
  plat::Font before = plat::SelectFont(dc_, fonts_[i]);
  if (current_ < 0) previous_ = before;
  current_ = i;
}
