// Lookups and walks over the verse records: FindVerse and the chapter and book
// steps.
#include "text/verse_records.h"

// Returns the verse index of book, chapter and verse, or -1 when no record has
// that book (any book outside 1..66). A chapter of 0 or less gives the book's
// first verse, a verse of 0 or less the chapter's first; a chapter beyond the
// book gives the book's last verse, a verse beyond the chapter the chapter's last,
// so callers pass ToTheEnd to mean "to the end".
int FindVerse(int book, int chapter, int verse) {
  int i = 0;
  while (i < LastVerse && VerseBook(i) != book) ++i;
  if (VerseBook(i) != book) return NoVerse;
  while (i < LastVerse && chapter > VerseChapter(i) && VerseBook(i + 1) == book) ++i;
  while (i < LastVerse && VerseNumber(i) < verse && VerseChapter(i + 1) == chapter &&
         VerseBook(i + 1) == book)
    ++i;
  return i;
}

// True when verses a and b lie in the same chapter of the same book.
static bool SameChapter(int a, int b) {
  return VerseBook(a) == VerseBook(b) && VerseChapter(a) == VerseChapter(b);
}

// Returns the first verse of the chapter before v's (crossing into the previous
// book's last chapter), or 0 anywhere in Genesis 1.
int PreviousChapterStart(int v) {
  int s = v;
  while (v > 0 && SameChapter(v, s)) --v;
  while (VerseNumber(v) != 1) --v;
  return v;
}

// Returns the first verse of the chapter after v's, or 31101 anywhere in
// Revelation 22.
int NextChapterStart(int v) {
  int s = v;
  while (v < LastVerse && SameChapter(v, s)) ++v;
  return v;
}

// Returns the first verse of the book before v's, or 0 anywhere in Genesis.
int PreviousBookStart(int v) {
  int s = v;
  while (v > 0 && VerseBook(v) == VerseBook(s)) --v;
  while (VerseChapter(v) != 1 || VerseNumber(v) != 1) --v;
  return v;
}

// Returns the first verse of the book after v's, or 31101 anywhere in Revelation.
int NextBookStart(int v) {
  int s = v;
  while (v < LastVerse && VerseBook(v) == VerseBook(s)) ++v;
  return v;
}
