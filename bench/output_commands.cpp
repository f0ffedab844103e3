// Copying, saving and printing in the program started offscreen: the whole text
// onto the clipboard and into a file, and Psalms printed to a PDF file, each
// against rendering the same verses as text alone, the baseline of the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench/bench_folder.h"
#include "output/dialogs/clipboard_copy.h"
#include "output/dialogs/file_save.h"
#include "output/dialogs/print_output.h"
#include "output/format_options.h"
#include "output/range_text.h"
#include "platform/profile.h"
#include "platform/testing.h"
#include "text/verse_records.h"

namespace {

namespace fs = std::filesystem;

// The program in a folder of its own holding the data files.
plat::Window Program() {
  static plat::Window main = [] {
    plat::testing::StartTestApplication();
    if (!EnterBenchFolder("output")) return static_cast<plat::Window>(nullptr);
    plat::Window w = StartQuillmere(plat::ShowMode::Normal);
    plat::testing::PumpEvents();
    ResetFormatOptions();
    return w;
  }();
  return main;
}

int Psalms1() {
  return FindVerse(19, 1, 1);
}
int Psalms150() {
  return FindVerse(19, 150, 6);
}

// The baseline: first..last rendered into a block of the estimated size.
void RenderAlone(benchmark::State& state, int first, int last) {
  if (!Program()) return state.SkipWithError("start-up failed");
  std::vector<char> block(RangeTextEstimate(first, last));
  for (auto _ : state) {
    bool incomplete = false;
    benchmark::DoNotOptimize(BuildRangeText(first, last, block.data(), block.size(), &incomplete));
  }
}

void BM_RenderWholeText(benchmark::State& state) {
  RenderAlone(state, FirstVerse, LastVerse);
}
BENCHMARK(BM_RenderWholeText)->Unit(benchmark::kMillisecond);

// Copy Range of the whole text: the clipboard emptied, 28 MB asked for, rendered
// and handed over (the test mode's clipboard keeps the text in memory).
void BM_CopyWholeTextToClipboard(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) benchmark::DoNotOptimize(CopyRangeToClipboard(FirstVerse, LastVerse));
}
BENCHMARK(BM_CopyWholeTextToClipboard)->Unit(benchmark::kMillisecond);

// Save Range of the whole text: rendered, turned into UTF-8, written to a
// temporary file, flushed to disk and renamed over the last one.
void BM_SaveWholeText(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteRangeToFile(FirstVerse, LastVerse, "all.txt", -1));
}
BENCHMARK(BM_SaveWholeText)->Unit(benchmark::kMillisecond);

void BM_RenderPsalms(benchmark::State& state) {
  RenderAlone(state, Psalms1(), Psalms150());
}
BENCHMARK(BM_RenderPsalms)->Unit(benchmark::kMillisecond);

// Print Range of Psalms 1:1 to 150:6 into a PDF file: the print dialog answered
// by the test mode, every word measured and drawn in printer pixels.
void BM_PrintPsalmsToPdf(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    plat::testing::ScriptPrintAnswer(std::string("psalms.pdf"));
    benchmark::DoNotOptimize(PrintVerseRange(Psalms1(), Psalms150(), -1));
  }
  state.counters["pdf_bytes"] = static_cast<double>(fs::file_size("psalms.pdf"));
}
BENCHMARK(BM_PrintPsalmsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
