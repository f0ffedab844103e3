// The word study window's opening in the program started offscreen, from the call
// to the window shown and painted: the first opening of the process (the Strong's
// files mapped and checked, the fonts of both scripts found), an opening with the
// files and fonts already there, the next entry in the open window, and the
// number with the most spans; beside the mapping and checking of the files alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/shell.h"
#include "bench/bench_folder.h"
#include "bench/gui_bench.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_format.h"
#include "strongs/strongs_number.h"
#include "strongs/window/word_study_state.h"
#include "strongs/window/word_study_window.h"

namespace {

namespace fs = std::filesystem;

// The program, started once in a folder of its own holding the data files and the
// Strong's files.
plat::Window Program() {
  static plat::Window main = [] {
    plat::testing::StartTestApplication();
    if (!EnterBenchFolder("study")) return static_cast<plat::Window>(nullptr);
    for (const char* name : {SpanFileName, NumberFileName, LexiconFileName})
      fs::create_symlink(fs::path(QUILL_BENCH_DATA) / name, fs::current_path() / name);
    plat::Window w = StartQuillmere(plat::ShowMode::Normal);
    plat::testing::PumpEvents();
    return w;
  }();
  return main;
}

// Times one opening of the closed window with code's entry, up to its paint.
double TimeOpening(uint16_t code) {
  const auto start = std::chrono::steady_clock::now();
  OpenWordStudy(code);
  plat::UpdateNow(WordStudyWindow);
  plat::testing::PumpEvents();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

// Closes the window; with cold, unmaps the Strong's files too.
void CloseAgain(bool cold) {
  CloseWordStudy();
  plat::testing::PumpEvents();
  if (cold) ReleaseStrongsData();
}

// The first opening of the process: nothing of the Strong's files or the fonts is
// there yet. One iteration, as only the first is cold; the counter load_ms is the
// part of it that maps and checks the files, timed on their own first.
void BM_WordStudyFirstOpening(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    LoadStrongsData();
    const std::chrono::duration<double, std::milli> load = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(load.count() / 1000 + TimeOpening(ParseStrongsNumber("H7225")));
    state.counters["load_ms"] = load.count();
    CloseAgain(true);
  }
}
BENCHMARK(BM_WordStudyFirstOpening)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Argument 1: the files mapped and checked anew each time (a first use, the fonts
// found already); 0: the files mapped.
void BM_WordStudyOpening(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  const bool cold = state.range(0) == 1;
  for (auto _ : state) {
    state.SetIterationTime(TimeOpening(ParseStrongsNumber("H7225")));
    CloseAgain(cold);
  }
}
BENCHMARK(BM_WordStudyOpening)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// The open window going from one entry to another (a link, a word of the text).
void BM_WordStudyNextEntry(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  const uint16_t codes[2] = {ParseStrongsNumber("H7225"), ParseStrongsNumber("G26")};
  int n = 0;
  for (auto _ : state) state.SetIterationTime(TimeOpening(codes[n++ % 2]));
  CloseAgain(false);
}
BENCHMARK(BM_WordStudyNextEntry)->UseManualTime()->Unit(benchmark::kMillisecond);

// G2532, "and", whose 9,000 spans make the longest count of renderings.
void BM_WordStudyOpeningG2532(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    state.SetIterationTime(TimeOpening(ParseStrongsNumber("G2532")));
    CloseAgain(false);
  }
}
BENCHMARK(BM_WordStudyOpeningG2532)->UseManualTime()->Unit(benchmark::kMillisecond);

// The mapping and checking of the three files alone, the part of a first opening
// that is theirs.
void BM_StrongsFilesLoad(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    ReleaseStrongsData();
    benchmark::DoNotOptimize(LoadStrongsData());
  }
}
BENCHMARK(BM_StrongsFilesLoad)->Unit(benchmark::kMillisecond);

}  // namespace
