// The verse list with the results of a Word Search for "the" (24,123 verses): one paint
// of a full page with its key words, against the same page without key words; one
// page-up step; and the whole OK of the Word Search dialog, from the button to the
// repainted list with the Reference List filled, in the program started offscreen.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/shell.h"
#include "app/shell_state.h"
#include "bench/bench_folder.h"
#include "bench/gui_bench.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/search_dialogs.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "views/verse_list_layout.h"
#include "views/verse_list_surface.h"
#include "views/verse_list_window.h"

namespace {

constexpr int PaneWidth = 950;  // the verse list pane of a maximized window
constexpr int PaneHeight = 540;

// The results of the search text over the whole text; false when there are none.
bool SearchFor(const char* text) {
  ResetSearchState();
  SetSearchText(text);
  return RunSearchAndGather(WordSearchEngine);
}

VerseListWalk Page(ListPass pass, int top) {
  VerseListWalk walk;
  walk.pass = pass;
  walk.list = VerseList;
  walk.count = VerseListCount;
  walk.top = top;
  walk.width = PaneWidth;
  walk.height = PaneHeight;
  return walk;
}

// Argument 1: the key words of "the" marked and drawn; 0: the same entries with an
// empty search text, the floor of the walk itself.
void BM_VerseListPaint(benchmark::State& state) {
  if (!StartWithDataOnce() || !SearchFor("the")) return state.SkipWithError("no data files");
  if (state.range(0) == 0) SearchText[0] = '\0';
  plat::Dc dc = plat::ImageDc(PaneWidth, PaneHeight);
  VerseListWalk walk = Page(ListPass::Paint, 1000);
  for (auto _ : state) {
    VerseListDcSurface surface(dc);
    benchmark::DoNotOptimize(WalkVerseList(walk, surface).lastVisibleItem);
  }
  plat::ReleaseDc(dc);
}
BENCHMARK(BM_VerseListPaint)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One page-up step from entry 1000 of the results: one measuring walk per entry
// stepped back.
void BM_VerseListPageUp(benchmark::State& state) {
  if (!StartWithDataOnce() || !SearchFor("the")) return state.SkipWithError("no data files");
  plat::Dc dc = plat::ImageDc(PaneWidth, PaneHeight);
  const int top = 1000;
  VerseListWalk walk = Page(ListPass::Measure, top);
  int newTop = top;
  for (auto _ : state) {
    VerseListDcSurface surface(dc);
    int last = WalkVerseList(walk, surface).lastVisibleItem;
    newTop = FindListPageUpTop(top, last, walk, surface, &last);
    benchmark::DoNotOptimize(newTop);
  }
  state.counters["entries_back"] = top - newTop;
  plat::ReleaseDc(dc);
}
BENCHMARK(BM_VerseListPageUp)->Unit(benchmark::kMicrosecond);

// The program, started once in a folder of its own holding the data files.
plat::Window Program() {
  static plat::Window main = [] {
    plat::testing::StartTestApplication();
    if (!EnterBenchFolder("list")) return static_cast<plat::Window>(nullptr);
    plat::Window w = StartQuillmere(plat::ShowMode::Normal);
    if (w) plat::PlaceWindow(w, 0, 0, 1900, 1000);
    plat::testing::PumpEvents();
    return w;
  }();
  return main;
}

// OK of the Word Search dialog holding "the": the timing runs from the press of the
// button to the end of the verse list's repaint (the dialog's opening is not timed).
void BM_WordSearchOk(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    std::chrono::steady_clock::time_point start;
    plat::testing::DriveNextDialog([&](plat::Window d) {
      plat::SetItemText(d, SearchTextCombo, "the");
      start = std::chrono::steady_clock::now();
      plat::testing::PressButton(d, plat::AnswerOk);
    });
    plat::SendTo(MainWindow, plat::Message::Command, plat::PackWords(CmdWordSearch, 0), 0);
    plat::UpdateNow(VerseListView);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    plat::testing::PumpEvents();
  }
  state.counters["results"] = VerseListCount;
}
BENCHMARK(BM_WordSearchOk)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
