// quill_build_data: makes the five data files from the King James module, or
// checks existing ones.
//
//   quill_build_data DIR          build into DIR (made when missing)
//   quill_build_data --check DIR  check the five files in DIR
//
// Exit 0 on success, 1 when the source cannot be read, a check fails or a file
// cannot be written (with a message on standard error), 2 on a bad command line.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/build_data/data_check.h"
#include "tools/build_data/module_reader.h"
#include "tools/build_data/verse_cleaner.h"
#include "tools/build_data/word_index.h"

namespace {

constexpr const char* SwordLibrary = "/usr/share/sword";
constexpr const char* KingJamesModule = "engKJV2006eb";

int Fail(const std::string& message) {
  std::fprintf(stderr, "quill_build_data: %s\n", message.c_str());
  return 1;
}

// Checks the files already in folder.
int CheckFolder(const std::string& folder) {
  DataImages images;
  std::string message;
  if (!ReadDataImages(folder, &images, &message)) return Fail(message);
  if (!CheckDataImages(images, &message)) return Fail("check failed: " + message);
  std::printf("%s: the five data files pass every check\n", folder.c_str());
  return 0;
}

// Reads the module, cleans every verse, builds the files in memory, checks
// them, and only then writes them into folder.
int BuildFolder(const std::string& folder) {
  std::vector<VerseEntry> verses;
  std::string message;
  if (!ReadModuleVerses(SwordLibrary, KingJamesModule, &verses, &message)) return Fail(message);
  for (VerseEntry& entry : verses) entry.text = CleanVerseMarkup(entry.text);
  DataImages images;
  BuildRecordsAndText(verses, &images);
  BuildWordIndex(verses, &images);
  if (!CheckDataImages(images, &message)) return Fail("nothing written: " + message);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Fail("cannot make " + folder + ": " + error.message());
  if (!WriteDataImages(folder, images, &message)) return Fail(message);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return CheckFolder(argv[2]);
  if (argc == 2 && argv[1][0] != '-') return BuildFolder(argv[1]);
  std::fprintf(stderr, "usage: quill_build_data DIR | quill_build_data --check DIR\n");
  return 2;
}
