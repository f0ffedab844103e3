#pragma once
// Lookups over the topic index: topics by name and prefix, the nearest names,
// the verses a topic cites and the topics citing a verse.
#include <cstddef>
#include <string_view>
#include <vector>

#include "topics/topics_data.h"

// The topics whose names start with prefix (ASCII letters in either case), as
// a run of consecutive topics; every topic for an empty prefix, count 0 for none
// or before loading.
struct TopicRun {
  int first;
  int count;
};
TopicRun TopicsWithPrefix(std::string_view prefix);
// The topic named name (ASCII letters in either case), or NoTopic.
int FindTopic(std::string_view name);
// Up to count topics nearest to name, the nearest first, ties in the module's
// order; empty before loading. Nearness is the edit distance (insertions,
// deletions and substitutions of single bytes, ASCII letters folded to lower
// case) from the topic's name to name, where dropping the end of the topic's
// name, and dropping the words at the end of name, count as one edit each:
// "faithh" is one from FAITH and two from FAITHFULNESS, "faith in christ" one
// from FAITH. Only the first NearnessLength bytes of name count.
constexpr size_t NearnessLength = 64;
std::vector<int> NearestTopics(std::string_view name, int count);

constexpr int AllSubtopics = -1;
// The verses topic t cites (with n = AllSubtopics) or its subtopic n (0-based)
// cites, ranges expanded, in verse order without repeats. Empty for a topic or
// subtopic that does not exist; a damaged range is left out (TopicUseFault).
std::vector<int> CitedVerses(int t, int n = AllSubtopics);

// Each subtopic citing verse v, with its topic, in the module's order.
struct Citation {
  int topic;
  int subtopic;  // 0-based within the topic
};
std::vector<Citation> VerseCitations(int v);
