#pragma once
// The layout of the topic file, shared by the builder that writes it and the
// engine that maps it. All integers are little-endian.
//
// _avtopic.dat, the topic index (Nave's Topical Bible):
//   header      "QTPC", uint32 version (1), then uint32 counts of topics,
//               subtopics, ranges, links and citations, and the size of the texts
//   topics      TopicRecord per topic, in the module's order, which is ascending
//               byte order of the names folded to lower case, no two equal (the
//               module's entries of one name are one topic, their subtopics in
//               the module's order)
//   subtopics   SubtopicRecord per subtopic, each topic's in the module's order
//   ranges      RangeRecord per cited range, each subtopic's in the module's order
//   links       uint32 topic index per "See ..." link, each subtopic's in order
//   starts      uint32 per verse and one more: the index of its first citation;
//               the last entry is the citation count, and the entries never
//               decrease
//   citations   uint32 subtopic index per subtopic citing the verse, each verse's
//               ascending without repeats: exactly the subtopics whose ranges
//               hold the verse
//   texts       the names, then the subtopic texts, UTF-8 without control characters
// A topic's subtopics run from its first to the next topic's first (the last
// topic's to the subtopic count); a subtopic's ranges and links likewise.
#include <cstdint>

inline constexpr char TopicFileName[] = "_avtopic.dat";

inline constexpr char TopicMagic[4] = {'Q', 'T', 'P', 'C'};
inline constexpr uint32_t TopicFormatVersion = 1;
inline constexpr int TopicHeaderSize = 32;

struct TopicRecord {
  uint32_t name;  // offset into the texts
  uint32_t nameLength;
  uint32_t firstSubtopic;
};
static_assert(sizeof(TopicRecord) == 12);

// A subtopic: its text (which may be empty), its level (0 for a line of the
// topic, 1 for an item under the line before it), its first range and link.
struct SubtopicRecord {
  uint32_t text;
  uint16_t textLength;
  uint8_t level;
  uint8_t zero;
  uint32_t firstRange;
  uint32_t firstLink;
};
static_assert(sizeof(SubtopicRecord) == 16);

// Verses first..last (indexes, first <= last <= LastVerse) cited as one range.
struct RangeRecord {
  uint16_t first;
  uint16_t last;
};
static_assert(sizeof(RangeRecord) == 4);
