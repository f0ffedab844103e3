// The companion's topic command, run as a user runs it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "run_cli.h"
#include "support/temp_folder.h"

namespace {

using clitest::Outcome;

const std::string Data = std::string("--data '") + QUILL_TEST_DATA + "' ";
const std::string Usage =
    "usage: quillmere-cli [--data DIR] [--cp1252] topic --list [PREFIX] | topic NAME | topic "
    "--verses NAME [SUBTOPIC-NUMBER]\n";

class CliTopic : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(QUILL_TEST_DATA) + "/_avtopic.dat"))
      GTEST_SKIP() << "the build's topic file is not there";
  }
};

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}
std::string LastLine(const std::string& text) {
  if (text.empty()) return "";
  const size_t end = text.size() - 1;
  const size_t start = text.rfind('\n', end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
}
// Line n (0-based) of text, or "".
std::string Line(const std::string& text, int n) {
  size_t at = 0;
  for (int k = 0; k < n && at != std::string::npos; ++k) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? "" : FirstLine(text.substr(at));
}

// A run: its exit code, the line of its output that shows the case (line `at`,
// 0-based) and the last, and its standard error.
struct Row {
  std::string args;
  int code;
  int at;
  std::string line;
  std::string last;
  std::string err;
};

const Row Rows[] = {
    // The list, in the module's order, by a prefix in either case.
    {"topic --list", 0, 0, "AARON", "ZUZIMS", ""},
    {"topic --list faith", 0, 0, "FAITH", "FAITHFULNESS", ""},
    {"topic --list A", 0, 1, "ABADDON", "AZZUR", ""},
    {"topic --list 'sin'", 0, 1, "SIN MONEY", "SINNER", ""},
    {"topic --list zz", 1, 0, "", "", "quillmere-cli: no topic starts with \"zz\"\n"},
    // The first and the last topic; a topic of one line; one that only sends on.
    {"topic AARON", 0, 1, "1\tLineage of\t# Ex 6:16,17,18,19,20 Jos 21:4,10 1Ch 6:2,3 23:13",
     "30\tSee PRIEST, HIGH\t\tPRIEST", ""},
    {"topic zuzims", 0, 0, "ZUZIMS", "1\tSee ZAMZUMMIMS\t\tZAMZUMMIMS", ""},
    {"topic ABAGTHA", 0, 1, "1\tA Persian chamberlain\t# Es 1:10",
     "1\tA Persian chamberlain\t# Es 1:10", ""},
    // Whole chapters and references in three books; items under a line.
    {"topic AARON", 0, 14,
     "14\tMakes the golden calf\t# Ex "
     "32:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,"
     "33,34,35 De 9:20,21 Ac 7:40",
     "30\tSee PRIEST, HIGH\t\tPRIEST", ""},
    {"topic SIN", 0, 2, "2\t  The people of Israel journey through\t# Ex 16:1", "", ""},
    // A "See" link to a topic of another name, and one the builder resolved.
    {"topic FAITHFULNESS", 0, 2, "2\t  See OBEDIENCE, EXHORTATION TO\t\tOBEDIENCE", "", ""},
    // The verses of a topic and of one subtopic, across chapters and books.
    {"topic --verses FAITH", 0, 0, "Genesis 6:14", "1485 verses", ""},
    {"topic --verses FAITH 1", 0, 0, "2 Samuel 22:31", "252 verses", ""},
    {"topic --verses aaron 14", 0, 35, "Deuteronomy 9:20", "38 verses", ""},
    {"topic --verses ABAGTHA", 0, 0, "Esther 1:10", "1 verse", ""},
    {"topic --verses ZUZIMS", 1, 0, "", "", "No verses matching search criteria.\n"},
    {"topic --verses AARON 99", 1, 0, "", "",
     "quillmere-cli: AARON has no subtopic 99 (it has 30)\n"},
    // An unknown name, with the nearest names.
    {"topic faithh", 1, 0, "", "",
     "quillmere-cli: no topic \"faithh\"; the nearest: FAITH; FAITHFULNESS; FITCH; AIAH; AIATH\n"},
    {"topic --verses 'jesus christ'", 1, 0, "", "",
     "quillmere-cli: no topic \"jesus christ\"; the nearest: JEBUS; JESUI; JESUS, THE CHRIST; "
     "CENSUS; FESTUS\n"},
    // Bad forms.
    {"topic", 2, 0, "", "", Usage},
    {"topic A B", 2, 0, "", "", Usage},
    {"topic --verses", 2, 0, "", "", Usage},
    {"topic --verses FAITH 1 2", 2, 0, "", "", Usage},
    {"topic --list a b", 2, 0, "", "", Usage},
    {"topic --list --verses FAITH", 2, 0, "", "", Usage},
    {"topic --verses FAITH 0", 2, 0, "", "",
     Usage + "quillmere-cli: \"0\" is not a subtopic number\n"},
    {"topic --verses FAITH x1", 2, 0, "", "",
     Usage + "quillmere-cli: \"x1\" is not a subtopic number\n"},
    {"topic --mark FAITH", 2, 0, "", "", Usage + "quillmere-cli: unknown option --mark\n"},
};

TEST_F(CliTopic, AnswersTheTableOfTopics) {
  for (const Row& r : Rows) {
    const Outcome got = clitest::Run(Data + r.args);
    EXPECT_EQ(got.code, r.code) << r.args;
    EXPECT_EQ(Line(got.out, r.at), r.line) << r.args;
    if (!r.last.empty()) {
      EXPECT_EQ(LastLine(got.out), r.last) << r.args;
    }
    EXPECT_EQ(got.err, r.err) << r.args;
  }
}

// The verses of a topic come as the search command prints its results: one
// Reference List line each, in verse order, once each.
TEST_F(CliTopic, VersesArePrintedAsSearchResults) {
  const Outcome topic = clitest::Run(Data + "topic --verses ABAGTHA");
  const Outcome search = clitest::Run(Data + "search --range 'Es 1:10' the");
  EXPECT_EQ(FirstLine(topic.out), FirstLine(search.out));
  const Outcome faith = clitest::Run(Data + "topic --verses FAITH");
  EXPECT_NE(faith.out.find("Hebrews 11:1\nHebrews 11:2\n"), std::string::npos);
  EXPECT_EQ(faith.out.find("Hebrews 11:1\n"), faith.out.rfind("Hebrews 11:1\n"));
}

// A copy of the data with the topic file spoiled by spoil.
std::string SpoiledFolder(const testsupport::TempFolder& folder, void (*spoil)(std::string*)) {
  testsupport::CopyDataFiles(folder.path());
  std::string bytes = testsupport::ReadFile(std::string(QUILL_TEST_DATA) + "/_avtopic.dat");
  spoil(&bytes);
  testsupport::WriteFile(folder.file("_avtopic.dat"), bytes);
  return "--data '" + folder.path() + "' ";
}

// A damaged topic file stops the topic command, naming it, and nothing else.
TEST_F(CliTopic, DamagedFileNamedAndTextStillRead) {
  testsupport::TempFolder folder;
  const std::string in = SpoiledFolder(folder, [](std::string* b) { (*b)[0] = 'X'; });
  for (const char* args : {"topic --list", "topic FAITH", "topic --verses FAITH"}) {
    const Outcome got = clitest::Run(in + args);
    EXPECT_EQ(got.code, 3) << args;
    EXPECT_EQ(got.err,
              "quillmere-cli: the topics cannot be used: _avtopic.dat is not a topic file\n")
        << args;
    EXPECT_EQ(got.out, "") << args;
  }
  const Outcome got = clitest::Run(in + "search faith");
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(LastLine(got.out), "231 verses, 247 occurrences");
  std::filesystem::remove(folder.file("_avtopic.dat"));
  EXPECT_EQ(clitest::Run(in + "topic FAITH").err,
            "quillmere-cli: the topics cannot be used: _avtopic.dat is missing\n");
}

// A range outside the verses is found where it is used, and named.
TEST_F(CliTopic, DamagedRangeNamedWhereUsed) {
  testsupport::TempFolder folder;
  const std::string in = SpoiledFolder(folder, [](std::string* b) {
    uint32_t counts[2];
    std::memcpy(counts, b->data() + 8, 8);
    const size_t ranges = 32 + 12 * size_t{counts[0]} + 16 * size_t{counts[1]};
    (*b)[ranges + 2] = '\xff', (*b)[ranges + 3] = '\xff';  // AARON's first range's last verse
  });
  for (const char* args : {"topic AARON", "topic --verses AARON", "topic --verses AARON 1"}) {
    const Outcome got = clitest::Run(in + args);
    EXPECT_EQ(got.code, 3) << args;
    EXPECT_EQ(got.err, "quillmere-cli: damaged data: _avtopic.dat has a bad range\n") << args;
  }
  const Outcome got = clitest::Run(in + "topic --verses AARON 2");
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(LastLine(got.out), "1 verse");
}

}  // namespace
