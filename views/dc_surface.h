#pragma once
// The layout seam over a device context: the regular, bold and (for painting)
// italic fonts made from the passage font, the small font of the Strong's numbers
// (made when first used), and the window colours, swapped for the selection; the
// numbers stand in a muted text colour. The fonts live as long as the object; the
// context's own font is selected back when it goes. Widths of short runs are
// remembered for the life of the object only (one pass, or the measuring walks of
// one page up), because the layer's extents are costly and the same words recur on
// every page.
#include <cstdint>
#include <memory>

#include "platform/dc.h"
#include "views/dc_runs.h"
#include "views/passage_layout.h"

class DcSurface : public PassageSurface {
 public:
  DcSurface(plat::Dc dc, bool withItalic);
  ~DcSurface() override;
  DcSurface(const DcSurface&) = delete;
  DcSurface& operator=(const DcSurface&) = delete;

  int TextWidth(RunFont font, const char* text, int length) override;
  int LineHeight() override;
  void DrawRun(RunFont font, int x, int y, const char* text, int length, bool selected) override;

  // What was drawn, in reading order with '\n' between lines, and its selected part.
  ShownText& Shown() { return runs_.shown; }

 private:
  struct WidthSlot {
    uint8_t font;  // RunFont + 1; 0 for an empty slot
    uint8_t length;
    char bytes[22];
    int width;
  };
  static constexpr int SlotCount = 4096;
  static constexpr int SlotBytes = 22;
  static constexpr int NumberRunBytes = 16;
  static int NumberAsDrawn(const char* text, int length, char* drawn);
  int MeasuredWidth(RunFont font, const char* text, int length);
  int FontNumber(RunFont font);
  DcRuns runs_;
  bool hasItalic_ = false;
  int numberFont_ = -1;  // the numbers' font once made
  int shownY_ = 0;       // the line of the last run in the shown text
  std::unique_ptr<WidthSlot[]> widths_;
  int used_ = 0;
};
