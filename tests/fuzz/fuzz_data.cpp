// Loading the real data files for the fuzz targets, and the file helpers they share.
#include "fuzz_data.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "text/data_files.h"

namespace {

// Kept at file scope because an atexit handler takes no arguments.
std::string WorkFolder;

void RemoveWorkFolder() {
  // With an error code, remove_all reports failure without a filesystem exception, which would end
  // the process if it left an exit handler.
  std::error_code ignored;
  std::filesystem::remove_all(WorkFolder, ignored);
}

}  // namespace

std::string EnterWorkFolder(const char* target) {
  std::string pattern =
      std::filesystem::temp_directory_path() / (std::string("quill-fuzz-") + target + ".XXXXXX");
  // mkdtemp fills in the X's in place, so chdir and the returned path use the final name.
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
  // LoadDataFiles is given no folder, so the working folder must change first.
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

std::vector<char> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const char* name, const std::vector<char>& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  if (!out) std::abort();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<char> DamagedCopy(const std::vector<char>& original, const uint8_t* data, size_t size) {
  int32_t change = 0;
  std::memcpy(&change, data + 1, 4);
  // The remainder keeps its sign, limiting the change to 65535 either way: -65636 becomes -100,
  // which empties a 100-byte file.
  change %= 65536;
  std::vector<char> bytes = original;
  long length = static_cast<long>(bytes.size()) + change;
  bytes.resize(length < 0 ? 0 : static_cast<size_t>(length), '\0');
  // An incomplete last patch is ignored: size 12 gives one patch and two unused bytes. The empty
  // check prevents a modulo by zero below.
  for (size_t p = 5; p + 5 <= size && !bytes.empty(); p += 5) {
    uint32_t offset = 0;
    std::memcpy(&offset, data + p, 4);
    bytes[offset % bytes.size()] = static_cast<char>(data[p + 4]);
  }
  return bytes;
}
