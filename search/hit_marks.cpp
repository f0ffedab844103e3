// Clearing the hit counters and finding the verses that may hold hits, by the
// marks of the blocks a search wrote.
#include "search/hit_marks.h"

#include <bit>
#include <cstring>

// Sets every hit counter to 0 and unmarks every block, writing only the marked
// blocks: after a search for a rare word most of the 124 KB of counters are still
// the untouched zero fill, and stay so. Drops the single word's run that stood for
// them.
void ClearHitCounts() {
  SingleWordRun = nullptr;
  SingleWordRunLength = 0;
  ForEachMarkedBlock(
      [](int block) { std::memset(VerseHitCounts + block, 0, sizeof(int32_t) * HitBlockVerses); });
  std::memset(HitBlockMarks, 0, sizeof HitBlockMarks);
}

// Marks every block, as if each held a hit.
void MarkEveryHitBlock() {
  constexpr int blocks = HitCounterCount / HitBlockVerses;
  for (int i = 0; i < HitMarkWords; ++i) {
    const int inWord = blocks - i * 64 < 64 ? blocks - i * 64 : 64;
    HitBlockMarks[i] = inWord == 64 ? ~uint64_t(0) : (uint64_t(1) << inWord) - 1;
  }
}

// Returns the first of v, v + 16, v + 32, ... (v not negative) whose 16 counters
// include one of a marked block, or HitCounterCount when no block from v's on is
// marked: the counters skipped are all 0. From a v that starts a block, these are
// the marked blocks themselves.
int NextMarkedSpan(int v) {
  const int block = v / HitBlockVerses;
  int i = block / 64;
  if (i >= HitMarkWords) return HitCounterCount;
  uint64_t marks = HitBlockMarks[i] & ~uint64_t(0) << (block % 64);
  while (marks == 0) {
    if (++i == HitMarkWords) return HitCounterCount;
    marks = HitBlockMarks[i];
  }
  const int marked = (i * 64 + std::countr_zero(marks)) * HitBlockVerses;
  const int reach = marked - (HitBlockVerses - 1);  // the first start whose counters reach it
  if (reach <= v) return v;
  return v + (reach - v + HitBlockVerses - 1) / HitBlockVerses * HitBlockVerses;
}
