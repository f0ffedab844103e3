#pragma once
// Page up's search, shared by the passage (units are verses) and the verse list
// (units are list positions). measure(top) lays out the page that starts at top and
// returns its last visible unit.

// Steps the trial top back one unit at a time, measuring each page: first until the
// page no longer reaches past oldTop, then on while it ends exactly at oldTop,
// keeping the earliest such top; if the last unit jumps from past oldTop to before it,
// the first top whose page ends before it is taken. One measuring walk per unit
// stepped back. Returns oldTop when there is no earlier unit, and writes the last
// visible unit of the returned top's page to *newLastVisible.
template <typename Measure>
int SearchPageUpTop(int oldTop, int lastVisible, Measure measure, int* newLastVisible) {
  int top = oldTop, last = lastVisible;
  while (top > 0 && oldTop < last) last = measure(--top);
  int best = top, bestLast = last;
  while (top >= 0 && last == oldTop) {
    best = top;
    bestLast = last;
    if (--top >= 0) last = measure(top);
  }
  if (best == oldTop) bestLast = lastVisible;
  *newLastVisible = bestLast;
  return best < 0 ? 0 : best;
}
