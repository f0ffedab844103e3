// Mapping the topic file on first use, and the parts of its topics.
#include "topics/topics_data.h"

#include <algorithm>

#include "platform/file_mapping.h"
#include "text/data_files.h"
#include "text/verse_records.h"
#include "topics/topics_checks.h"

namespace {

// Layout's pointers, and the names, texts, ranges, links and citation runs handed out below, all
// point into this mapping, so none may be used after ReleaseTopicData.
plat::MappedView View;
// Loaded and a non-empty Failure exclude each other; with neither, the next LoadTopicData tries
// the file.
bool Loaded = false;
std::string Failure;  // non-empty after a failed load
TopicLayout Layout{};
// The first damage found where a part of the file was used, empty while none.
std::string UseFault;

// Records damage found in use (the first only); returns false.
bool Fault(const char* problem) {
  // The constant false lets GetSubtopic record the damage and fail in one return.
  if (UseFault.empty()) UseFault = std::string(TopicFileName) + " " + problem;
  return false;
}

bool IsTopic(int t) {
  return Loaded && t >= 0 && static_cast<uint32_t>(t) < Layout.topics;
}

// The member pointer picks which run is meant, firstRange or firstLink, and total ends the last
// subtopic's run.
uint32_t RunEnd(uint32_t s, uint32_t SubtopicRecord::*first, uint32_t total) {
  return s + 1 < Layout.subtopics ? Layout.subtopicRecords[s + 1].*first : total;
}

}  // namespace

bool LoadTopicData(std::string* message) {
  if (Loaded) return true;
  if (Failure.empty()) {
    const char* problem = MapDataFolderFile(TopicFileName, &View);
    if (!problem) problem = CheckTopicLayout({View.data, View.size}, &Layout);
    if (!problem) {
      Loaded = true;
      return true;
    }
    // The check may have filled Layout before it failed, so it is cleared along with the mapping
    // it points into.
    plat::UnmapView(&View);
    Layout = {};
    Failure = std::string(TopicFileName) + " " + problem;
  }
  if (message) *message = Failure;
  return false;
}

void ReleaseTopicData() {
  plat::UnmapView(&View);
  Layout = {};
  Loaded = false;
  Failure.clear();
  UseFault.clear();
}

const char* TopicUseFault() {
  return UseFault.empty() ? nullptr : UseFault.c_str();
}

int TopicCount() {
  return Loaded ? static_cast<int>(Layout.topics) : 0;
}

std::string_view TopicName(int t) {
  if (!IsTopic(t)) return {};
  const TopicRecord& r = Layout.topicRecords[t];
  return {Layout.texts + r.name, r.nameLength};
}

int SubtopicCount(int t) {
  if (!IsTopic(t)) return 0;
  const uint32_t end = static_cast<uint32_t>(t) + 1 < Layout.topics
                           ? Layout.topicRecords[t + 1].firstSubtopic
                           : Layout.subtopics;
  return static_cast<int>(end - Layout.topicRecords[t].firstSubtopic);
}

// Checks neither argument: the file must be loaded and t a topic of it. With n as 0 it gives the
// topic's base, which VerseCitations subtracts.
uint32_t SubtopicIndex(int t, int n) {
  return Layout.topicRecords[t].firstSubtopic + static_cast<uint32_t>(n);
}

int SubtopicTopic(uint32_t s) {
  const TopicRecord* end = Layout.topicRecords + Layout.topics;
  // Finds the first topic that starts after s and steps back one. With starts 0, 3, 3, 7, subtopic
  // 3 gives topic 2: topic 1 starts there too but is empty.
  const TopicRecord* after = std::upper_bound(
      Layout.topicRecords, end, s,
      [](uint32_t value, const TopicRecord& r) { return value < r.firstSubtopic; });
  return static_cast<int>(after - Layout.topicRecords) - 1;
}

bool GetSubtopic(int t, int n, Subtopic* out) {
  *out = {};
  if (n < 0 || n >= SubtopicCount(t)) return false;
  const uint32_t s = SubtopicIndex(t, n);
  // This comes first because the text view and both loops below rely on the record's offsets and
  // runs being inside the file.
  if (const char* problem = CheckSubtopicRecord(Layout, s)) return Fault(problem);
  const SubtopicRecord& r = Layout.subtopicRecords[s];
  const std::string_view text(Layout.texts + r.text, r.textLength);
  if (const char* problem = CheckTopicText(text)) return Fault(problem);
  const uint32_t rangeEnd = RunEnd(s, &SubtopicRecord::firstRange, Layout.ranges);
  for (uint32_t k = r.firstRange; k < rangeEnd; ++k) {
    if (const char* problem = CheckTopicRange(Layout.rangeRecords[k])) return Fault(problem);
  }
  const uint32_t linkEnd = RunEnd(s, &SubtopicRecord::firstLink, Layout.links);
  for (uint32_t k = r.firstLink; k < linkEnd; ++k) {
    if (Layout.linkTargets[k] >= Layout.topics) return Fault("has a bad link");
  }
  *out = {text,
          r.level,
          Layout.rangeRecords + r.firstRange,
          rangeEnd - r.firstRange,
          Layout.linkTargets + r.firstLink,
          linkEnd - r.firstLink};
  return true;
}

CitationRun VerseCitationRun(int v) {
  if (!Loaded || v < 0 || v > LastVerse) return {nullptr, 0};
  // Reading entry v + 1 is in bounds even for LastVerse, as the table has one entry more than
  // there are verses.
  const uint32_t first = Layout.verseStarts[v], count = Layout.verseStarts[v + 1] - first;
  const uint32_t* run = Layout.citationList + first;
  for (uint32_t k = 0; k < count; ++k) {
    // One bad entry drops the verse's whole run, so callers get only ascending indexes of existing
    // subtopics, which SubtopicTopic can take unchecked.
    if (run[k] >= Layout.subtopics || (k > 0 && run[k] <= run[k - 1])) {
      Fault("has a bad citation");
      return {nullptr, 0};
    }
  }
  return {run, count};
}
