// The companion's strongs command and text --strongs, run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_cli.h"
#include "support/temp_folder.h"

namespace {

using clitest::Outcome;

// Runs the command-line program on Strong's number queries and compares exit code, output and
// error text with fixed expectations. Tables of rows go through a shared check that sees the first
// and last output lines, while short outputs are compared whole. Exit codes split the cases: 0 for
// results, 1 for nothing found, 2 for bad arguments, 3 for unusable data. The damage tests change
// a copy in a temporary folder, leaving the build's data as it was.
const std::string Data = std::string("--data '") + QUILL_TEST_DATA + "' ";
const std::string Usage =
    "usage: quillmere-cli [--data DIR] [--cp1252] strongs [--range TEXT] [--marked] NUMBER | "
    "strongs --renderings NUMBER | strongs --entry NUMBER\n";

class CliStrongs : public ::testing::Test {
 protected:
  void SetUp() override {
    // This one file stands for all the Strong's data; a skip in SetUp keeps the test body from
    // running, so a build without it skips instead of failing.
    if (!std::filesystem::exists(std::string(QUILL_TEST_DATA) + "/_avlex.dat"))
      GTEST_SKIP() << "the build's Strong's files are not there";
  }
};

// The first line, the last line and the exit code of a run, and the start of
// its standard error.
struct Row {
  std::string args;
  int code;
  std::string first;
  std::string last;
  std::string err;
};

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}
// Expects text to end in a line break, as the last character is dropped unseen. With a single
// line, start is npos and start + 1 wraps to 0, so the length is still end.
std::string LastLine(const std::string& text) {
  if (text.empty()) return "";
  const size_t end = text.size() - 1;
  const size_t start = text.rfind('\n', end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
}

// Standard error is compared whole, so an empty err demands that nothing was written there.
void Check(const Row& r) {
  const Outcome got = clitest::Run(Data + r.args);
  EXPECT_EQ(got.code, r.code) << r.args;
  EXPECT_EQ(FirstLine(got.out), r.first) << r.args;
  EXPECT_EQ(LastLine(got.out), r.last) << r.args;
  EXPECT_EQ(got.err, r.err) << r.args;
}

TEST_F(CliStrongs, VersesOfANumber) {
  // Letter case and leading zeros make no difference, so g0026 must match G26. A range narrows the
  // count: H7225 falls from 50 occurrences to 1 within Genesis 1. The marked verse's literal is
  // split after \xB6 because the F of "For" is a hex digit and would join the escape.
  const Row rows[] = {
      {"strongs G26", 0, "Matthew 24:12", "106 verses, 117 occurrences", ""},
      {"strongs g0026", 0, "Matthew 24:12", "106 verses, 117 occurrences", ""},
      {"strongs H7225", 0, "Genesis 1:1", "48 verses, 50 occurrences", ""},
      {"strongs h07225", 0, "Genesis 1:1", "48 verses, 50 occurrences", ""},
      {"strongs G2532", 0, "Matthew 1:2", "5150 verses, 9092 occurrences", ""},
      {"strongs H1", 0, "Genesis 2:24", "1059 verses, 1212 occurrences", ""},  // first Hebrew
      {"strongs H8674", 0, "Ezra 5:3", "4 verses, 4 occurrences", ""},         // last Hebrew
      {"strongs G1", 0, "Revelation 1:8", "4 verses, 4 occurrences", ""},      // first Greek
      {"strongs G5624", 0, "1 Timothy 4:8", "3 verses, 4 occurrences", ""},    // last Greek
      {"strongs --range 'Ge 1' H7225", 0, "Genesis 1:1", "1 verse, 1 occurance", ""},
      {"strongs --marked --range 'Joh 3:16' G2889", 0,
       "John 3:16\t\xC2\xB6"
       "For God so loved {the world}, that he gave his only begotten Son, that whosoever "
       "believeth in him should not perish, but have everlasting life.",
       "1 verse, 1 occurance", ""},
      {"strongs --range Genesis G26", 1, "", "", "No verses matching search criteria.\n"},
      {"strongs --range 'Xx 1' G26", 1, "", "", "Unrecognized Refrence\n"},
  };
  for (const Row& r : rows) Check(r);
}

TEST_F(CliStrongs, NumbersTheLexiconLacksOrThatAreNoNumbers) {
  // H8675 and G5625 lie one past the last numbers, while G2717 and G3203 are gaps inside the Greek
  // range; being well formed, they give 1 without the usage. G0 counts as malformed and gives 2.
  const Row rows[] = {
      {"strongs G2717", 1, "", "", "quillmere-cli: G2717 is not in the lexicon\n"},
      {"strongs --entry G3203", 1, "", "", "quillmere-cli: G3203 is not in the lexicon\n"},
      {"strongs H8675", 1, "", "", "quillmere-cli: H8675 is not in the lexicon\n"},
      {"strongs --renderings G5625", 1, "", "", "quillmere-cli: G5625 is not in the lexicon\n"},
      {"strongs X1", 2, "", "", Usage + "quillmere-cli: \"X1\" is not a Strong's number\n"},
      {"strongs G", 2, "", "", Usage + "quillmere-cli: \"G\" is not a Strong's number\n"},
      {"strongs G0", 2, "", "", Usage + "quillmere-cli: \"G0\" is not a Strong's number\n"},
      {"strongs 26", 2, "", "", Usage + "quillmere-cli: \"26\" is not a Strong's number\n"},
      {"strongs G26x", 2, "", "", Usage + "quillmere-cli: \"G26x\" is not a Strong's number\n"},
      {"strongs", 2, "", "", Usage},
      {"strongs G26 G27", 2, "", "", Usage},
      {"strongs --renderings --entry G26", 2, "", "", Usage},
      {"strongs --renderings --marked G26", 2, "", "", Usage},
      {"strongs --entry --range Ge G26", 2, "", "", Usage},
  };
  for (const Row& r : rows) Check(r);
}

TEST_F(CliStrongs, RenderingsCountedMostFirst) {
  Outcome got = clitest::Run(Data + "strongs --renderings G26");
  EXPECT_EQ(got.code, 0);
  // The counts add up to 117, the occurrences that strongs G26 reports. Renderings that differ
  // just in case stay apart, and equal counts stand in byte order, capitals first.
  EXPECT_EQ(got.out,
            "80\tlove\n26\tcharity\n4\tthe love\n2\tCharity\n1\tLove\n1\tcharitably\n1\tdear\n"
            "1\tlove's\n1\tthe\n");
  got = clitest::Run(Data + "strongs --renderings G5624");
  EXPECT_EQ(got.out, "3\tprofitable\n1\tprofiteth\n");
}

TEST_F(CliStrongs, EntriesInUtf8) {
  const Row rows[] = {
      {"strongs --entry H7225", 0, "H7225\tראשׁית\trê'shîyth\tray-sheeth'",
       "beginning chief (-est) first (-fruits part time) principal thing.", ""},
      {"strongs --entry g26", 0, "G26\tἀγάπη\tagápē\tag-ah'-pay",
       "(feast of) charity(-ably), dear, love.", ""},
      {"strongs --entry H1", 0, "H1\tאב\t'âb\tawb",
       "chief (fore-) father ([-less]) X patrimony principal. Compare names in \"Abi-\"", ""},
      {"strongs --entry G5624", 0, "G5624\tὠφέλιμος\tōphélimos\to-fel'-ee-mos", "profit(-able).",
       ""},
  };
  for (const Row& r : rows) Check(r);
}

TEST_F(CliStrongs, TextWithNumbers) {
  Outcome got = clitest::Run(Data + "text --strongs 0");
  EXPECT_EQ(got.out,
            "0\tGe 1:1\tIn the beginning<H7225> God<H430> created<H1254> the heaven<H8064> "
            "and<H853> the earth<H776>.\n");
  got = clitest::Run(Data + "text --strongs 26136");
  EXPECT_NE(got.out.find("loved<G25> the world<G2889>, that<G5620> he gave<G1325>"),
            std::string::npos)
      << got.out;
  got = clitest::Run(Data + "text 0");
  EXPECT_EQ(got.out, "0\tGe 1:1\tIn the beginning God created the heaven and the earth.\n");
}

// A damaged Strong's file stops the Strong's commands, naming it, and nothing else.
TEST_F(CliStrongs, DamagedFileNamedAndTextStillRead) {
  testsupport::TempFolder folder;
  testsupport::CopyDataFiles(folder.path());
  // copy_file without options throws if the target exists, so this relies on CopyDataFiles not
  // having put these three files there.
  for (const char* name : {"_avspan.dat", "_avsnum.dat", "_avlex.dat"})
    std::filesystem::copy_file(std::filesystem::path(QUILL_TEST_DATA) / name,
                               std::filesystem::path(folder.path()) / name);
  std::string lexicon = testsupport::ReadFile(folder.file("_avlex.dat"));
  lexicon.pop_back();
  testsupport::WriteFile(folder.file("_avlex.dat"), lexicon);
  const std::string in = "--data '" + folder.path() + "' ";
  const std::string said =
      "quillmere-cli: the Strong's numbers cannot be used: _avlex.dat does not end with a "
      "line break\n";
  for (const char* args : {"strongs G26", "strongs --entry G26", "text --strongs 0"}) {
    Outcome got = clitest::Run(in + args);
    EXPECT_EQ(got.code, 3) << args;
    EXPECT_EQ(got.err, said) << args;
  }
  // Commands that need no Strong's numbers must still work on the same damaged folder.
  Outcome got = clitest::Run(in + "search love");
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(LastLine(got.out), "280 verses, 310 occurrences");
  got = clitest::Run(in + "text 0");
  EXPECT_EQ(got.code, 0);
}

// A span outside its verse is found where it is used, and named.
TEST_F(CliStrongs, DamagedSpanNamedWhereUsed) {
  testsupport::TempFolder folder;
  testsupport::CopyDataFiles(folder.path());
  for (const char* name : {"_avspan.dat", "_avsnum.dat", "_avlex.dat"})
    std::filesystem::copy_file(std::filesystem::path(QUILL_TEST_DATA) / name,
                               std::filesystem::path(folder.path()) / name);
  std::string spans = testsupport::ReadFile(folder.file("_avspan.dat"));
  // The value is 127, far past the 54 characters of Genesis 1:1. The file keeps its length and
  // still loads, so the bad span shows up when that verse is used.
  spans[16 + 4 * 31103 + 3] = '\x7f';  // the end of Genesis 1:1's first span
  testsupport::WriteFile(folder.file("_avspan.dat"), spans);
  const std::string in = "--data '" + folder.path() + "' ";
  const std::string said = "quillmere-cli: damaged data: _avspan.dat has a bad span\n";
  // Each command reaches Genesis 1:1: it is verse 0, and H7225 occurs in it.
  for (const char* args : {"text --strongs 0", "strongs H7225", "strongs --renderings H7225"}) {
    Outcome got = clitest::Run(in + args);
    EXPECT_EQ(got.code, 3) << args;
    EXPECT_EQ(got.err, said) << args;
  }
  // G26 first occurs in Matthew 24:12, so this search does not meet the bad span and gives the
  // same count as undamaged data.
  Outcome got = clitest::Run(in + "strongs G26");
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(LastLine(got.out), "106 verses, 117 occurrences");
}

}  // namespace
