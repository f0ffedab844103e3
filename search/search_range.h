#pragma once
// The search range as the engines walk it: StartVerse and EndVerse each brought
// inside the verse indexes on both sides, so that a damaged setting can never index
// outside the tables nor overflow a scan. A range whose first verse lies after its
// last is empty.
#include <algorithm>

#include "search/search_state.h"

// StartVerse, at least the first verse.
inline int SearchRangeFirst() {
  return std::clamp(StartVerse, FirstVerse, LastVerse);
}
// EndVerse, at most the last verse.
inline int SearchRangeLast() {
  return std::clamp(EndVerse, FirstVerse, LastVerse);
}
