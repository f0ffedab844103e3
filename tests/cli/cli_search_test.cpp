// The companion's search, phrase, render, refs and list commands, run as a user
// runs them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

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

TEST_F(CliSearch, BadArgumentsPrintTheUsage) {
  for (const char* args : {"search", "search --mode most faith", "phrase --mode all faith",
                           "render --first half Ge 1:1", "refs", "refs 31102", "list x"}) {
    Outcome got = RunCli(args);
    EXPECT_EQ(got.code, 2) << args;
    EXPECT_EQ(got.err.substr(0, 7), "usage: ") << args;
  }
}

}  // namespace
