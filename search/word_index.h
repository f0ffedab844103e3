#pragma once
// Looking a search word up in the word list and counting its hits per verse.

// The lookup's own copy of a word: 31 characters and the zero byte.
constexpr int LookupWordSize = 32;

int FindSearchWord(const char* word);
int LookupWord(const char* word, bool caseSensitive, bool substring);
void CountWordHits(const char* word, int w, bool caseSensitive, bool substring);
