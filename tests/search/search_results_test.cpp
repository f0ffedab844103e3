// The summary, the history and the gathering of results.
#include "search/search_results.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "loaded_data.h"
#include "search/key_words.h"
#include "search/result_marks.h"
#include "search/search_state.h"
#include "text/reference.h"
#include "text/verse_records.h"

namespace {

TEST(SearchResults, SummaryText) {
  const struct {
    int verses, occurrences;
    const char* text;
  } cases[] = {
      {12, 15, "12 verses, 15 occurrences"}, {1, 1, "1 verse, 1 occurance"},
      {1, 2, "1 verse, 2 occurrences"},      {2, 1, "2 verses, 1 occurance"},
      {0, 0, "0 verses, 0 occurrences"},
  };
  for (const auto& c : cases) {
    VerseListCount = c.verses;
    OccurrenceCount = c.occurrences;
    char summary[64];
    FormatSearchSummary(summary, sizeof summary);
    EXPECT_STREQ(summary, c.text);
  }
}

// Removing a result moves the later entries and the -1 end mark up, in VerseList and
// the Reference List alike; a position outside the list changes nothing.
TEST(SearchResults, RemovingAResultKeepsTheListsInStep) {
  ResetSearchState();
  SetSearchText("charity");
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  const int count = VerseListCount, second = VerseList[2];
  std::string third = ReferenceList[2];
  ASSERT_TRUE(RemoveResult(1));
  EXPECT_EQ(VerseListCount, count - 1);
  EXPECT_EQ(ReferenceListCount, count - 1);
  EXPECT_EQ(VerseList[1], second);
  EXPECT_EQ(ReferenceList[1], third);
  EXPECT_EQ(VerseList[count - 1], NoVerse);
  EXPECT_FALSE(RemoveResult(count - 1));
  EXPECT_FALSE(RemoveResult(-1));
  while (VerseListCount > 0) ASSERT_TRUE(RemoveResult(VerseListCount - 1));
  EXPECT_EQ(VerseList[0], NoVerse);
  EXPECT_EQ(ReferenceListCount, 0);
}

TEST(SearchResults, HistoryPushesAndCutsTheText) {
  ResetSearchState();
  SetSearchText("faith");
  PushSearchHistory();
  PushSearchHistory();
  EXPECT_STREQ(SearchHistory[0], "faith");
  EXPECT_STREQ(SearchHistory[1], "faith");
  for (int i = 0; i < 10; ++i) {
    SetSearchText(std::to_string(i).c_str());
    PushSearchHistory();
  }
  EXPECT_STREQ(SearchHistory[0], "9");
  EXPECT_STREQ(SearchHistory[9], "0");
  SetSearchText(std::string(300, 'x').c_str());
  EXPECT_EQ(std::strlen(SearchText), 199u);
  PushSearchHistory();
  EXPECT_EQ(std::strlen(SearchHistory[0]), 199u);
}

TEST(SearchResults, GatheringCountsOccurrencesAndFillsTheReferenceList) {
  ResetSearchState();
  SetSearchText("beginning");
  StartVerse = FindVerse(1, 1, 1);
  EndVerse = FindVerse(1, 1, 31);
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  EXPECT_EQ(VerseListCount, 1);
  EXPECT_EQ(OccurrenceCount, 1);
  EXPECT_STREQ(ReferenceList[0], "Genesis 1:1");
  EXPECT_EQ(VerseList[1], NoVerse);
  char summary[64];
  FormatSearchSummary(summary, sizeof summary);
  EXPECT_STREQ(summary, "1 verse, 1 occurance");
  // "the the" marks every "the" twice and counts each mark.
  SetSearchText("the");
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  int once = OccurrenceCount;
  SetSearchText("the the");
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  EXPECT_EQ(OccurrenceCount, 2 * once);
  // A failed search empties the results, the Reference List with them.
  SetSearchText("zzyzx");
  EXPECT_FALSE(RunSearchAndGather(WordSearchEngine));
  EXPECT_EQ(VerseListCount, 0);
  EXPECT_EQ(ReferenceListCount, 0);
  EXPECT_EQ(VerseList[0], NoVerse);
}

// The Reference List's own formatter writes what the reference formatter writes.
TEST(SearchResults, ReferenceListEntriesForEveryVerse) {
  for (int v = FirstVerse; v <= LastVerse; ++v) {
    char fast[ReferenceTextSize];
    char plain[64];
    FormatReferenceListEntry(v, fast);
    FormatFullReference(v, plain, sizeof plain);
    ASSERT_STREQ(fast, plain) << v;
  }
}

// Gathering writes the same entries, also where it copies the chapter part of the
// entry before: verses of one chapter, a chapter after a chapter, a book after a
// book, and a chapter skipped.
TEST(SearchResults, GatheredEntriesAreTheReferencesOfTheirVerses) {
  for (const char* text : {"the", "faith", "selah"}) {
    ResetSearchState();
    SetSearchText(text);
    ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
    for (int i = 0; i < ReferenceListCount; ++i) {
      char plain[64];
      FormatFullReference(VerseList[i], plain, sizeof plain);
      ASSERT_STREQ(ReferenceList[i], plain) << text << " " << i;
    }
  }
}

TEST(SearchResults, RangeTextAndItsDisplay) {
  const struct {
    const char* text;
    bool ok;
    const char* shown;
  } cases[] = {
      {"Mt - Re", true, "Mt 1:1 - Re 22:21"}, {"Re 1:1 - Mt 1:1", true, "Mt 1:1 - Re 1:1"},
      {"", true, "Mt 1:1 - Re 1:1"},  // empty: nothing changes
      {"Zzz 1:1", false, "Mt 1:1 - Re 1:1"},  {"Ge - Mal", true, "Ge 1:1 - Mal 4:6"},
  };
  ResetSearchState();
  for (const auto& c : cases) {
    EXPECT_EQ(SetSearchRangeText(c.text), c.ok) << c.text;
    char shown[64];
    FormatSearchRange(shown, sizeof shown);
    EXPECT_STREQ(shown, c.shown) << c.text;
  }
  StartVerse = -7;
  EndVerse = 40000;
  char shown[64];
  FormatSearchRange(shown, sizeof shown);
  EXPECT_STREQ(shown, "Ge 1:1 - Re 22:21");
  ResetSearchState();
}

// A given list becomes the results as it stands, without the verses that are no
// verse indexes, and with nothing to mark: the last search's words are marked
// again only once a search gathers anew.
TEST(SearchResults, AGivenListIsTakenWithNothingMarked) {
  const struct {
    std::vector<int> given;
    std::vector<std::string> references;  // empty: nothing taken
  } rows[] = {
      {{0, 2, 1}, {"Genesis 1:1", "Genesis 1:3", "Genesis 1:2"}},
      {{-1, 31, LastVerse, LastVerse + 1, 40000}, {"Genesis 2:1", "Revelation 22:21"}},
      {{23145, 23146, 23147}, {"Matthew 1:1", "Matthew 1:2", "Matthew 1:3"}},
      {{-5, 31102}, {}},
      {{}, {}},
  };
  for (const auto& r : rows) {
    ResetSearchState();
    SetSearchText("the");
    ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
    const bool taken = TakeGivenResults(r.given.data(), static_cast<int>(r.given.size()));
    EXPECT_EQ(taken, !r.references.empty());
    ASSERT_EQ(VerseListCount, static_cast<int>(r.references.size()));
    EXPECT_EQ(ReferenceListCount, VerseListCount);
    EXPECT_EQ(VerseList[VerseListCount], NoVerse);
    EXPECT_EQ(OccurrenceCount, 0);
    EXPECT_FALSE(PhraseMarking);
    for (int i = 0; i < VerseListCount; ++i) EXPECT_EQ(ReferenceList[i], r.references[i]) << i;
    EXPECT_EQ(ResultsWithoutKeyWords, taken);
  }
  // Every verse fits; the Reference List writes each as a gathering does.
  std::vector<int> all(VerseCount);
  for (int v = 0; v < VerseCount; ++v) all[v] = v;
  ASSERT_TRUE(TakeGivenResults(all.data(), VerseCount));
  EXPECT_EQ(VerseListCount, VerseCount);
  EXPECT_EQ(VerseList[VerseCount], NoVerse);
  EXPECT_STREQ(ReferenceList[LastVerse], "Revelation 22:21");

  SetSearchText("beginning");
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  const int first = VerseList[0];
  ASSERT_TRUE(TakeGivenResults(&first, 1));
  char text[MarkBufferSize] = "In the beginning God";
  MarkResultKeyWords(first, text, sizeof text);
  EXPECT_STREQ(text, "In the beginning God");
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  EXPECT_FALSE(ResultsWithoutKeyWords);
  MarkResultKeyWords(first, text, sizeof text);
  EXPECT_STREQ(text, "In the {beginning} God");
  ClearResults();
  EXPECT_FALSE(ResultsWithoutKeyWords);
}

TEST(SearchResults, VerseCountSummaryText) {
  for (const auto& [count, text] :
       {std::pair{0, "0 verses"}, {1, "1 verse"}, {2, "2 verses"}, {31102, "31102 verses"}}) {
    VerseListCount = count;
    char summary[32];
    FormatVerseCountSummary(summary, sizeof summary);
    EXPECT_STREQ(summary, text);
  }
}

// Damaged settings never lead the engines outside their tables.
TEST(SearchResults, RangeOutsideTheVerseIndexesIsClamped) {
  ResetSearchState();
  SetSearchText("amen");
  StartVerse = -500;
  EndVerse = 99999;
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  int whole = VerseListCount;
  ASSERT_TRUE(RunSearchAndGather(PhraseSearchEngine));
  EXPECT_EQ(VerseListCount, whole);
  BooleanType = 7;  // read as "only one"
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  EXPECT_EQ(VerseListCount, whole);
}

}  // namespace
