// Word and phrase searches as a confirmed search dialog runs them: the engine, then
// the result gathering with key-word marking of every result.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "search/search_results.h"
#include "search/search_state.h"

// Runs one search of text with the given options per iteration; reports the
// number of verses and occurrences found.
static void RunSearch(benchmark::State& state, SearchEngine engine, const char* text, int mode,
                      int caseSensitive, int substring) {
  SetSearchText(text);
  BooleanType = mode;
  CaseSensitive = caseSensitive;
  SubString = substring;
  StartVerse = FirstVerse;
  EndVerse = LastVerse;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunSearchAndGather(engine));
  }
  state.counters["verses"] = VerseListCount;
  state.counters["occurrences"] = OccurrenceCount;
}

static void BM_Exact_faith(benchmark::State& s) {
  RunSearch(s, WordSearchEngine, "faith", BooleanAll, 0, 0);
}
static void BM_All_faith_hope_charity(benchmark::State& s) {
  RunSearch(s, WordSearchEngine, "faith hope charity", BooleanAll, 0, 0);
}
static void BM_All_the(benchmark::State& s) {
  RunSearch(s, WordSearchEngine, "the", BooleanAll, 0, 0);
}
static void BM_Any_and_the_of(benchmark::State& s) {
  RunSearch(s, WordSearchEngine, "and the of", BooleanAny, 0, 0);
}
// An apostrophe in a search word: its occurrences are counted by marking.
static void BM_All_lord_s(benchmark::State& s) {
  RunSearch(s, WordSearchEngine, "lord's", BooleanAll, 0, 0);
}
static void BM_Substring_love(benchmark::State& s) {
  RunSearch(s, WordSearchEngine, "love", BooleanAll, 0, 1);
}
static void BM_CaseSensitive_LORD(benchmark::State& s) {
  RunSearch(s, WordSearchEngine, "LORD", BooleanAll, 1, 0);
}
static void BM_Phrase_in_the_beginning(benchmark::State& s) {
  RunSearch(s, PhraseSearchEngine, "in the beginning", BooleanAll, 0, 0);
}
BENCHMARK(BM_Exact_faith);
BENCHMARK(BM_All_faith_hope_charity);
BENCHMARK(BM_All_the);
BENCHMARK(BM_Any_and_the_of);
BENCHMARK(BM_All_lord_s);
BENCHMARK(BM_Substring_love);
BENCHMARK(BM_CaseSensitive_LORD);
BENCHMARK(BM_Phrase_in_the_beginning);

int main(int argc, char** argv) {
  return RunBenchmarksOverData(argc, argv);
}
