#pragma once
// The words of a stored verse text: maximal runs of letters and apostrophes.
#include <string_view>

#include "text/verse_text.h"

// A word byte is a letter or an apostrophe.
inline bool IsWordChar(char c) {
  return IsLetter(c) || c == '\'';
}
// A to Z lower-cased; every other byte as it is.
inline char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls visit(word) for each word of text in order, as a view into text; stops
// early and returns true as soon as visit returns true.
template <class Visit>
bool ForEachWord(std::string_view text, Visit visit) {
  for (size_t at = 0; at < text.size();) {
    if (!IsWordChar(text[at])) {
      at++;
      continue;
    }
    size_t end = at;
    while (end < text.size() && IsWordChar(text[end])) end++;
    if (visit(text.substr(at, end - at))) return true;
    at = end;
  }
  return false;
}
