#include "text/verse_records.h"
#include "views/page_up_search.h"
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

// Page up over verses by SearchPageUpTop, one measuring walk per verse stepped back,
// each laying out only the verses before the first that begins a line whatever came
// before it: the rest of its page comes from what the walks have recorded so far
// (PageTail), since the search steps back one top at a time. The globals are left
// alone: a search that ends where it began changes nothing.
int FindPageUpTop(int oldTop, int lastVisible, const PassageWalk& walk, PassageSurface& surface,
                  int* newLastVisible) {
  static_assert(FirstVerse == 0, "the search counts units from 0");
  PageTail tail;
  PassageWalk page = walk;
  page.tail = &tail;
  auto measure = [&](int top) { return MeasureFrom(top, oldTop, page, surface); };
  return SearchPageUpTop(oldTop, lastVisible, measure, newLastVisible);
}
