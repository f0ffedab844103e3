#pragma once
// Verse records: one 7-byte record per verse index, in canonical order, and the
// fixed book tables. The records are loaded by LoadDataFiles (data_files.h) and
// are read-only afterwards.
#include <cstdint>

constexpr int FirstVerse = 0;     // Genesis 1:1
constexpr int LastVerse = 31101;  // Revelation 22:21
constexpr int VerseCount = 31102;
constexpr int NoVerse = -1;
constexpr int BookCount = 66;
// A chapter or verse number beyond every one: FindVerse gives the book's or the
// chapter's last verse for it, so a range passes it to mean "to the end".
constexpr int ToTheEnd = 500;

#pragma pack(push, 1)
struct VerseRecord {
  uint8_t book;
  uint8_t chapter;
  uint8_t verse;
  uint8_t textOffset[4];  // little-endian, unaligned
};
#pragma pack(pop)
static_assert(sizeof(VerseRecord) == 7);

// VerseCount records followed by one all-zero record; null before loading.
// Set only by LoadDataFiles and ReleaseDataFiles (data_files.cpp).
extern const VerseRecord* VerseRecords;

// Accessors for verse indexes 0..31101 (VerseCount for the spare record); unchecked.
// Book (1..66), chapter and verse number, and text offset of verse v.
inline int VerseBook(int v) {
  return VerseRecords[v].book;
}
inline int VerseChapter(int v) {
  return VerseRecords[v].chapter;
}
inline int VerseNumber(int v) {
  return VerseRecords[v].verse;
}
inline uint32_t VerseTextOffset(int v) {
  const uint8_t* b = VerseRecords[v].textOffset;
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

// Indexed by book number 1..66; row 0 is an empty string.
extern const char* const BookNames[BookCount + 1];
extern const char* const BookAbbreviations[BookCount + 1];

// Lookups and walks over the records (verse_records.cpp); records must be loaded.
int FindVerse(int book, int chapter, int verse);
int PreviousChapterStart(int v);
int NextChapterStart(int v);
int PreviousBookStart(int v);
int NextBookStart(int v);
