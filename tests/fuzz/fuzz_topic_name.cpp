// Fuzz target: the lookups of a topic by name over any text a user could give,
// in the real topic file. A topic found by name has that name in either case, a
// prefix's run holds exactly the names that start with it, and the nearest names
// are topics, the found one first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "topics/topics_checks.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LoadRealDataOrDie();
  if (!LoadTopicData()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int t = FindTopic(text);
  if (t != NoTopic && CompareFolded(TopicName(t), text) != 0) __builtin_trap();
  const TopicRun run = TopicsWithPrefix(text);
  if (run.count < 0 || run.first < 0 || run.first + run.count > TopicCount()) __builtin_trap();
  for (int k : {run.first - 1, run.first + run.count}) {
    if (k >= 0 && k < TopicCount() && StartsWithFolded(TopicName(k), text)) __builtin_trap();
  }
  if (run.count > 0 && (!StartsWithFolded(TopicName(run.first), text) ||
                        !StartsWithFolded(TopicName(run.first + run.count - 1), text)))
    __builtin_trap();
  if (t != NoTopic && (t < run.first || t >= run.first + run.count)) __builtin_trap();
  const std::vector<int> nearest = NearestTopics(text, 3);
  if (nearest.size() != 3) __builtin_trap();
  for (int n : nearest) {
    if (n < 0 || n >= TopicCount()) __builtin_trap();
  }
  if (t != NoTopic && text.size() <= NearnessLength && nearest[0] != t) __builtin_trap();
  return 0;
}
