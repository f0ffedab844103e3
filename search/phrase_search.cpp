// The phrase search: the normalised verse text and the engine that finds the
// phrase in the verses the index allows.
#include "search/phrase_search.h"

#include <cstring>

#include "search/hit_marks.h"
#include "search/search_range.h"
#include "search/search_state.h"
#include "search/search_words.h"
#include "search/word_index.h"
#include "text/verse_text.h"

// Copies the letters, spaces and apostrophes of text, in order, into out (size
// bytes, zero-terminated), dropping punctuation, digits, brackets and the paragraph
// byte; lower-cases them when lower is set. Stops when out is full. Returns the
// length of the copy.
int NormaliseVerseText(const char* text, bool lower, char* out, int size) {
  int n = 0;
  for (; *text != '\0' && n < size - 1; ++text) {
    char c = *text;
    if (!IsSearchWordByte(static_cast<unsigned char>(c)) && c != ' ') continue;
    out[n++] = lower ? LowerLetter(c) : c;
  }
  out[n] = '\0';
  return n;
}

// Looks every word of SearchText up as a whole word, counting SearchWordCount, and
// builds PhraseText: the words joined by single spaces, lower-cased unless
// CaseSensitive is on.
static void LookUpPhraseWords() {
  SearchWordList words;
  CutSearchWords(SearchText, false, &words);
  size_t length = 0;
  for (int i = 0; i < words.count; ++i) {
    ++SearchWordCount;
    LookupWord(words.words[i], CaseSensitive != 0, false);
    size_t wordLength = std::strlen(words.words[i]);
    // The words and their separators come from one 199-byte text, so they fit.
    if (i > 0) PhraseText[length++] = ' ';
    std::memcpy(PhraseText + length, words.words[i], wordLength);
    length += wordLength;
  }
  PhraseText[length] = '\0';
  if (!CaseSensitive) LowerCaseText(PhraseText);
}

// True when the normalised text of verse v holds PhraseText as a plain substring.
static bool HoldsPhrase(int v) {
  char normalised[NormalisedCopySize];
  NormaliseVerseText(VerseText(v), !CaseSensitive, normalised, sizeof normalised);
  return std::strstr(normalised, PhraseText) != nullptr;
}

// Finds the verses of the search range whose normalised text holds PhraseText as
// a plain substring, among those that contain every word of the phrase (by the
// index). Leaves 1 in VerseHitCounts for each found verse and 0 elsewhere, counts
// them in VerseListCount, and returns true when there is at least one; a text
// without words finds none.
bool RunPhraseSearch() {
  ClearHitCounts();
  SearchWordCount = 0;
  VerseListCount = 0;
  PhraseText[0] = '\0';
  LookUpPhraseWords();
  const int first = SearchRangeFirst();
  const int last = SearchRangeLast();
  // Only the marked blocks hold verses with every word; the others hold zeros. A
  // verse of the range with every word keeps 1 when it holds the phrase; every
  // other counter becomes 0.
  ForEachMarkedBlock([first, last](int block) {
    for (int v = block; v < block + HitBlockVerses && v <= LastVerse; ++v) {
      bool candidate = v >= first && v <= last && VerseHitCounts[v] == SearchWordCount;
      bool found = candidate && HoldsPhrase(v);
      VerseHitCounts[v] = found ? 1 : 0;
      if (found) ++VerseListCount;
    }
  });
  return VerseListCount != 0;
}
