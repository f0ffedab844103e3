#pragma once
// Marks of the blocks of hit counters that may hold a count other than 0, so that
// clearing and scanning the counters reach only the verses a search touched.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "search/search_state.h"

// Marks of the hits being added that are not yet in HitBlockMarks: those of one of
// its words, gathered while the hits stay in that word's blocks (a run ascends, so
// most do), so that a hit costs no write to memory that waits for the one before.
struct PendingMarks {
  int word = -1;  // none yet
  uint64_t marks = 0;
};

// Writes the pending marks to HitBlockMarks.
inline void FlushHitMarks(PendingMarks* pending) {
  if (pending->word >= 0) HitBlockMarks[pending->word] |= pending->marks;
  pending->marks = 0;
}

// Adds a hit to the counter of verse v and marks its block, through pending; the
// marks are complete once FlushHitMarks has run.
inline void AddVerseHit(int v, PendingMarks* pending) {
  ++VerseHitCounts[v];
  const int word = v / HitBlockVerses / 64;
  if (word != pending->word) {
    FlushHitMarks(pending);
    pending->word = word;
  }
  pending->marks |= uint64_t(1) << (v / HitBlockVerses % 64);
}

// A run of at least this many verses marks every block at once: its hits would
// reach most of them, and marking each hit costs more than the blocks it spares.
constexpr size_t MarkEveryBlockRun = HitCounterCount / HitBlockVerses;

constexpr int HitMarkWords = sizeof HitBlockMarks / sizeof HitBlockMarks[0];

// Calls visit with the first verse of each marked block, in ascending order; visit
// may change the counters but not the marks.
template <class Visit>
inline void ForEachMarkedBlock(Visit visit) {
  for (int i = 0; i < HitMarkWords; ++i) {
    for (uint64_t marks = HitBlockMarks[i]; marks != 0; marks &= marks - 1)
      visit((i * 64 + std::countr_zero(marks)) * HitBlockVerses);
  }
}

void MarkEveryHitBlock();
void ClearHitCounts();
int NextMarkedSpan(int v);
