#include "search/word_search.h"

#include <cstring>

#include "search/search_range.h"
#include "search/search_state.h"
#include "search/search_words.h"
#include "search/word_index.h"
#include "text/verse_text.h"

// True when a verse with this hit count satisfies BooleanType: all (count equals
// SearchWordCount), at least one (not 0), or, for 2 and any other value, only one.
bool WordModeMatches(int32_t count) {
  if (BooleanType == BooleanAll) return count == SearchWordCount;
  if (BooleanType == BooleanAny) return count != 0;
  return count == 1;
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
  for (int v = SearchRangeFirst(); v <= SearchRangeLast(); ++v) {
    if (VerseHitCounts[v] <= 1) continue;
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

// Counts the words of SearchText into VerseHitCounts and SearchWordCount, and sets
// VerseListCount to 0 for the result gathering. Returns true as soon as one verse
// of the search range satisfies the mode; false when none does.
bool RunWordSearch() {
  std::memset(VerseHitCounts, 0, sizeof VerseHitCounts);
  SearchWordCount = 0;
  VerseListCount = 0;
  SearchWordList words;
  CutSearchWords(SearchText, false, &words);
  for (int i = 0; i < words.count; ++i) {
    ++SearchWordCount;
    LookupWord(words.words[i], CaseSensitive != 0, SubString != 0);
  }
  if (SubString) {
    if (!CaseSensitive) CutSearchWords(SearchText, true, &words);
    RecountSubstrings(words);
  }
  for (int v = SearchRangeFirst(); v <= SearchRangeLast(); ++v) {
    if (WordModeMatches(VerseHitCounts[v])) return true;
  }
  return false;
}
