// The main of the benchmark programs that run over the loaded data files.
#include "bench_data.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "text/data_files.h"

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
