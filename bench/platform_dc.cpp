// Costs of the layer's drawing calls on a 600 x 400 off-screen context.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/dc.h"
#include "platform/testing.h"

namespace {

constexpr const char* kWords[] = {"In ",  "the ",    "beginning ", "God ", "created ",
                                  "the ", "heaven ", "and ",       "the ", "earth. "};

// Making and deleting the three fonts of one paint pass.
void BM_MakeThreeFonts(benchmark::State& state) {
  for (auto _ : state) {
    plat::Font fonts[] = {plat::MakeFont({-16, 400, false, "Times New Roman"}),
                          plat::MakeFont({-16, 700, false, "Times New Roman"}),
                          plat::MakeFont({-16, 400, true, "Times New Roman"})};
    for (plat::Font f : fonts) plat::DeleteFont(f);
  }
}
BENCHMARK(BM_MakeThreeFonts);

// One word measured, as the layout walk does before placing it.
void BM_TextExtent(benchmark::State& state) {
  plat::Dc dc = plat::ImageDc(600, 400);
  plat::Font f = plat::MakeFont({-16, 400, false, "Times New Roman"});
  plat::SelectFont(dc, f);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(plat::TextExtent(dc, kWords[i++ % 10]));
  plat::ReleaseDc(dc);
  plat::DeleteFont(f);
}
BENCHMARK(BM_TextExtent);

// One word measured and drawn opaque, as painting does.
void BM_MeasureAndPutText(benchmark::State& state) {
  plat::Dc dc = plat::ImageDc(600, 400);
  plat::Font f = plat::MakeFont({-16, 400, false, "Times New Roman"});
  plat::SelectFont(dc, f);
  size_t i = 0;
  int x = 1, y = 0;
  for (auto _ : state) {
    const char* word = kWords[i++ % 10];
    int w = plat::TextExtent(dc, word).width;
    if (x + w >= 600) x = 1, y = (y + 17) % 383;
    plat::PutText(dc, x, y, word);
    x += w;
  }
  plat::ReleaseDc(dc);
  plat::DeleteFont(f);
}
BENCHMARK(BM_MeasureAndPutText);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plat::testing::StartTestApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plat::StopApplication();
  return 0;
}
