#pragma once
// The search range as the engines walk it: StartVerse and EndVerse brought inside
// the verse indexes, so that a damaged setting can never index outside the tables.
#include "search/search_state.h"

// StartVerse, at least the first verse.
inline int SearchRangeFirst() {
  return StartVerse < FirstVerse ? FirstVerse : StartVerse;
}
// EndVerse, at most the last verse.
inline int SearchRangeLast() {
  return EndVerse > LastVerse ? LastVerse : EndVerse;
}
