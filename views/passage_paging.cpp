#include "text/verse_records.h"
#include "views/passage_layout.h"

namespace {

// The last visible verse of the page from top, exact up to oldTop; past it, any
// verse past oldTop.
int MeasureFrom(int top, int oldTop, PassageWalk page, PassageSurface& surface) {
  page.pass = WalkPass::Measure;
  page.topVerse = top;
  page.stopPastVerse = oldTop;
  return WalkPassage(page, surface).lastVisibleVerse;
}

}  // namespace

// Steps the trial top back one verse at a time, measuring each page: first until
// the page no longer reaches past oldTop, then on while it ends exactly at oldTop,
// keeping the earliest such top. One measuring walk per verse stepped back. The
// globals are left alone: a search that ends where it began changes nothing.
int FindPageUpTop(int oldTop, int lastVisible, const PassageWalk& page, PassageSurface& surface,
                  int* newLastVisible) {
  int top = oldTop, last = lastVisible;
  while (top > FirstVerse && oldTop < last) last = MeasureFrom(--top, oldTop, page, surface);
  int best = top, bestLast = last;
  while (top >= FirstVerse && last == oldTop) {
    best = top;
    bestLast = last;
    if (--top >= FirstVerse) last = MeasureFrom(top, oldTop, page, surface);
  }
  if (best == oldTop) bestLast = lastVisible;
  *newLastVisible = bestLast;
  return best < FirstVerse ? FirstVerse : best;
}
