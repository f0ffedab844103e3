// The search by Strong's number as the companion and a confirmed dialog run it
// (the number's spans gathered into the results), beside the word searches of
// about as many verses: G2532 and "and", G26 and "love". The Strong's files are
// loaded before the first iteration, as a first use does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_data.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/strongs_search.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_number.h"

namespace {

void WordSearch(benchmark::State& state, const char* text) {
  SetSearchText(text);
  BooleanType = BooleanAll;
  CaseSensitive = 0;
  SubString = 0;
  StartVerse = FirstVerse;
  EndVerse = LastVerse;
  for (auto _ : state) benchmark::DoNotOptimize(RunSearchAndGather(WordSearchEngine));
  state.counters["verses"] = VerseListCount;
  state.counters["occurrences"] = OccurrenceCount;
}

void StrongsSearch(benchmark::State& state, const char* number) {
  std::string problem;
  if (!LoadStrongsData(&problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  const uint16_t code = ParseStrongsNumber(number);
  StartVerse = FirstVerse;
  EndVerse = LastVerse;
  for (auto _ : state) benchmark::DoNotOptimize(RunStrongsSearchAndGather(code));
  state.counters["verses"] = VerseListCount;
  state.counters["occurrences"] = OccurrenceCount;
}

void BM_Word_and(benchmark::State& s) {
  WordSearch(s, "and");
}
void BM_Strongs_G2532(benchmark::State& s) {
  StrongsSearch(s, "G2532");
}
void BM_Word_love(benchmark::State& s) {
  WordSearch(s, "love");
}
void BM_Strongs_G26(benchmark::State& s) {
  StrongsSearch(s, "G26");
}

}  // namespace

BENCHMARK(BM_Word_and);
BENCHMARK(BM_Strongs_G2532);
BENCHMARK(BM_Word_love);
BENCHMARK(BM_Strongs_G26);

int main(int argc, char** argv) {
  return RunBenchmarksOverData(argc, argv);
}
