// Loading the real data files for the fuzz targets that search them.
#include "fuzz_data.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "text/data_files.h"

namespace {

// Gives fuzz targets their data and a scratch folder, ending the process on failure. The path is
// kept globally because an exit handler takes no arguments; it holds one folder, so
// EnterWorkFolder is meant for one call per process.
std::string WorkFolder;

void RemoveWorkFolder() {
  // With an error code, a failed removal does not throw during exit.
  std::error_code ignored;
  std::filesystem::remove_all(WorkFolder, ignored);
}

}  // namespace

std::string EnterWorkFolder(const char* target) {
  std::string pattern =
      std::filesystem::temp_directory_path() / (std::string("quill-fuzz-") + target + ".XXXXXX");
  // mkdtemp fills in the X's in place, so chdir sees the finished name.
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
  WorkFolder = pattern;
  std::atexit(RemoveWorkFolder);
  return WorkFolder;
}

const char* RealDataFolderOrDie() {
  const char* folder = std::getenv("QUILL_DATA");
  if (folder == nullptr) {
    std::fprintf(stderr, "set QUILL_DATA to the folder of the data files\n");
    std::exit(2);
  }
  return folder;
}

void LoadRealDataOrDie() {
  if (chdir(RealDataFolderOrDie()) != 0) {
    std::fprintf(stderr, "cannot enter the folder of the data files\n");
    std::exit(2);
  }
  const char* failed = nullptr;
  if (!LoadDataFiles(&failed)) {
    std::fprintf(stderr, "cannot load %s\n", failed ? failed : "the data files");
    std::exit(2);
  }
}
