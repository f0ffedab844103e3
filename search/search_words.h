#pragma once
// Cutting a search text into its words.
#include <cstddef>

#include "search/search_state.h"
#include "text/verse_text.h"

// Every word needs at least one byte and one separator, so 199 bytes hold 100.
constexpr int MaxSearchWords = SearchTextSize / 2;

// The words of one search text, each zero-terminated inside bytes.
struct SearchWordList {
  char bytes[SearchTextSize];
  const char* words[MaxSearchWords];
  int count;
};

// A search word is made of letters and apostrophes.
inline bool IsSearchWordByte(int c) {
  return IsLetter(c) || c == '\'';
}
// A to Z lower-cased; every other byte as it is.
inline char LowerLetter(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

void CutSearchWords(const char* text, bool lower, SearchWordList* list);
void LowerCaseText(char* text);
void LowerCaseBytes(char* bytes, size_t count);
