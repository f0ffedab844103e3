#pragma once
// Access to the verse texts inside the read-only mapped view of _avtext.dat.
#include <cstddef>

#include "text/verse_records.h"

constexpr unsigned char ParagraphMark = 182;  // "¶", only ever the first byte of a verse
constexpr int MaxVerseTextLength = 599;

// Base and size of the mapped text view; null and 0 before loading.
// Set only by LoadDataFiles and ReleaseDataFiles (data_files.cpp).
extern const char* TextBase;
extern size_t TextSize;

const char* DamagedVerseText(int v);

// The zero-terminated text of verse v (0..31101), at most 599 bytes: the loader has
// checked that the records place each verse within 600 bytes of the next, so the
// zero byte must stand just before the next verse's text (or at the end of the
// file). A verse whose text does not end there reads as empty, and the damage is
// recorded in UseFaultFile (data_files.h).
inline const char* VerseText(int v) {
  size_t end = v < LastVerse ? VerseTextOffset(v + 1) - 1 : TextSize - 1;
  if (TextBase[end] != '\0') [[unlikely]]
    return DamagedVerseText(v);
  return TextBase + VerseTextOffset(v);
}
// True when verse v starts a paragraph: its text opens with the paragraph mark.
inline bool IsParagraphStart(int v) {
  return static_cast<unsigned char>(VerseText(v)[0]) == ParagraphMark;
}

// A letter is A to Z or a to z only; bytes of 128 and above never are.
inline bool IsLetter(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// A digit is 0 to 9.
inline bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}
