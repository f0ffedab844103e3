// Cutting a search text into its words, and lower-casing.
#include "search/search_words.h"

#include <cstring>

#include "text/verse_text.h"

// Cuts text into its words, left to right: a word is a maximal run of letters and
// apostrophes, and every other byte (digits included) only separates. Words keep
// their order and their repeats; with lower set they are lower-cased. Reads at most
// the 199 bytes a search text holds; a text without words gives count 0.
void CutSearchWords(const char* text, bool lower, SearchWordList* list) {
  list->count = 0;
  int out = 0;
  bool inWord = false;
  for (int i = 0; i < SearchTextSize - 1 && text[i] != '\0'; ++i) {
    char c = text[i];
    if (IsSearchWordByte(static_cast<unsigned char>(c))) {
      if (!inWord) list->words[list->count++] = list->bytes + out;
      list->bytes[out++] = lower ? LowerLetter(c) : c;
      inWord = true;
    } else if (inWord) {
      list->bytes[out++] = '\0';
      inWord = false;
    }
  }
  list->bytes[out] = '\0';
}

// Lower-cases A to Z in place; every other byte stays as it is.
void LowerCaseText(char* text) {
  LowerCaseBytes(text, std::strlen(text));
}

// Lower-cases A to Z among count bytes; a counted loop the compiler vectorizes.
void LowerCaseBytes(char* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    bytes[i] = static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
  }
}
