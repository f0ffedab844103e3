#pragma once
// The topic index, mapped read-only the first time a topic feature asks for it,
// and the parts of a topic: its name, its subtopics with their ranges and links.
#include <cstdint>
#include <string>
#include <string_view>

#include "topics/topics_format.h"

// Maps and checks the topic file from the data folder on the first call.
// Returns true while it is usable; false when it is missing or damaged, with
// "_avtopic.dat PROBLEM" in *message (when not null), and every later call fails
// the same way without reading again until ReleaseTopicData.
bool LoadTopicData(std::string* message = nullptr);
// Unmaps the file and forgets a failure; safe when nothing is loaded.
void ReleaseTopicData();
// Damage found where a part of the loaded file was used (a range outside the
// verses, a link or citation naming no topic or subtopic, a text that is not
// UTF-8): "_avtopic.dat PROBLEM" of the first found, null while none. The call
// that found it answers as for nothing there. Cleared by ReleaseTopicData.
const char* TopicUseFault();

constexpr int NoTopic = -1;

// The number of topics (0 before loading); topics are 0..TopicCount()-1 in the
// module's order.
int TopicCount();
// Topic t's name; empty for t outside the topics.
std::string_view TopicName(int t);
// The number of topic t's subtopics; 0 for t outside the topics.
int SubtopicCount(int t);
// The index (over every topic's subtopics, as citations give it) of topic t's
// subtopic n (0-based), and the topic that holds subtopic index s.
uint32_t SubtopicIndex(int t, int n);
int SubtopicTopic(uint32_t s);

// One subtopic, as views into the mapped file.
struct Subtopic {
  std::string_view text;
  int level;  // 0 for a line of the topic, 1 for an item under the line before
  const RangeRecord* ranges;
  uint32_t rangeCount;
  const uint32_t* links;  // topic indexes
  uint32_t linkCount;
};
// Fills *out with topic t's subtopic n (0-based). Returns false when there is
// none or a part of it is damaged (TopicUseFault); *out is then empty.
bool GetSubtopic(int t, int n, Subtopic* out);

// The subtopic indexes citing verse v (0..LastVerse), ascending; empty before
// loading or when damaged (TopicUseFault).
struct CitationRun {
  const uint32_t* subtopics;
  uint32_t count;
};
CitationRun VerseCitationRun(int v);
