// The benchmarks' own working folder beside the build's data files.
#include "bench/bench_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/profile.h"
#include "text/data_files.h"

namespace fs = std::filesystem;

bool EnterBenchFolder(const char* tag) {
  static fs::path made;
  const fs::path work = fs::temp_directory_path() /
                        (std::string("quill-bench-") + tag + "-" + std::to_string(getpid()));
  fs::create_directories(work / "profile");
  // Set before the function returns, so whatever the caller starts next finds its profile inside
  // the temporary folder.
  plat::SetProfileFolderForTest((work / "profile").c_str());
  for (const char* name : DataFileNames)
    fs::create_symlink(fs::path(QUILL_BENCH_DATA) / name, work / name);
  if (chdir(work.c_str()) != 0) return false;
  made = work;
  // Registered after the static path is constructed, so it runs before that path is destroyed. The
  // error_code overload keeps a failed removal from throwing during exit.
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(made, ignored);
  });
  return true;
}
