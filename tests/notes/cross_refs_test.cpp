// Cross-reference lists from "#" lines, through the engine.
#include "notes/cross_refs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cross_ref_cases.h"
#include "platform/files.h"
#include "text/data_files.h"
#include "text/reference.h"
#include "text/verse_records.h"

namespace {

// Turns the verses BuildCrossReferences returns into text to compare with the shared rows, then
// tries lists longer than the array and positions and verses out of range. The data files are
// loaded once for the suite and released after it; if loading fails, each test is skipped.
class CrossRefsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { loaded_ = LoadFromBuild(); }
  static void TearDownTestSuite() { ReleaseDataFiles(); }
  void SetUp() override {
    if (!loaded_) GTEST_SKIP() << "the build's data files are not there";
  }
  static bool LoadFromBuild();
  static bool loaded_;
};
bool CrossRefsTest::loaded_ = false;

// LoadDataFiles is given no folder, so the working folder is switched around the call. Failing to
// switch back counts as not loaded.
bool CrossRefsTest::LoadFromBuild() {
  std::string records = std::string(QUILL_TEST_DATA) + "/_avvidx.dat";
  if (!plat::FileExists(records.c_str())) return false;
  char previous[4096];
  if (!getcwd(previous, sizeof previous) || chdir(QUILL_TEST_DATA) != 0) return false;
  const char* failed = "";
  bool loaded = LoadDataFiles(&failed);
  return chdir(previous) == 0 && loaded;
}

int VerseOf(const char* reference) {
  char text[MaxReferenceLength + 1];
  std::snprintf(text, sizeof text, "%s", reference);
  int first = NoVerse;
  EXPECT_TRUE(ParseReference(text, &first, nullptr)) << reference;
  return first;
}

// The list as the companion prints it, or "<none>" when nothing happens.
std::string Listed(const CrossRefCase& c, int capacity = VerseCount) {
  // One slot beyond the capacity, all holding -7, which is no verse: with capacity 5 and a full
  // list, slot 5 still shows a write past the end.
  std::vector<int> list(size_t(capacity) + 1, -7);
  size_t at = c.at >= 0 ? size_t(c.at) : c.note.find('#') + 1;
  int count = BuildCrossReferences(c.note.data(), c.note.size(), at, VerseOf(c.noteVerse),
                                   list.data(), capacity);
  // Below zero the click is on no reference line; zero is a reference line that yields no verse,
  // such as "#Ge", and gives an empty text.
  if (count < 0) return "<none>";
  EXPECT_EQ(list[size_t(count)], -7) << "wrote past the count";
  std::string text;
  for (int k = 0; k < count; ++k) {
    char line[40];
    FormatFullReference(list[k], line, sizeof line);
    text += line;
    text += '\n';
  }
  return text;
}

TEST_F(CrossRefsTest, TheCasesListTheirVerses) {
  for (const CrossRefCase& c : CrossRefCases)
    EXPECT_EQ(Listed(c), c.onLine ? c.listed : "<none>") << c.note;
}

TEST_F(CrossRefsTest, AListStopsAtItsCapacity) {
  CrossRefCase c{"Ge 1:1", "#Ge 1:1-31", -1, true, ""};
  std::string five = Listed(c, 5);
  EXPECT_EQ(five, "Genesis 1:1\nGenesis 1:2\nGenesis 1:3\nGenesis 1:4\nGenesis 1:5\n");
  // More verses than the verse list holds: Psalm 119 (176 verses) 177 times.
  std::string note = "#";
  // 177 times 176 is 31152 verses; repeats are kept, so one psalm can fill the list.
  for (int i = 0; i < 177; ++i) note += "Ps 119:1-176 ";
  std::vector<int> list(VerseCount);
  EXPECT_EQ(BuildCrossReferences(note.data(), note.size(), 1, 0, list.data(), VerseCount),
            VerseCount);
}

TEST_F(CrossRefsTest, PositionsOutsideTheNoteAndBadVersesDoNothingHarmful) {
  std::string note = "#Ge 1:2";
  int list[4];
  // Position 500 is past the note's 7 bytes and 0 is before the "#", yet both find the line.
  EXPECT_EQ(BuildCrossReferences(note.data(), note.size(), 500, 0, list, 4), 1);
  EXPECT_EQ(BuildCrossReferences(note.data(), note.size(), 0, 0, list, 4), 1);
  EXPECT_EQ(BuildCrossReferences(note.data(), note.size(), 1, -1, list, 4), -1);
  EXPECT_EQ(BuildCrossReferences(note.data(), note.size(), 1, VerseCount, list, 4), -1);
  EXPECT_EQ(BuildCrossReferences("", 0, 0, 0, list, 4), -1);
}

}  // namespace
