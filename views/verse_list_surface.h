#pragma once
// The verse list's layout seam over a device context: the regular, bold, italic and
// bold italic fonts made from the verse-list font, the window colours (swapped for
// the selection) and the key-highlight colour. The fonts live as long as the object;
// the context's own font and colours are selected back when it goes. While painting
// it also keeps the text it drew for screen readers.
#include "platform/dc.h"
#include "views/dc_runs.h"
#include "views/verse_list_layout.h"

class VerseListDcSurface : public VerseListSurface {
 public:
  explicit VerseListDcSurface(plat::Dc dc);
  ~VerseListDcSurface() override;
  VerseListDcSurface(const VerseListDcSurface&) = delete;
  VerseListDcSurface& operator=(const VerseListDcSurface&) = delete;

  int TextWidth(ListFont font, const char* text, int length) override;
  int LineHeight() override;
  void DrawRun(ListFont font, ListInk ink, int x, int y, const char* text, int length) override;
  void BeginEntry(int position) override;

  // What was drawn, one entry a line, and its selected part.
  ShownText& Shown() { return runs_.shown; }

 private:
  DcRuns runs_;
  plat::Colour oldText_ = 0, oldBack_ = 0;
};
