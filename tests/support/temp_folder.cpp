/*
 * Gives tests scratch folders and the files to fill them. A ChangeFolder into a TempFolder is made
 * after it, so that reverse destruction leaves the folder before it is removed. The copy helpers
 * throw when a file cannot be copied, while WriteFile and ReadFile report nothing.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "quillmere-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer. On failure path_ stays
  // empty, and the destructor then removes nothing.
  char* made = mkdtemp(pattern.data());
  path_ = made ? made : "";
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

ChangeFolder::ChangeFolder(const std::string& path) : previous_(fs::current_path().string()) {
  fs::current_path(path);
}

ChangeFolder::~ChangeFolder() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

namespace {

void CopyBuiltFiles(const std::string& toFolder, std::initializer_list<const char*> names) {
#ifdef QUILL_TEST_DATA
  const char* from = QUILL_TEST_DATA;
#else
  // Without the macro, the environment variable must be set before any copy.
  const char* from = std::getenv("QUILL_TEST_DATA");
#endif
  for (const char* name : names) {
    fs::copy_file(fs::path(from) / name, fs::path(toFolder) / name,
                  fs::copy_options::overwrite_existing);
  }
}

}  // namespace

void CopyDataFiles(const std::string& toFolder) {
  CopyBuiltFiles(toFolder,
                 {"_avvidx.dat", "_avtext.dat", "_avwrds.dat", "_avwptr.dat", "_avwidx.dat"});
}

void CopyStrongsFiles(const std::string& toFolder) {
  CopyBuiltFiles(toFolder, {"_avspan.dat", "_avsnum.dat", "_avlex.dat"});
}

void CopyTopicFile(const std::string& toFolder) {
  CopyBuiltFiles(toFolder, {"_avtopic.dat"});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace testsupport
