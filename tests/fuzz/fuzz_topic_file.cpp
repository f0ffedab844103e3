// Fuzz target: the loader of the topic file fed damaged copies of the real one,
// over the real five. A file the loader accepts must then be safe to use: every
// topic's subtopics, the verses of topics, the citations of verses, the lookups
// by name and prefix.
//
// Input: bytes 1-4 a signed change of its length (cut or padded with zero bytes),
// then any number of 5-byte patches (a 32-bit offset into the file, taken modulo
// its size, and the byte to write there); byte 0 is not used.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "text/data_files.h"
#include "text/verse_records.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"

namespace {

std::vector<char> Original;

volatile size_t Sink;  // keeps the uses from being optimised away

// Touches what a loaded file lets the program reach.
void UseLoadedFile() {
  size_t total = 0;
  for (int t = 0; t < TopicCount(); ++t) {
    Subtopic sub;
    for (int n = 0; n < SubtopicCount(t); ++n) {
      if (!GetSubtopic(t, n, &sub)) continue;
      total += sub.text.size() + sub.rangeCount;
      for (uint32_t k = 0; k < sub.linkCount; ++k) total += TopicName(int(sub.links[k])).size();
    }
    if (t % 101 == 0) total += CitedVerses(t).size();
  }
  for (int v = FirstVerse; v <= LastVerse; v += 37) total += VerseCitations(v).size();
  for (const char* name : {"FAITH", "aaron", "zuzims", "", "PRAYER"}) {
    total +=
        static_cast<size_t>(FindTopic(name)) + static_cast<size_t>(TopicsWithPrefix(name).count);
  }
  total += NearestTopics("faithh", 5).size();
  Sink = total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* real = RealDataFolderOrDie();
  EnterWorkFolder("topic_file");
  for (int i = 0; i < 5; ++i)
    WriteWhole(DataFileNames[i], ReadWhole(std::string(real) + "/" + DataFileNames[i]));
  Original = ReadWhole(std::string(real) + "/" + TopicFileName);
  if (Original.empty()) std::abort();
  const char* failed = nullptr;
  if (!LoadDataFiles(&failed)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  WriteWhole(TopicFileName, DamagedCopy(Original, data, size));
  if (LoadTopicData()) UseLoadedFile();
  ReleaseTopicData();
  return 0;
}
