// Loading the real data files for the fuzz targets that search them.
#include "fuzz_data.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "text/data_files.h"

void LoadRealDataOrDie() {
  const char* folder = std::getenv("QUILL_DATA");
  if (folder == nullptr || chdir(folder) != 0) {
    std::fprintf(stderr, "set QUILL_DATA to the folder of the data files\n");
    std::exit(2);
  }
  const char* failed = nullptr;
  if (!LoadDataFiles(&failed)) {
    std::fprintf(stderr, "cannot load %s\n", failed ? failed : "the data files");
    std::exit(2);
  }
}
