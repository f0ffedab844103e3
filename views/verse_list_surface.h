#pragma once
// The verse list's layout seam over a device context: the regular, bold, italic and
// bold italic fonts made from the verse-list font, the window colours (swapped for
// the selection) and the key-highlight colour. The fonts live as long as the object;
// the context's own font and colours are selected back when it goes. While painting
// it also keeps the text it drew for screen readers.
#include <string>

#include "platform/dc.h"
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

  // What was drawn, one entry a line, and its selected part [shownSelStart,
  // shownSelEnd) (equal: none).
  std::string shown;
  int shownSelStart = 0, shownSelEnd = 0;

 private:
  void Select(ListFont font);
  void Flush();
  std::string run_;  // the runs waiting to go out together
  ListFont runFont_ = ListFont::Regular;
  ListInk runInk_ = ListInk::Normal;
  int runX_ = 0, runY_ = 0, runEnd_ = 0;
  plat::Dc dc_;
  plat::Font fonts_[4] = {};
  plat::Font previous_ = nullptr;
  int current_ = -1;
  plat::Colour window_ = 0, windowText_ = 0, key_ = 0;
  plat::Colour oldText_ = 0, oldBack_ = 0;
};
