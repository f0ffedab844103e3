#pragma once
// Key-word marking: braces around the searched words in a copy of a verse text.
#include <cstddef>

#include "search/search_words.h"

constexpr int MarkBufferSize = 4000;   // the callers' copy of a verse text
constexpr int LowerCopySize = 3000;    // case-insensitive word marking
constexpr int PhraseMarkSlots = 1000;  // positions of the normalised copy

void MarkKeyWords(char* text, size_t capacity);
void CountKeyWords(const char* text);

// The search words of one gathering, cut once for the counting of every result.
struct KeyWordCount {
  SearchWordList words;  // lower-cased unless CaseSensitive
  bool byRuns;           // counted as runs of letters instead of by marking
  bool bySpans;          // by runs, and the marks of any verse fit its copy
  bool wide;             // runs screened 32 positions at a time
  int distinctCount;
  const char* distinct[MaxSearchWords];
  size_t lengths[MaxSearchWords];
  int repeats[MaxSearchWords];
};
void PrepareKeyWordCount(KeyWordCount* count);
void CountPreparedKeyWords(const KeyWordCount& count, const char* text, size_t length);
void CountKeyWordsInSpan(const KeyWordCount& count, const char* text, size_t length);
