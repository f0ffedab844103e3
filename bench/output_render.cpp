// Rendering the whole text as Copy Range does, into a block sized from the estimate.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_data.h"
#include "output/format_options.h"
#include "output/range_text.h"
#include "text/verse_records.h"

// Renders Genesis 1:1 to Revelation 22:21 with the default format per iteration.
static void BM_RenderRange_whole_text(benchmark::State& state) {
  ResetFormatOptions();
  std::vector<char> block(RangeTextEstimate(FirstVerse, LastVerse));
  size_t length = 0;
  for (auto _ : state) {
    bool incomplete = false;
    length = BuildRangeText(FirstVerse, LastVerse, block.data(), block.size(), &incomplete);
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}
BENCHMARK(BM_RenderRange_whole_text)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunBenchmarksOverData(argc, argv);
}
