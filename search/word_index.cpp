// Word lookups in the word list and the counting of their hits per verse.
#include "search/word_index.h"

#include <cstring>

#include "search/hit_marks.h"
#include "search/search_range.h"
#include "search/search_state.h"
#include "search/search_words.h"
#include "text/verse_text.h"
#include "text/word_files.h"

// True when the first occurrence of word in text is a whole word: no letter right
// before it (the start of the text passes) and none right after it. Only the first
// occurrence is examined, so a verse whose first "Lord" opens "Lords" fails even
// when "Lord" stands alone later.
static bool FirstOccurrenceIsWholeWord(const char* text, const char* word) {
  const char* hit = std::strstr(text, word);
  if (hit == nullptr) return false;
  if (hit > text && IsLetter(static_cast<unsigned char>(hit[-1]))) return false;
  return !IsLetter(static_cast<unsigned char>(hit[std::strlen(word)]));
}

// Adds the hits of list word w to VerseHitCounts. Case-insensitive: one per verse of
// its run, wherever it lies; the range is applied when results are gathered.
// Case-sensitive: only verses inside the search range whose text holds the word as
// typed (anywhere with substring on; as a whole word at its first occurrence
// otherwise). A run that names no verse (a damaged index) counts nothing.
void CountWordHits(const char* word, int w, bool caseSensitive, bool substring) {
  if (!WordRunIsSound(w)) return;
  size_t begin = WordRunStarts[w];
  size_t end = WordRunStarts[w + 1];
  if (!caseSensitive && end - begin >= MarkEveryBlockRun) {
    MarkEveryHitBlock();
    for (size_t i = begin; i < end; ++i) ++VerseHitCounts[WordVerses[i]];
    return;
  }
  PendingMarks pending;
  for (size_t i = begin; i < end; ++i) {
    int v = WordVerses[i];
    if (caseSensitive) {
      if (v < SearchRangeFirst() || v > SearchRangeLast()) continue;
      const char* text = VerseText(v);
      bool hit =
          substring ? std::strstr(text, word) != nullptr : FirstOccurrenceIsWholeWord(text, word);
      if (!hit) continue;
    }
    AddVerseHit(v, &pending);
  }
  FlushHitMarks(&pending);
}

// Binary search of the word list for a lower-cased word: over the samples first,
// then along the words after the last sample not above it. Returns its index or -1.
static int FindListWord(const char* lower) {
  const int samples = (WordCount + WordSampleGap - 1) / WordSampleGap;
  int low = 0;  // the samples before low are not above lower, those from high on are
  int high = samples;
  while (low < high) {
    int mid = low + (high - low) / 2;
    if (std::strcmp(WordSamples[mid].word, lower) <= 0)
      low = mid + 1;
    else
      high = mid;
  }
  if (low == 0) return -1;  // the first word is already above it
  int w = WordSamples[low - 1].number;
  for (const char* word = WordSamples[low - 1].word; w < WordCount;
       ++w, word = NextListWord(word)) {
    int order = std::strcmp(word, lower);
    if (order == 0) return w;
    if (order > 0) break;
  }
  return -1;
}

// Copies a search word lower-cased into the lookup's copy; false when it is longer
// than the copy's 31 characters, which no list word is.
static bool LowerCaseCopy(const char* word, char (&lower)[LookupWordSize]) {
  size_t length = std::strlen(word);
  if (length >= LookupWordSize) return false;
  std::memcpy(lower, word, length + 1);
  LowerCaseText(lower);
  return true;
}

// The index of the list word equal to a search word (as typed, mixed case allowed)
// lower-cased, or -1; a word longer than the lookup's 31-character copy is none.
int FindSearchWord(const char* word) {
  char lower[LookupWordSize];
  return LowerCaseCopy(word, lower) ? FindListWord(lower) : -1;
}

// Looks a search word (as typed, mixed case allowed) up in the word list and adds
// its hits to VerseHitCounts. Exact mode: returns the index of the list word equal
// to the lower-cased word, or -1 with nothing counted. Substring mode: counts every
// list word that contains the lower-cased word and returns the last such index, or
// -1. A word longer than the lookup's 31-character copy matches nothing.
int LookupWord(const char* word, bool caseSensitive, bool substring) {
  if (!substring) {
    int w = FindSearchWord(word);
    if (w >= 0) CountWordHits(word, w, caseSensitive, false);
    return w;
  }
  char lower[LookupWordSize];
  if (!LowerCaseCopy(word, lower)) return -1;
  int last = -1;
  const char* listWord = WordListBase;
  for (int i = 0; i < WordCount; ++i, listWord = NextListWord(listWord)) {
    if (std::strstr(listWord, lower) == nullptr) continue;
    CountWordHits(word, i, caseSensitive, true);
    last = i;
  }
  return last;
}
