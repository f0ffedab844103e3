// The companion's ref and text commands, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "run_cli.h"
#include "support/temp_folder.h"

namespace {

using clitest::Outcome;
using clitest::Run;

// Runs the program's ref and text commands and compares exit code, output and error text with
// fixed expectations. Each row carries its full arguments, data folder included, because some
// cases leave that option out or put another before it. Damage cases each run on their own changed
// copy of the data, and the last test also starts the program directly, from inside the data
// folder.
const std::string Data = std::string("--data '") + QUILL_TEST_DATA + "' ";

class CliText : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(QUILL_TEST_DATA) + "/_avvidx.dat"))
      GTEST_SKIP() << "the build's data files are not there";
  }
};

struct Row {
  std::string args;
  int code;
  std::string out;
  // A prefix of the expected standard error; empty means there must be none at all.
  std::string errStart;
};

void Check(const Row& r) {
  Outcome got = Run(r.args);
  EXPECT_EQ(got.code, r.code) << r.args;
  EXPECT_EQ(got.out, r.out) << r.args;
  EXPECT_EQ(got.err.substr(0, r.errStart.size()), r.errStart) << r.args << ": " << got.err;
  // An empty prefix matches any text above, so silence needs its own check.
  if (r.errStart.empty()) {
    EXPECT_EQ(got.err, "") << r.args;
  }
}

TEST_F(CliText, RefPrintsVerseIndexes) {
  // The shell strips the quotes, leaving 6 characters and 93 spaces: exactly 99 before the dash.
  const std::string long99 = "'Ge 1:1" + std::string(93, ' ') + "- Ex 1:1'";
  // In 'Ge 1:1-5' the 5 is a chapter: Genesis 1 to 5 has 31+25+24+26+32 = 138 verses, ending at
  // index 137. A reversed range comes out in ascending order, and --one prints just the first
  // verse.
  const Row rows[] = {
      {Data + "ref 'Ge 1:1-5'", 0, "0 137\n", ""},
      {Data + "ref 'Re 22:21 - Ge 1:1'", 0, "0 31101\n", ""},
      {Data + "ref Mt - Re", 0, "23145 31101\n", ""},
      {Data + "ref --one 'Ge 1:1 - Ex 2:3'", 0, "0\n", ""},
      {Data + "ref --one 'Song of Solomon 2:1'", 0, "17538\n", ""},
      {Data + "ref " + long99, 0, "0 0\n", ""},  // the range end lies past 99 characters
      {Data + "ref 'Jn 3:16'", 1, "", "Unrecognized Refrence\n"},
      {Data + "ref 'Song of Solomon 2:1'", 1, "", "Unrecognized Refrence\n"},
      {Data + "ref --one 'Ge 1:0'", 1, "", "Unrecognized Refrence\n"},
  };
  for (const Row& r : rows) Check(r);
}

TEST_F(CliText, TextPrintsVersesAsStored) {
  // LAST is inclusive. The paragraph mark is two bytes in UTF-8 and one with --cp1252; its literal
  // ends there because the A of "And" is a hex digit and would join the escape.
  const Row rows[] = {
      {Data + "text 0", 0, "0\tGe 1:1\tIn the beginning God created the heaven and the earth.\n",
       ""},
      {Data + "text 31100 31101", 0,
       "31100\tRe 22:20\tHe which testifieth these things saith, Surely I come quickly. Amen. "
       "Even so, come, Lord Jesus.\n"
       "31101\tRe 22:21\tThe grace of our Lord Jesus Christ [be] with you all. Amen.\n",
       ""},
      {Data + "text 5 5", 0,
       "5\tGe 1:6\t\xC2\xB6"
       "And God said, Let there be a firmament in the midst of the waters, and let it divide "
       "the waters from the waters.\n",
       ""},
      {"--cp1252 " + Data + "text 5", 0,
       "5\tGe 1:6\t\xB6"
       "And God said, Let there be a firmament in the midst of the waters, and let it divide "
       "the waters from the waters.\n",
       ""},
  };
  for (const Row& r : rows) Check(r);
}

