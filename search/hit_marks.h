#pragma once
// Marks of the blocks of hit counters that may hold a count other than 0, so that
// clearing and scanning the counters reach only the verses a search touched.
#include <cstdint>

#include "search/search_state.h"

// Adds a hit to the counter of verse v and marks its block.
inline void AddVerseHit(int v) {
  ++VerseHitCounts[v];
  HitBlockMarks[v / HitBlockVerses / 64] |= uint64_t(1) << (v / HitBlockVerses % 64);
}

void ClearHitCounts();
int NextMarkedSpan(int v);
