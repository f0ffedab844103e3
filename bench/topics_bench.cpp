// The topic index as the companion and the Topics window use it: the first load,
// a topic by name and by prefix, the nearest names of an unknown one, the verses
// of FAITH gathered into the results and the topics citing a verse, beside the
// word search for "faith" (231 verses) in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_data.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/topic_search.h"
#include "text/verse_records.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"

namespace {

// Loads the topic file; false after marking the benchmark failed.
bool Loaded(benchmark::State& state) {
  std::string problem;
  if (LoadTopicData(&problem)) return true;
  state.SkipWithError(problem.c_str());
  return false;
}

void BM_Word_faith(benchmark::State& state) {
  SetSearchText("faith");
  BooleanType = BooleanAll;
  CaseSensitive = 0;
  SubString = 0;
  StartVerse = FirstVerse;
  EndVerse = LastVerse;
  for (auto _ : state) benchmark::DoNotOptimize(RunSearchAndGather(WordSearchEngine));
  state.counters["verses"] = VerseListCount;
}

// The first use: mapping the file and checking its tables.
void BM_TopicLoad(benchmark::State& state) {
  for (auto _ : state) {
    ReleaseTopicData();
    if (!Loaded(state)) return;
  }
}

void BM_TopicFind_FAITH(benchmark::State& state) {
  if (!Loaded(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(FindTopic("faith"));
}

// The prefix the most topics share, as the Topics window's field narrows its list.
void BM_TopicPrefix_A(benchmark::State& state) {
  if (!Loaded(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(TopicsWithPrefix("a"));
  state.counters["topics"] = TopicsWithPrefix("a").count;
}

void BM_TopicNearest_faithh(benchmark::State& state) {
  if (!Loaded(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(NearestTopics("faithh", 5));
}

void BM_TopicVerses_FAITH(benchmark::State& state) {
  if (!Loaded(state)) return;
  const int faith = FindTopic("FAITH");
  for (auto _ : state) benchmark::DoNotOptimize(GatherTopicResults(faith, AllSubtopics));
  state.counters["verses"] = VerseListCount;
}

void BM_VerseTopics_Heb11_1(benchmark::State& state) {
  if (!Loaded(state)) return;
  const int v = FindVerse(58, 11, 1);
  for (auto _ : state) benchmark::DoNotOptimize(VerseCitations(v));
  state.counters["citations"] = static_cast<double>(VerseCitations(v).size());
}

}  // namespace

BENCHMARK(BM_Word_faith);
BENCHMARK(BM_TopicLoad);
BENCHMARK(BM_TopicFind_FAITH);
BENCHMARK(BM_TopicPrefix_A);
BENCHMARK(BM_TopicNearest_faithh);
BENCHMARK(BM_TopicVerses_FAITH);
BENCHMARK(BM_VerseTopics_Heb11_1);

int main(int argc, char** argv) {
  return RunBenchmarksOverData(argc, argv);
}
