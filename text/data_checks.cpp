// The checks a data file passes before the program trusts it.
#include "text/data_checks.h"

#include <algorithm>

// True when record b may follow record a: the next verse of the chapter, the
// first verse of the next chapter, or the first verse of the next book.
static bool Follows(const VerseRecord& a, const VerseRecord& b) {
  if (b.book == a.book && b.chapter == a.chapter) return b.verse == a.verse + 1;
  if (b.book == a.book) return b.chapter == a.chapter + 1 && b.verse == 1;
  return b.book == a.book + 1 && b.chapter == 1 && b.verse == 1;
}

// True when the VerseCount records are in canonical order: Genesis 1:1 first,
// books, chapters and verses contiguous and ascending from 1, book 66 last. The
// walks over the records (stepping back to a verse 1, for one) rely on it.
bool RecordsAreCanonical(const VerseRecord* records) {
  const VerseRecord& first = records[0];
  if (first.book != 1 || first.chapter != 1 || first.verse != 1) return false;
  for (int v = 1; v < VerseCount; ++v)
    if (!Follows(records[v - 1], records[v])) return false;
  return records[LastVerse].book == BookCount;
}

// True when every record's text offset lies inside a text of textSize bytes. With
// the text's last byte zero, every verse text then ends inside the view.
bool TextOffsetsInside(const VerseRecord* records, size_t textSize) {
  uint32_t largest = 0;
  for (int v = 0; v < VerseCount; ++v) {
    const uint8_t* b = records[v].textOffset;
    largest = std::max(largest, uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                    uint32_t(b[3]) << 24);
  }
  return largest < textSize;
}

// True when the run starts of wordCount words never decrease up to and including
// the end mark at starts[wordCount] (the number of index entries), so that every
// run lies inside the index.
bool RunStartsAreOrdered(const uint32_t* starts, int wordCount) {
  for (int w = 0; w < wordCount; ++w)
    if (starts[w] > starts[w + 1]) return false;
  return true;
}

// True when every entry of the index is a verse index 0..31101, so that it may
// index per-verse tables.
bool VersesAreInRange(const uint16_t* verses, size_t entries) {
  uint16_t largest = 0;  // a plain maximum, which the compiler vectorises
  for (size_t i = 0; i < entries; ++i) largest = std::max(largest, verses[i]);
  return largest <= LastVerse;
}
