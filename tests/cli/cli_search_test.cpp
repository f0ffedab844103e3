// The companion's search, phrase, render, refs and list commands, run as a user
// runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "run_cli.h"
#include "support/temp_folder.h"

namespace {

using clitest::Outcome;

// Runs quillmere-cli over the build's data files with the arguments (shell words).
Outcome RunCli(const std::string& args) {
  return clitest::Run("--data '" QUILL_TEST_DATA "' " + args);
}

class CliSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(QUILL_TEST_DATA) + "/_avvidx.dat"))
      GTEST_SKIP() << "the build's data files are not there";
  }
};

TEST_F(CliSearch, CommandsGiveTheProgramsBytes) {
  const struct {
    const char* args;
    int code;
    std::string out;
    std::string err;
  } rows[] = {
      {"search --marked --range '1 Co 13' faith hope charity", 0,
       "1 Corinthians 13:13\tAnd now abideth {faith}, {hope}, {charity}, these three; but the "
       "greatest of these [is] {charity}.\n1 verse, 4 occurrences\n",
       ""},
      {"search --range 'Ge 1' beginning", 0, "Genesis 1:1\n1 verse, 1 occurance\n", ""},
      {"search --mode one --range 'Ge 1:1 - Ge 1:5' light", 0,
       "Genesis 1:3\nGenesis 1:4\nGenesis 1:5\n3 verses, 5 occurrences\n", ""},
      {"search 3 16", 1, "", "No verses matching search criteria.\n"},
      {"search --range 'Mt - Re' Nebuchadnezzar", 1, "", "No verses matching search criteria.\n"},
      {"search --range 'Zzz 1' faith", 1, "", "Unrecognized Refrence\n"},
      {"phrase --marked --range 'Ge 1' in the beginning", 0,
       "Genesis 1:1\t{In} {the} {beginning} God created the heaven and the earth.\n"
       "1 verse, 1 occurance\n",
       ""},
      {"phrase '!!'", 1, "", "No verses matching search criteria.\n"},
      {"refs 0 1 35 1583", 0, "# Ge 1:1,2 2:5 Ex 3:4", ""},
      {"list 5", 0,
       " Ge 1:6 \xC2\xB6 And God said, Let there be a firmament in the midst of the waters, and "
       "let it divide the waters from the waters.\r\n",
       ""},
      {"--cp1252 list 5", 0,
       " Ge 1:6 \xB6 And God said, Let there be a firmament in the midst of the waters, and let "
       "it divide the waters from the waters.\r\n",
       ""},
      {"list 1", 0,
       " Ge 1:2 And the earth was without form, and void; and darkness was upon the face of the "
       "deep. And the Spirit of God moved upon the face of the waters.\r\n",
       ""},
      {"render --first none --no-line-breaks Ge 1:1", 0,
       " In the beginning God created the heaven and the earth.", ""},
  };
  for (const auto& r : rows) {
    Outcome got = RunCli(r.args);
    EXPECT_EQ(got.code, r.code) << r.args;
    EXPECT_EQ(got.out, r.out) << r.args;
    EXPECT_EQ(got.err, r.err) << r.args;
  }
}

TEST_F(CliSearch, WholeTextSearchAndGoldenRange) {
  Outcome faith = RunCli("search faith");
  EXPECT_EQ(faith.code, 0);
  EXPECT_EQ(faith.out.substr(0, 18), "Deuteronomy 32:20\n") << "the first verse with faith";
  EXPECT_NE(faith.out.find("\n231 verses, 247 occurrences\n"), std::string::npos);
  std::string golden = testsupport::ReadFile(std::string(QUILL_SOURCE_DIR) +
                                             "/tests/output/golden/ge_1_31-2_2_defaults.txt");
  EXPECT_EQ(RunCli("render Ge 1:31 - Ge 2:2").out, golden);
}

