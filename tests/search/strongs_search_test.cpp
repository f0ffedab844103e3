// The search by Strong's number over the build's files: its results as a word
// search leaves them, within the range, and narrowed to one rendering.
#include "search/strongs_search.h"

#include <gtest/gtest.h>

#include <string>

#include "loaded_data.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_number.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"

namespace {

// Each test starts with a reset search state and newly loaded Strong's data, and releases that
// data at its end.
class StrongsSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSearchState();
    // LoadStrongsData is given no path, so the current folder must be the data folder when it
    // runs.
    testsupport::ChangeFolder into(QUILL_TEST_DATA);
    std::string problem;
    ASSERT_TRUE(LoadStrongsData(&problem)) << problem;
  }
  void TearDown() override { ReleaseStrongsData(); }
};

struct Row {
  const char* number;
  const char* range;  // null for the whole text
  // An empty rendering counts every occurrence of the number: G26 has 117, of which 26 are
  // "charity".
  const char* rendering;
  // Zero leaves the verse count unchecked, as for G2532, where only the occurrences are compared.
  int verses;
  int occurrences;
  // Empty when the first entry is not checked.
  const char* first;  // the first Reference List entry
};

TEST_F(StrongsSearch, FillsTheResults) {
  const Row rows[] = {
      {"G26", nullptr, "", 106, 117, "Matthew 24:12"},
      {"G26", nullptr, "charity", 23, 26, "1 Corinthians 8:1"},
      {"G26", nullptr, "the love", 4, 4, ""},
      {"G26", "Ro", "", 8, 9, "Romans 5:5"},
      {"H7225", "Ge 1:1", "", 1, 1, "Genesis 1:1"},
      {"G2532", nullptr, "And", 0, 1947, ""},
  };
  for (const Row& r : rows) {
    // Without this, a row with a null range would search in the range of the row before: G2532
    // would see only Ge 1:1.
    ResetSearchState();
    if (r.range) {
      ASSERT_TRUE(SetSearchRangeText(r.range)) << r.range;
    }
    ASSERT_TRUE(RunStrongsSearchAndGather(ParseStrongsNumber(r.number), r.rendering)) << r.number;
    if (r.verses) {
      EXPECT_EQ(VerseListCount, r.verses) << r.number << " " << r.rendering;
    }
    EXPECT_EQ(OccurrenceCount, r.occurrences) << r.number << " " << r.rendering;
    EXPECT_EQ(ReferenceListCount, VerseListCount);
    EXPECT_EQ(VerseList[VerseListCount], NoVerse);
    if (*r.first) {
      EXPECT_STREQ(ReferenceList[0], r.first) << r.number;
    }
    // Strictly rising, so a verse with several occurrences is listed once: 117 occurrences of G26
    // give 106 verses.
    for (int i = 1; i < VerseListCount; ++i) ASSERT_LT(VerseList[i - 1], VerseList[i]);
  }
}

TEST_F(StrongsSearch, NothingFoundClearsTheResults) {
  // A word search fills the lists first, so the zero counts below show that the failed search
  // emptied them.
  SetSearchText("love");
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  for (const char* number : {"G2717", "H9999"}) {
    EXPECT_FALSE(RunStrongsSearchAndGather(ParseStrongsNumber(number))) << number;
    EXPECT_EQ(VerseListCount, 0);
    EXPECT_EQ(ReferenceListCount, 0);
    EXPECT_EQ(VerseList[0], NoVerse);
  }
  // The range stays set for both searches below, with and without a rendering.
  ASSERT_TRUE(SetSearchRangeText("Genesis"));
  EXPECT_FALSE(RunStrongsSearchAndGather(ParseStrongsNumber("G26")));
  EXPECT_FALSE(RunStrongsSearchAndGather(ParseStrongsNumber("G26"), "charity"));
}

}  // namespace
