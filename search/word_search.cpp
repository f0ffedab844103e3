// The word search engine: the Boolean modes over the hit counters, scanned 16
// counters at a time, and the recount of substring searches.
#include "search/word_search.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "search/hit_marks.h"
#include "search/search_range.h"
#include "search/search_state.h"
#include "search/search_words.h"
#include "search/word_index.h"
#include "text/verse_text.h"
#include "text/word_files.h"

// True when a verse with this hit count satisfies BooleanType: all (count equals
// SearchWordCount), at least one (not 0), or, for 2 and any other value, only one.
bool WordModeMatches(int32_t count) {
  if (BooleanType == BooleanAll) return count == SearchWordCount;
  if (BooleanType == BooleanAny) return count != 0;
  return count == 1;
}

// The first of v, v + 16, ... whose 16 counters may pass match: when a count of 0
// does not pass, the counters of unmarked blocks are skipped (NextMarkedSpan).
template <typename Match>
static int NextSpanToTest(int v, Match match) {
  return match(0) ? v : NextMarkedSpan(v);
}

// Returns the first verse from v to last whose count passes match, or last + 1.
// Blocks of 16 counters are tested without a branch per counter, which the
// compiler turns into vector compares, and only the blocks a search wrote.
template <typename Match>
static int ScanCounts(int v, int last, Match match) {
  const int32_t* counts = VerseHitCounts;
  for (v = NextSpanToTest(v, match); v + 16 <= last + 1; v = NextSpanToTest(v + 16, match)) {
    bool any = false;
    for (int k = 0; k < 16; ++k) any |= match(counts[v + k]);
    if (any) break;
  }
  while (v <= last && !match(counts[v])) ++v;
  return v <= last ? v : last + 1;
}

// Returns the first verse from v to last whose count satisfies BooleanType, or
// last + 1 when none does.
int NextModeMatch(int v, int last) {
  const int32_t words = SearchWordCount;
  if (BooleanType == BooleanAll)
    return ScanCounts(v, last, [words](int32_t c) { return c == words; });
  if (BooleanType == BooleanAny) return ScanCounts(v, last, [](int32_t c) { return c != 0; });
  return ScanCounts(v, last, [](int32_t c) { return c == 1; });
}

// Bit k set when the count of verse v + k passes match, for the verses from v to
// last, at most 16 of them. A full block is tested without a branch per counter.
template <typename Match>
static uint32_t MatchBlock(int v, int last, Match match) {
  const int32_t* counts = VerseHitCounts + v;
  int n = last - v + 1;
  uint32_t bits = 0;
  if (n >= 16) {
    // Most blocks of a rare word hold no result: one vector test rules them out.
    bool any = false;
    for (int k = 0; k < 16; ++k) any |= match(counts[k]);
    if (!any) return 0;
    for (int k = 0; k < 16; ++k) bits |= uint32_t(match(counts[k])) << k;
    return bits;
  }
  for (int k = 0; k < n; ++k) bits |= uint32_t(match(counts[k])) << k;
  return bits;
}

// Returns the first of the blocks v, v + 16, ... up to last whose mask of passing
// counts (MatchBlock) is not 0, with that mask in *bits; a value past last when
// there is none.
template <typename Match>
static int NextMatchBlock(int v, int last, uint32_t* bits, Match match) {
  for (v = NextSpanToTest(v, match); v <= last; v = NextSpanToTest(v + 16, match)) {
    *bits = MatchBlock(v, last, match);
    if (*bits != 0) break;
  }
  return v;
}

// Returns the first of the blocks of 16 verses v, v + 16, ... up to last that holds
// a verse satisfying BooleanType, with bit k of *bits set when verse block + k does
// (up to last); a value past last when there is none.
int NextModeBlock(int v, int last, uint32_t* bits) {
  const int32_t words = SearchWordCount;
  if (BooleanType == BooleanAll)
    return NextMatchBlock(v, last, bits, [words](int32_t c) { return c == words; });
  if (BooleanType == BooleanAny)
    return NextMatchBlock(v, last, bits, [](int32_t c) { return c != 0; });
  return NextMatchBlock(v, last, bits, [](int32_t c) { return c == 1; });
}

