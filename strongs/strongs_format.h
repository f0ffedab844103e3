#pragma once
// The layout of the Strong's data files, shared by the builder that writes them
// and the engine that maps them. All integers are little-endian.
//
// _avspan.dat, the spans of each verse:
//   header   "QSPN", uint32 version (1), uint32 verse count (31102), uint32 span count
//   starts   uint32 per verse and one more: the index of its first span; the last
//            entry is the span count, and the entries never decrease
//   spans    SpanRecord per span, a verse's spans ordered by start, end, number
// _avsnum.dat, the verses of each number:
//   header   "QSNX", uint32 version (1), uint32 number count, uint32 entry count
//            (the span count)
//   numbers  NumberRecord per number carried by a span, in ascending code order
//   entries  uint32 span index per span, each number's run ascending
// _avlex.dat, the lexicons: UTF-8 text, one line per entry in ascending code
//   order (the Hebrew numbers, then the Greek), seven fields split by tabs:
//   number (H7225), lemma, transliteration, pronunciation, definition, the KJV
//   usage, and the numbers it refers to split by spaces; no field holds a tab or
//   a line break.
#include <cstdint>

inline constexpr char SpanFileName[] = "_avspan.dat";
inline constexpr char NumberFileName[] = "_avsnum.dat";
inline constexpr char LexiconFileName[] = "_avlex.dat";

inline constexpr char SpanMagic[4] = {'Q', 'S', 'P', 'N'};
inline constexpr char NumberMagic[4] = {'Q', 'S', 'N', 'X'};
inline constexpr uint32_t StrongsFormatVersion = 1;
inline constexpr int StrongsHeaderSize = 16;

// One span: bytes [start, end) of the verse's stored text, and its number's code
// (strongs_number.h).
struct SpanRecord {
  uint16_t start;
  uint16_t end;
  uint16_t code;
  uint16_t zero;
};
static_assert(sizeof(SpanRecord) == 8);

// One number: its code and the index of its first entry; its run ends where the
// next number's begins, the last at the entry count.
struct NumberRecord {
  uint16_t code;
  uint16_t zero;
  uint32_t first;
};
static_assert(sizeof(NumberRecord) == 8);
