// The passage's hover tip: the first tip's mapping and checking of the Strong's
// files, and the line of a number once they are mapped (G26, and G2532 with the
// most spans), beside a word search of "love", one familiar cost.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_data.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_number.h"
#include "strongs/strongs_tip.h"

namespace {

void BM_TipFirstLoad(benchmark::State& state) {
  for (auto _ : state) {
    ReleaseStrongsData();
    std::string problem;
    if (!LoadStrongsData(&problem)) {
      state.SkipWithError(problem.c_str());
      return;
    }
  }
}

void TipText(benchmark::State& state, const char* number) {
  std::string problem;
  if (!LoadStrongsData(&problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  const uint16_t code = ParseStrongsNumber(number);
  for (auto _ : state) benchmark::DoNotOptimize(StrongsTipText(code));
}

void BM_Tip_G26(benchmark::State& s) {
  TipText(s, "G26");
}
void BM_Tip_H430(benchmark::State& s) {
  TipText(s, "H430");
}
void BM_Tip_G2532(benchmark::State& s) {
  TipText(s, "G2532");
}

void BM_Word_love(benchmark::State& state) {
  SetSearchText("love");
  BooleanType = BooleanAll;
  StartVerse = FirstVerse;
  EndVerse = LastVerse;
  for (auto _ : state) benchmark::DoNotOptimize(RunSearchAndGather(WordSearchEngine));
}

}  // namespace

BENCHMARK(BM_TipFirstLoad);
BENCHMARK(BM_Tip_G26);
BENCHMARK(BM_Tip_H430);
BENCHMARK(BM_Tip_G2532);
BENCHMARK(BM_Word_love);

int main(int argc, char** argv) {
  return RunBenchmarksOverData(argc, argv);
}
