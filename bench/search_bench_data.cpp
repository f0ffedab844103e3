#include "search_bench_data.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "text/data_files.h"

// Loads the five data files from the build's data folder and runs the registered
// benchmarks; returns 1 when the data cannot be loaded.
int RunBenchmarksOverData(int argc, char** argv) {
  const char* failed = nullptr;
  if (chdir(QUILL_BENCH_DATA) != 0 || !LoadDataFiles(&failed)) {
    std::fprintf(stderr, "cannot load the data files (%s)\n", failed ? failed : "folder");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReleaseDataFiles();
  return 0;
}
