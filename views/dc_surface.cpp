// The passage's layout seam over a device context.
#include "views/dc_surface.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/window.h"
#include "views/view_options.h"

namespace {

constexpr int NumberFont = 3;
constexpr int NumberInk = 2;

// The text colour two fifths of the way to the background: muted, yet with the
// contrast of ordinary text (about 5.7 to 1 for black on white).
plat::Colour MutedColour(plat::Colour text, plat::Colour back) {
  auto mix = [](int t, int b) { return t + (b - t) * 2 / 5; };
  return plat::MakeColour(mix(plat::RedOf(text), plat::RedOf(back)),
                          mix(plat::GreenOf(text), plat::GreenOf(back)),
                          mix(plat::BlueOf(text), plat::BlueOf(back)));
}

}  // namespace

// Makes the fonts from ReadWindowFont at the passage's height: regular as stored, bold with weight
// 700 (both italic when the chosen font is), italic with weight 400 and the italic flag (only when
// asked for; measuring and hit testing use two fonts).
DcSurface::DcSurface(plat::Dc dc, bool withItalic) : runs_(dc) {
  plat::FontSpec desc{-PassageFontHeight(), ReadWindowFont.weight, ReadWindowFont.italic,
                      ReadWindowFont.name};
  runs_.SetFont(0, plat::MakeFont(desc));
  desc.weight = 700;
  runs_.SetFont(1, plat::MakeFont(desc));
  desc.weight = 400;
  desc.italic = true;
  const plat::Font italic = withItalic ? plat::MakeFont(desc) : nullptr;
  runs_.SetFont(2, italic);
  hasItalic_ = italic != nullptr;
  const plat::Colour window = plat::SystemColour(plat::SysColour::WindowBack);
  const plat::Colour windowText = plat::SystemColour(plat::SysColour::WindowText);
  runs_.SetInk(0, windowText, window);
  runs_.SetInk(DcRuns::SelectedInk, window, windowText);
  runs_.SetInk(NumberInk, MutedColour(windowText, window), window);
  widths_.reset(new (std::nothrow) WidthSlot[SlotCount]());
}

// The runs send the waiting run out, select back the context's font and delete the
// three.
DcSurface::~DcSurface() = default;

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

// A number's run " H7225" is drawn and measured with a no-break space: the layer
// draws a run space by space, and the number then goes out in one piece; screen
// readers are given the plain space.
int DcSurface::NumberAsDrawn(const char* text, int length, char* drawn) {
  const int n = std::min(length, NumberRunBytes);
  std::memcpy(drawn, text, static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (drawn[i] == ' ') drawn[i] = '\xA0';
  }
  return n;
}

int DcSurface::MeasuredWidth(RunFont font, const char* text, int length) {
  if (font == RunFont::Number) {
    char drawn[NumberRunBytes];
    const int n = NumberAsDrawn(text, length, drawn);
    return runs_.Measure(FontNumber(font), {drawn, static_cast<size_t>(n)});
  }
  return runs_.Measure(FontNumber(font), {text, static_cast<size_t>(length)});
}

// The bold font's cell height: the passage's line height.
int DcSurface::LineHeight() {
  runs_.Select(FontNumber(RunFont::Bold));
  return plat::MetricsOf(runs_.dc()).height;
}

// Draws opaque in window text on window colour, or the two swapped when selected;
// consecutive runs of one line, font and colours go out together. The run goes to
// the shown text too, after a line end when it starts a lower line: a chapter
// heading would otherwise run into the verse number below it.
void DcSurface::DrawRun(RunFont font, int x, int y, const char* text, int length, bool selected) {
  const int ink = selected ? DcRuns::SelectedInk : font == RunFont::Number ? NumberInk : 0;
  runs_.Begin(FontNumber(font), ink, x, y);
  if (y != shownY_) runs_.BreakShownLine();
  shownY_ = y;
  const std::string_view shown(text, static_cast<size_t>(length));
  if (font != RunFont::Number) return runs_.Append(shown, TextWidth(font, text, length));
  char drawn[NumberRunBytes];
  const int n = NumberAsDrawn(text, length, drawn);
  runs_.Append({drawn, static_cast<size_t>(n)}, shown, TextWidth(font, text, length));
}

// The number of the font a run is drawn in: regular for italic when there is no
// italic font. The numbers' font, five eighths of the passage's height in regular
// weight, is made on its first use, so that a pass without numbers makes three.
int DcSurface::FontNumber(RunFont font) {
  if (font == RunFont::Number) {
    if (numberFont_ < 0) {  // without it, the numbers are drawn in the regular font
      const int height = std::max(4, (PassageFontHeight() * 5 + 4) / 8);
      const plat::Font made = plat::MakeFont({-height, 400, false, ReadWindowFont.name});
      runs_.SetFont(NumberFont, made);
      numberFont_ = made != nullptr ? NumberFont : 0;
    }
    return numberFont_;
  }
  if (font == RunFont::Bold) return 1;
  return font == RunFont::Italic && hasItalic_ ? 2 : 0;
}
