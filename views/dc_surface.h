#pragma once
// The layout seam over a device context: the regular, bold and (for painting)
// italic fonts made from the passage font, and the window colours, swapped for the
// selection. The fonts live as long as the object; the context's own font is
// selected back when it goes.
#include <string>

#include "platform/dc.h"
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

  std::string shown;  // what was drawn, in reading order, for screen readers

 private:
  void Select(RunFont font);
  plat::Dc dc_;
  plat::Font fonts_[3] = {};
  plat::Font previous_ = nullptr;
  int current_ = -1;
  plat::Colour window_ = 0, windowText_ = 0;
};
