// Fuzz target: the command-line companion over any arguments, any bytes in any of
// them, run as a function in a folder of its own that holds the data files. Its
// output goes nowhere; it must return one of its exit codes. Arguments that hold a
// "/" are left out: the notes commands write the files they are given, and the
// fuzzer must write nowhere but in its own folder.
//
// Input: the arguments after the program's name, each ended by a zero byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "text/data_files.h"
#include "tools/cli/cli.h"

namespace {

std::string Folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* real = RealDataFolderOrDie();
  Folder = EnterWorkFolder("cli");
  for (const char* name : DataFileNames)
    std::filesystem::create_symlink(std::filesystem::path(real) / name, name);
  // The fuzzer keeps its own copy of the standard error stream, and the sanitizers
  // write to the descriptor; only the companion's stdio goes to the null device.
  FILE* nowhere = std::fopen("/dev/null", "w");
  if (nowhere == nullptr) std::abort();
  stdout = nowhere;
  stderr = nowhere;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"quillmere-cli"};  // the program's own name has no "/"
  std::string word;
  for (size_t i = 0; i < size && words.size() < 24; ++i) {
    if (data[i] != 0) {
      word.push_back(char(data[i]));
      continue;
    }
    words.push_back(word);
    word.clear();
  }
  if (!word.empty()) words.push_back(word);
  for (const std::string& w : words)
    if (w.find('/') != std::string::npos) return 0;
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int code = RunCompanion(int(words.size()), argv.data());
  if (code < 0 || code > ExitNoData) __builtin_trap();
  // A --data folder is left again once the data files are loaded from it.
  if (std::filesystem::current_path() != Folder) __builtin_trap();
  return 0;
}