// Results far beyond one piece of output come out whole: every line a reference,
// marked or not, none cut or joined where the pieces meet.
TEST_F(CliSearch, LongResultListsComeOutWhole) {
  const struct {
    const char* args;
    const char* summary;
    size_t bytes;
  } rows[] = {
      {"search the", "24123 verses, 64016 occurrences\n", 326554},
      {"--cp1252 search --marked the the", "24123 verses, 128032 occurrences\n", 4066179},
      // The same in UTF-8: each of the 2,548 paragraph marks takes two bytes.
      {"search --marked the the", "24123 verses, 128032 occurrences\n", 4066179 + 2548},
  };
  for (const auto& r : rows) {
    Outcome got = RunCli(r.args);
    EXPECT_EQ(got.code, 0) << r.args;
    EXPECT_EQ(got.out.size(), r.bytes) << r.args;
    size_t lines = 0;
    for (size_t at = 0, end; (end = got.out.find('\n', at)) != std::string::npos; at = end + 1) {
      std::string line = got.out.substr(at, end - at);
      if (end + 1 == got.out.size()) {
        EXPECT_EQ(line + "\n", r.summary) << r.args;
        break;
      }
      size_t colon = line.find(':');
      ASSERT_NE(colon, std::string::npos) << r.args << ": " << line;
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[colon - 1]))) << line;
      ++lines;
    }
    EXPECT_EQ(lines, 24123u) << r.args;
  }
}

// The lines of a search's output before its summary.
std::vector<std::string> ResultLines(const std::string& out) {
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(out.substr(at, end - at));
  if (!lines.empty()) lines.pop_back();
  return lines;
}

// A search of one word reads the word's run as the list of its results only when
// the run names each verse once in ascending order: a run put out of order or
// naming a verse twice (a damaged index) is counted verse by verse, as any search.
TEST_F(CliSearch, ARunOutOfOrderOrWithARepeatIsCountedVerseByVerse) {
  const std::vector<std::string> pristine = ResultLines(RunCli("search charity").out);
  ASSERT_GE(pristine.size(), 3u);
  const std::vector<std::string> withoutFirstTwo(pristine.begin() + 2, pristine.end());
  std::vector<std::string> withoutSecond = withoutFirstTwo;
  withoutSecond.insert(withoutSecond.begin(), pristine[0]);
  const struct {
    const char* what;
    bool repeat;  // the second entry repeats the first; else the two swap places
    const char* args;
    std::vector<std::string> lines;
  } rows[] = {
      {"out of order", false, "search charity", pristine},
      {"a repeat, every word", true, "search charity", withoutFirstTwo},
      {"a repeat, any word", true, "search --mode any charity", withoutSecond},
  };
  for (const auto& r : rows) {
    testsupport::TempFolder folder;
    testsupport::CopyDataFiles(folder.path());
    std::string words = testsupport::ReadFile(folder.file("_avwrds.dat"));
    std::string starts = testsupport::ReadFile(folder.file("_avwptr.dat"));
    std::string index = testsupport::ReadFile(folder.file("_avwidx.dat"));
    size_t w = 0;
    for (size_t at = 0; words.compare(at, 8, std::string("charity\0", 8)) != 0; ++w)
      at = words.find('\0', at) + 1;
    uint32_t start = 0;
    std::memcpy(&start, starts.data() + 4 * w, 4);  // the files are little-endian, as is x86
    char* run = index.data() + 2 * size_t(start);
    if (r.repeat) std::memcpy(run + 2, run, 2);
    if (!r.repeat) std::swap_ranges(run, run + 2, run + 2);
    testsupport::WriteFile(folder.file("_avwidx.dat"), index);
    Outcome got = clitest::Run("--data '" + folder.path() + "' " + r.args);
    EXPECT_EQ(got.code, 0) << r.what;
    EXPECT_EQ(ResultLines(got.out), r.lines) << r.what;
  }
}

TEST_F(CliSearch, BadArgumentsPrintTheUsage) {
  for (const char* args : {"search", "search --mode most faith", "phrase --mode all faith",
                           "render --first half Ge 1:1", "refs", "refs 31102", "list x"}) {
    Outcome got = RunCli(args);
    EXPECT_EQ(got.code, 2) << args;
    EXPECT_EQ(got.err.substr(0, 7), "usage: ") << args;
  }
}

// Output that cannot be written (here a full disk) fails the command with the
// reason, where it used to end with 0 as if the results had been printed.
TEST_F(CliSearch, OutputThatCannotBeWrittenFailsTheCommand) {
  const char* const full = " >/dev/full";
  for (const char* args : {"search faith", "search the", "text 0 2", "render 'Ps 23'"}) {
    Outcome got = RunCli(std::string(args) + full);
    EXPECT_EQ(got.code, 1) << args;
    EXPECT_EQ(got.err, "quillmere-cli: could not write the output: No space left on device\n")
        << args;
    EXPECT_EQ(RunCli(std::string(args) + " >/dev/null").code, 0) << args;
  }
}

}  // namespace
