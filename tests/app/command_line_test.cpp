// The program's own command line beside Qt's options.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The arguments after the program's name, separated by "|".
ProgramArguments Read(const std::string& line) {
  std::vector<std::string> words{"quillmere"};
  // An empty line gives no arguments at all rather than one empty one. The <= lets a trailing "|"
  // yield an empty last argument; after the last word, at is size + 1 and the loop ends.
  for (size_t at = 0; !line.empty() && at <= line.size();) {
    size_t end = std::min(line.find('|', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  // The pointers are taken once words is complete, because a later push_back could move the
  // strings and leave them dangling. The closing null is not counted in argc, as with main.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return ReadProgramArguments(int(words.size()), argv.data());
}

// Separate words are joined by one space, and an unknown option lands in bad while the reference
// behind it is still read.
TEST(ProgramArguments, ReferenceOptionsAndQtsOwn) {
  struct Row {
    const char* words;
    bool help, version;
    const char* reference;
    const char* bad;
  } rows[] = {
      {"", false, false, "", ""},
      {"Joh 3:16", false, false, "Joh 3:16", ""},
      {"Joh|3:16", false, false, "Joh 3:16", ""},
      {"--help", true, false, "", ""},
      {"-h", true, false, "", ""},
      {"--version", false, true, "", ""},
      {"-style|fusion|Ps 23", false, false, "Ps 23", ""},  // a Qt option's value
      {"--platform=xcb|Ps 23", false, false, "Ps 23", ""},
      {"-reverse|Ps 23", false, false, "Ps 23", ""},
      {"--|--help", false, false, "--help", ""},
      {"-", false, false, "-", ""},
      {"--bogus|Ps 23", false, false, "Ps 23", "--bogus"},
  };
  for (const Row& r : rows) {
    ProgramArguments got = Read(r.words);
    const char* line = r.words;
    EXPECT_EQ(got.help, r.help) << line;
    EXPECT_EQ(got.version, r.version) << line;
    EXPECT_EQ(got.reference, r.reference) << line;
    EXPECT_EQ(got.bad, r.bad) << line;
  }
}

}  // namespace
