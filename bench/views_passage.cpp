// One paint of a full passage page (a maximized window's worth, 16-pixel Times New
// Roman) with one verse per line and in paragraph format, without and with the
// Strong's numbers, and one page-up step with a paint of the page it shows, all
// through the layer's device context, as the window runs them: fonts made and
// deleted by every pass.
#include <benchmark/benchmark.h>

#include "bench/gui_bench.h"
#include "platform/dc.h"
#include "strongs/strongs_data.h"
#include "text/verse_records.h"
#include "views/dc_surface.h"
#include "views/passage_layout.h"

namespace {

constexpr int PageWidth = 1900;  // a maximized window on a 1920 by 1080 screen
constexpr int PageHeight = 980;

PassageWalk Page(WalkPass pass, int top, int paragraph) {
  PassageWalk walk;
  walk.pass = pass;
  walk.topVerse = top;
  walk.width = PageWidth;
  walk.height = PageHeight;
  walk.paragraphFormat = paragraph;
  return walk;
}

// Arguments: the paragraph format (0 or 1) and the top verse.
void BM_PaintPage(benchmark::State& state) {
  if (!StartWithDataOnce()) return state.SkipWithError("no data files");
  plat::Dc dc = plat::ImageDc(PageWidth, PageHeight);
  PassageWalk walk =
      Page(WalkPass::Paint, static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DcSurface surface(dc, true);
    benchmark::DoNotOptimize(WalkPassage(walk, surface).lastVisibleVerse);
  }
  plat::ReleaseDc(dc);
}
// Genesis 1:1 (short verses) and Psalm 119:1 (verse 15899).
BENCHMARK(BM_PaintPage)->ArgsProduct({{0, 1}, {0, 15899}})->Unit(benchmark::kMicrosecond);

// The same paint with the Strong's numbers shown (the files mapped before the run),
// to set beside BM_PaintPage: its words and numbers, and a smaller font made.
void BM_PaintPageNumbers(benchmark::State& state) {
  if (!StartWithDataOnce()) return state.SkipWithError("no data files");
  if (!LoadStrongsData()) return state.SkipWithError("no Strong's files");
  plat::Dc dc = plat::ImageDc(PageWidth, PageHeight);
  PassageWalk walk =
      Page(WalkPass::Paint, static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
  walk.verseSpans = VerseSpans;
  for (auto _ : state) {
    DcSurface surface(dc, true);
    benchmark::DoNotOptimize(WalkPassage(walk, surface).lastVisibleVerse);
  }
  plat::ReleaseDc(dc);
}
BENCHMARK(BM_PaintPageNumbers)->ArgsProduct({{0, 1}, {0, 15899}})->Unit(benchmark::kMicrosecond);

// One page-up step from Romans 8:1 (verse 28117): one measuring walk per verse
// stepped back, on a measuring context. Argument: the paragraph format.
void BM_PageUp(benchmark::State& state) {
  if (!StartWithDataOnce()) return state.SkipWithError("no data files");
  plat::Dc dc = plat::ImageDc(PageWidth, PageHeight);
  const int top = 28117;
  PassageWalk walk = Page(WalkPass::Measure, top, static_cast<int>(state.range(0)));
  int newTop = top;
  for (auto _ : state) {
    DcSurface surface(dc, false);
    int last = WalkPassage(walk, surface).lastVisibleVerse;
    newTop = FindPageUpTop(top, last, walk, surface, &last);
    benchmark::DoNotOptimize(newTop);
  }
  state.counters["verses_back"] = top - newTop;
  plat::ReleaseDc(dc);
}
BENCHMARK(BM_PageUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One paint of the page that page up from Romans 8:1 shows: the floor the page-up
// step is measured against. Argument: the paragraph format.
void BM_PaintPageAbove(benchmark::State& state) {
  if (!StartWithDataOnce()) return state.SkipWithError("no data files");
  plat::Dc dc = plat::ImageDc(PageWidth, PageHeight);
  const int top = 28117;
  const int paragraph = static_cast<int>(state.range(0));
  PassageWalk measure = Page(WalkPass::Measure, top, paragraph);
  DcSurface measuring(dc, false);
  int last = WalkPassage(measure, measuring).lastVisibleVerse;
  PassageWalk walk =
      Page(WalkPass::Paint, FindPageUpTop(top, last, measure, measuring, &last), paragraph);
  for (auto _ : state) {
    DcSurface surface(dc, true);
    benchmark::DoNotOptimize(WalkPassage(walk, surface).lastVisibleVerse);
  }
  plat::ReleaseDc(dc);
}
BENCHMARK(BM_PaintPageAbove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
