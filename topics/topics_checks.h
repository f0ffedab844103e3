#pragma once
// The invariants of the topic file (topics_format.h), checked by the builder
// before it writes it and by the engine before it uses it.
#include <cstdint>
#include <string_view>

#include "topics/topics_format.h"

// The counts of a topic file's header, and where each part starts.
struct TopicLayout {
  uint32_t topics, subtopics, ranges, links, citations, textSize;
  const TopicRecord* topicRecords;
  const SubtopicRecord* subtopicRecords;
  const RangeRecord* rangeRecords;
  const uint32_t* linkTargets;
  const uint32_t* verseStarts;  // VerseCount + 1 entries
  const uint32_t* citationList;
  const char* texts;
};

// The check of a load, which reads the topic table and the verse starts but
// not each subtopic, range, link and citation: the header and size, every
// topic's name (inside the texts, UTF-8, ascending folded to lower case, no two
// equal) and subtopic run, and the verse starts. Fills *layout when sound.
// Returns null when sound, else the problem as a phrase that follows the file's
// name ("is not a topic file").
const char* CheckTopicLayout(std::string_view file, TopicLayout* layout);

// The full check, which the builder runs before it writes the file: the layout,
// then every subtopic record and text, range and link, and the citations, which
// must be exactly the subtopics whose ranges hold each verse. Returns null or the
// problem.
const char* CheckTopicFile(std::string_view file);

// The checks of one part where the engine uses it. Each returns null or the problem.
// Subtopic record s of a checked layout: its text inside the texts, its level,
// and its runs of ranges and links inside theirs and ending where the next's start.
const char* CheckSubtopicRecord(const TopicLayout& layout, uint32_t s);
const char* CheckTopicText(std::string_view text);
const char* CheckTopicRange(const RangeRecord& range);

// c with an ASCII capital folded to lower case, the fold every name comparison uses.
inline char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// -1, 0 or 1 as a is before, equal to or after b in byte order with ASCII
// letters folded to lower case.
int CompareFolded(std::string_view a, std::string_view b);
// True when name starts with prefix, ASCII letters folded to lower case.
bool StartsWithFolded(std::string_view name, std::string_view prefix);