// NextModeBlock for verses whose count is not 0.
int NextNonZeroBlock(int v, int last, uint32_t* bits) {
  return NextMatchBlock(v, last, bits, [](int32_t c) { return c != 0; });
}

// Number of the words that occur anywhere in the text, repeats counted each time.
static int32_t CountWordsInText(const char* text, const SearchWordList& words) {
  int32_t found = 0;
  for (int i = 0; i < words.count; ++i) {
    if (std::strstr(text, words.words[i]) != nullptr) ++found;
  }
  return found;
}

// Undoes the double counting of substring lookups: each verse of the range whose
// count is above 1 gets the number of search words its text contains. Counts of 0
// and 1 stay. Case-insensitive, a lower-cased 600-byte copy of the text is searched.
static void RecountSubstrings(const SearchWordList& words) {
  char copy[RecountCopySize];
  const int last = SearchRangeLast();
  for (int v = SearchRangeFirst(); v <= last; ++v) {
    if (v % HitBlockVerses == 0) v = NextMarkedSpan(v);  // counts above 1 are marked
    if (v > last || VerseHitCounts[v] <= 1) continue;
    const char* text = VerseText(v);
    if (!CaseSensitive) {
      std::strncpy(copy, text, sizeof copy - 1);
      copy[sizeof copy - 1] = '\0';
      LowerCaseText(copy);
      text = copy;
    }
    VerseHitCounts[v] = CountWordsInText(text, words);
  }
}

// True when the n verses of run (each at most LastVerse) ascend strictly, each
// verse named once.
static bool RunAscends(const uint16_t* run, size_t n) {
  size_t i = 0;
  bool ascends = true;
#if defined(__SSE2__)
  // Eight at a time; verses below 32768 compare alike signed.
  __m128i rising = _mm_set1_epi16(-1);
  for (; i + 9 <= n; i += 8) {
    __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run + i));
    __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run + i + 1));
    rising = _mm_and_si128(rising, _mm_cmplt_epi16(here, next));
  }
  ascends = _mm_movemask_epi8(rising) == 0xFFFF;
#endif
  for (; i + 1 < n; ++i) ascends &= run[i] < run[i + 1];
  return ascends;
}

// Makes the run of word (as typed) stand for the hit counters when the search is
// of this one word, case-insensitive and of whole words, and the run is sound and
// ascends: each verse of it would count 1, which passes every mode, and every
// other verse 0. Returns whether it does; else nothing is changed.
static bool TakeSingleWordRun(const char* word) {
  if (CaseSensitive || SubString) return false;
  int w = FindSearchWord(word);
  if (w < 0 || !WordRunIsSound(w)) return false;
  const uint16_t* run = WordVerses + WordRunStarts[w];
  const size_t n = WordRunStarts[w + 1] - WordRunStarts[w];
  if (!RunAscends(run, n)) return false;
  SingleWordRun = run;
  SingleWordRunLength = n;
  return true;
}

// The first verse of SingleWordRun not before v, or a value past LastVerse.
int NextRunVerse(int v) {
  const uint16_t* end = SingleWordRun + SingleWordRunLength;
  const uint16_t* at = std::lower_bound(SingleWordRun, end, v);
  return at == end ? LastVerse + 1 : *at;
}

// Counts the words of SearchText into VerseHitCounts (or takes the run of a single
// word to stand for them) and SearchWordCount, and sets VerseListCount to 0 for the
// result gathering. Returns true as soon as one verse of the search range
// satisfies the mode; false when none does.
bool RunWordSearch() {
  ClearHitCounts();
  SearchWordCount = 0;
  VerseListCount = 0;
  SearchWordList words;
  CutSearchWords(SearchText, false, &words);
  if (words.count == 1 && TakeSingleWordRun(words.words[0])) {
    SearchWordCount = 1;
    return NextRunVerse(SearchRangeFirst()) <= SearchRangeLast();
  }
  for (int i = 0; i < words.count; ++i) {
    ++SearchWordCount;
    LookupWord(words.words[i], CaseSensitive != 0, SubString != 0);
  }
  if (SubString) {
    if (!CaseSensitive) CutSearchWords(SearchText, true, &words);
    RecountSubstrings(words);
  }
  return NextModeMatch(SearchRangeFirst(), SearchRangeLast()) <= SearchRangeLast();
}