// A copy of the build's data in a fresh folder, with one file changed.
struct DamagedCopy {
  testsupport::TempFolder folder;
  // A plain function pointer, so a lambda passed here cannot capture anything.
  DamagedCopy(const std::string& name, void (*change)(std::string& bytes)) {
    testsupport::CopyDataFiles(folder.path());
    std::string bytes = testsupport::ReadFile(folder.file(name));
    change(bytes);
    testsupport::WriteFile(folder.file(name), bytes);
  }
  std::string Args(const std::string& command) const {
    return "--data '" + folder.path() + "' " + command;
  }
};

TEST_F(CliText, DamagedDataIsToldAndFails) {
  const char* const textEnd = "_avtext.dat has a verse that does not end where the next begins";
  // Extra bytes are caught at loading. Overwriting the first zero byte keeps the size, so the
  // fault appears when verse 0 is read. Two \xFF bytes make verse 65535, beyond the last index
  // 31101; the search still prints its no-match message, but the exit code is 3, not 1.
  struct Case {
    const char* file;
    void (*change)(std::string& bytes);
    const char* command;
    std::string err;
  } cases[] = {
      {"_avtext.dat", [](std::string& b) { b += std::string(8, '\0'); }, "text 0",
       "quillmere-cli: cannot load the data: _avtext.dat has bytes after the zero byte of the "
       "last verse\n"},
      {"_avtext.dat", [](std::string& b) { b[b.find('\0')] = ' '; }, "text 0",
       std::string("quillmere-cli: damaged data: ") + textEnd + "\n"},
      {"_avwidx.dat", [](std::string& b) { b[0] = b[1] = '\xFF'; }, "search a",
       "No verses matching search criteria.\n"
       "quillmere-cli: damaged data: _avwidx.dat names a verse beyond Revelation 22:21\n"},
  };
  for (const Case& c : cases) {
    DamagedCopy copy(c.file, c.change);
    Outcome got = clitest::Run(copy.Args(c.command));
    EXPECT_EQ(got.code, 3) << c.command;
    EXPECT_EQ(got.err, c.err) << c.command;
  }
}

TEST_F(CliText, BadArgumentsPrintUsage) {
  // Without a known command the general usage appears, otherwise that command's own. 31102 is one
  // past the last verse, and text refuses the reversed 5 4, where ref would reorder a range.
  const Row rows[] = {
      {"", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] COMMAND"},
      {"bogus", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] COMMAND"},
      {"--data", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] COMMAND"},
      {Data, 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] COMMAND"},
      {Data + "ref", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] ref [--one] TEXT\n"},
      {Data + "ref --one", 2, "",
       "usage: quillmere-cli [--data DIR] [--cp1252] ref [--one] TEXT\n"},
      {Data + "text", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] text [--strongs] FIRST [LAST]\n"},
      {Data + "text x", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] text"},
      {Data + "text -1", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] text"},
      {Data + "text 31102", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] text"},
      {Data + "text 5 4", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] text"},
      {Data + "text 1 2 3", 2, "", "usage: quillmere-cli [--data DIR] [--cp1252] text"},
  };
  for (const Row& r : rows) Check(r);
}

TEST_F(CliText, ReadsTheDataOfTheCurrentFolderOrSaysWhatFailed) {
  const Row rows[] = {
      {"--data no-such-folder ref Ge", 3, "",
       "quillmere-cli: cannot open the data folder no-such-folder\n"},
      {"--data . text 0", 3, "", "quillmere-cli: cannot load the data: _avwrds.dat is missing\n"},
  };
  for (const Row& r : rows) Check(r);
  // Must come after the rows above, since "--data ." there expects a folder without the data. The
  // child started by popen inherits this folder and gets no --data.
  testsupport::ChangeFolder in(QUILL_TEST_DATA);
  FILE* pipe = popen("'" QUILL_BINARY_DIR "/quillmere-cli' ref Ge", "r");
  ASSERT_NE(pipe, nullptr);
  char line[64] = "";
  EXPECT_NE(fgets(line, sizeof(line), pipe), nullptr);
  // pclose waits for the program and returns its wait status, which is 0 just when it exited with
  // 0.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_STREQ(line, "0 1532\n");
}

}  // namespace
