// The companion's xrefs command, run as a user runs it, over the same cases as the
// engine and the notes window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "notes/cross_ref_cases.h"
#include "run_cli.h"

namespace {

using clitest::Outcome;

const std::string Data = std::string("--data '") + QUILL_TEST_DATA + "' ";

class CliXrefs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(QUILL_TEST_DATA) + "/_avvidx.dat"))
      GTEST_SKIP() << "the build's data files are not there";
  }
};

// The note as one shell word that holds its bytes, CR and LF included.
std::string NoteWord(const std::string& note) {
  std::string format;
  for (char c : note) {
    if (c == '\r')
      format += "\\r";
    else if (c == '\n')
      format += "\\n";
    else if (c == '%')
      format += "%%";
    else
      format += c;
  }
  return "\"$(printf '" + format + "')\"";
}

// The verse index of a reference, through the companion's own ref command.
std::string IndexOf(const char* reference) {
  Outcome got = clitest::Run(Data + "ref --one '" + reference + "'");
  return got.out.substr(0, got.out.find('\n'));
}

TEST_F(CliXrefs, TheCasesListTheirVerses) {
  for (const CrossRefCase& c : CrossRefCases) {
    std::string at = c.at >= 0 ? "--at " + std::to_string(c.at) + " " : "";
    Outcome got = clitest::Run(Data + "xrefs --note-verse " + IndexOf(c.noteVerse) + " " + at +
                               NoteWord(c.note));
    EXPECT_EQ(got.code, 0) << c.note;
    EXPECT_EQ(got.out, c.onLine ? c.listed : "") << c.note;
    EXPECT_EQ(got.err, "") << c.note;
  }
}

TEST_F(CliXrefs, BadArgumentsAreUsageErrors) {
  struct Row {
    std::string args;
    int code;
  } rows[] = {
      {"xrefs --note-verse 31102 '#Ge 1:1'", 2},
      {"xrefs --note-verse -1 '#Ge 1:1'", 2},
      {"xrefs --note-verse 0 --at -1 '#Ge 1:1'", 2},
      {"xrefs --at 1 '#Ge 1:1'", 2},
      {"xrefs --note-verse 0", 2},
      {"xrefs --note-verse 0 '#Ge 1:1' extra", 2},
      {"xrefs --note-verse 0 --at 99999 '#Ge 1:2'", 0},  // past the end: the last line
      {"xrefs --note-verse 0 'no mark'", 0},
  };
  for (const Row& r : rows) {
    Outcome got = clitest::Run(Data + r.args);
    EXPECT_EQ(got.code, r.code) << r.args;
    if (r.code == 2) {
      EXPECT_EQ(got.err.rfind("usage: quillmere-cli", 0), 0u) << r.args << ": " << got.err;
    }
  }
}

TEST_F(CliXrefs, AListLongerThanTheVerseListStopsAtItsCapacity) {
  std::string note = "#";
  for (int i = 0; i < 177; ++i) note += "Ps 119:1-176 ";
  Outcome got = clitest::Run(Data + "xrefs --note-verse 0 '" + note + "' | wc -l");
  EXPECT_EQ(got.out, "31102\n");
}

}  // namespace
