// The Topics window in the program started offscreen, from the command to the
// window shown and painted: the first opening of the process (the topic file
// mapped and checked, the window made with its 5,320 topics), an opening that
// makes the window again, one that shows the window put away; the list narrowed
// by a keystroke, FAITH shown with its 127 subtopics, and Find All's 1,485 verses
// into the verse list beside a word search of "faith" shown there; beside the
// mapping and checking of the topic file alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/shell.h"
#include "bench/bench_folder.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "search/dialogs/search_dialogs.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "topics/topics_data.h"
#include "topics/topics_format.h"
#include "topics/topics_lookup.h"
#include "topics/window/topic_results.h"
#include "topics/window/topics_page.h"
#include "topics/window/topics_window.h"
#include "topics/window/topics_window_state.h"
#include "views/verse_list_window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The program, started once in a folder of its own holding the data files and the
// topic file.
plat::Window Program() {
  static plat::Window main = [] {
    plat::testing::StartTestApplication();
    if (!EnterBenchFolder("topics")) return static_cast<plat::Window>(nullptr);
    fs::create_symlink(fs::path(QUILL_BENCH_DATA) / TopicFileName,
                       fs::current_path() / TopicFileName);
    plat::Window w = StartQuillmere(plat::ShowMode::Normal);
    plat::testing::PumpEvents();
    return w;
  }();
  return main;
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times one opening through the command, up to its paint.
double TimeOpening() {
  const auto start = Clock::now();
  TopicsCommand(CmdTopics);
  plat::UpdateNow(TopicsWindow);
  plat::testing::PumpEvents();
  return Since(start);
}

// Puts the window away; with cold, destroys it and unmaps the topic file too.
void PutAway(bool cold) {
  if (cold) {
    CloseTopicsWindow();
    ReleaseTopicData();
  } else {
    plat::ShowWindow(TopicsWindow, plat::ShowMode::Hide);
  }
  plat::testing::PumpEvents();
}

// The first opening of the process. One iteration, as only the first is cold;
// the counter load_ms is the part of it that maps and checks the file, timed on
// its own first.
void BM_TopicsFirstOpening(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    const auto start = Clock::now();
    LoadTopicData();
    const double load = Since(start);
    state.SetIterationTime(load + TimeOpening());
    state.counters["load_ms"] = load * 1000;
    PutAway(true);
  }
}
BENCHMARK(BM_TopicsFirstOpening)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Argument 1: the file mapped and checked and the window made anew each time;
// 0: the window put away and shown again.
void BM_TopicsOpening(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  const bool cold = state.range(0) == 1;
  for (auto _ : state) {
    state.SetIterationTime(TimeOpening());
    PutAway(cold);
  }
  PutAway(true);
}
BENCHMARK(BM_TopicsOpening)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// The topic list after a keystroke: argument 0 every topic (the field emptied),
// 1 those of "f", 3 those of "fai".
void BM_TopicsNarrowing(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  TimeOpening();
  const char* prefix = state.range(0) == 0 ? "" : state.range(0) == 1 ? "f" : "fai";
  for (auto _ : state) FillTopicList(prefix);
  PutAway(true);
}
BENCHMARK(BM_TopicsNarrowing)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// FAITH shown: its heading, the 127 rows with their references, its links.
void BM_TopicsShowFaith(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  TimeOpening();
  const int faith = FindTopic("FAITH");
  for (auto _ : state) ShowTopicPage(faith);
  PutAway(true);
}
BENCHMARK(BM_TopicsShowFaith)->Unit(benchmark::kMillisecond);

// Find All on FAITH, its 1,485 verses in the verse list and its first page painted.
void BM_TopicsFindAllFaith(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  LoadTopicData();
  const int faith = FindTopic("FAITH");
  for (auto _ : state) {
    ShowTopicVerses(faith, AllSubtopics);
    plat::UpdateNow(VerseListView);
  }
  ReleaseTopicData();
}
BENCHMARK(BM_TopicsFindAllFaith)->Unit(benchmark::kMillisecond);

// The word search of "faith" (231 verses) gathered and shown the same way, the
// results path of the searches.
void BM_WordSearchFaithShown(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  SetSearchText("faith");
  for (auto _ : state) {
    RunSearchAndGather(WordSearchEngine);
    ShowVerseListEntries();
    plat::UpdateNow(VerseListView);
  }
}
BENCHMARK(BM_WordSearchFaithShown)->Unit(benchmark::kMillisecond);

// The mapping and checking of the topic file alone.
void BM_TopicFileLoad(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    ReleaseTopicData();
    benchmark::DoNotOptimize(LoadTopicData());
  }
  ReleaseTopicData();
}
BENCHMARK(BM_TopicFileLoad)->Unit(benchmark::kMillisecond);

}  // namespace
