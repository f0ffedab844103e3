// The main of the benchmark programs that start the application: the benchmarks run,
// then Qt's state is ended before the program's static objects go, as in the test
// programs; a program that left it to the statics crashed at exit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/gui_bench.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "text/data_files.h"

bool StartWithDataOnce() {
  static bool loaded = [] {
    plat::testing::StartTestApplication();
    return chdir(QUILL_BENCH_DATA) == 0 && LoadDataFiles(nullptr);
  }();
  return loaded;
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plat::StopApplication();
  return 0;
}
