// The word search against a plain scan of the text, and the cases the scan
// cannot tell apart on its own.
#include "search/word_search.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "loaded_data.h"
#include "search/hit_marks.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/word_index.h"
#include "search_oracle.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

namespace {

// Runs a confirmed word search and returns its verse list.
std::vector<int> Search(const char* text, int mode, int caseSensitive = 0, int substring = 0) {
  ResetSearchState();
  SetSearchText(text);
  BooleanType = mode;
  CaseSensitive = caseSensitive;
  SubString = substring;
  RunSearchAndGather(WordSearchEngine);
  return std::vector<int>(VerseList, VerseList + VerseListCount);
}

int V(int book, int chapter, int verse) {
  return FindVerse(book, chapter, verse);
}

bool Contains(const std::vector<int>& list, int v) {
  for (int x : list) {
    if (x == v) return true;
  }
  return false;
}

// True when word stands somewhere in text with no letter on either side.
bool HasWholeOccurrence(const std::string& text, const std::string& word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    bool before = at > 0 && IsLetter(static_cast<unsigned char>(text[at - 1]));
    if (!before && !IsLetter(static_cast<unsigned char>(text[at + word.size()]))) return true;
  }
  return false;
}

struct OracleCase {
  const char* text;
  int mode;
  int caseSensitive;
  int substring;
};

// Every mode and option against the scan, with repeated, unknown and long words.
TEST(WordSearch, MatchesAPlainScanOfTheText) {
  const OracleCase cases[] = {
      {"faith", BooleanAll, 0, 0},
      {"faith hope charity", BooleanAll, 0, 0},
      {"faith hope charity", BooleanAny, 0, 0},
      {"faith hope charity", BooleanOne, 0, 0},
      {"faith faith", BooleanAll, 0, 0},
      {"faith zzyzx", BooleanAll, 0, 0},
      {"faith zzyzx", BooleanAny, 0, 0},
      {"LORD", BooleanAll, 1, 0},
      {"Lord", BooleanAll, 1, 0},
      {"And", BooleanAll, 1, 0},
      {"love", BooleanOne, 0, 1},
      {"love", BooleanAll, 0, 1},
      {"love hate", BooleanAny, 0, 1},
      {"Lord", BooleanOne, 1, 1},
      {"lord's", BooleanAll, 0, 0},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa faith", BooleanAny, 0, 0},
  };
  for (const OracleCase& c : cases) {
    std::vector<int> found = Search(c.text, c.mode, c.caseSensitive, c.substring);
    std::vector<int> expected =
        OracleWordSearch(c.text, c.mode, c.caseSensitive != 0, c.substring != 0);
    EXPECT_EQ(found, expected) << c.text << " mode " << c.mode << " case " << c.caseSensitive
                               << " substring " << c.substring;
  }
}

// Searches in a row, each over the counters the one before left: only the blocks
// of counters a search wrote are cleared and scanned, so no count may be left
// over, none skipped, with ranges that start and end inside a block.
TEST(WordSearch, SearchesInARowFindWhatTheScanFinds) {
  const struct {
    SearchEngine engine;
    const char* text;
    int mode, caseSensitive, substring;
    int start, end;
  } rows[] = {
      {WordSearchEngine, "the", BooleanAll, 0, 0, FirstVerse, LastVerse},
      {WordSearchEngine, "faith", BooleanAll, 0, 0, V(45, 1, 3), V(58, 2, 7)},
      {PhraseSearchEngine, "and the", BooleanAll, 0, 0, FirstVerse, LastVerse},
      {WordSearchEngine, "hope", BooleanOne, 0, 0, V(19, 3, 2), V(19, 150, 5)},
      {WordSearchEngine, "charit", BooleanAny, 0, 1, FirstVerse, LastVerse},
      {PhraseSearchEngine, "the faith", BooleanAll, 0, 0, V(44, 6, 7), V(66, 2, 13)},
      {WordSearchEngine, "LORD", BooleanAll, 1, 0, V(1, 2, 5), V(1, 2, 5)},
      {WordSearchEngine, "Nebuchadnezzar", BooleanAll, 0, 0, FirstVerse, LastVerse},
  };
  for (const auto& row : rows) {
    ResetSearchState();
    SetSearchText(row.text);
    BooleanType = row.mode;
    CaseSensitive = row.caseSensitive;
    SubString = row.substring;
    StartVerse = row.start;
    EndVerse = row.end;
    RunSearchAndGather(row.engine);
    std::vector<int> expected =
        row.engine == PhraseSearchEngine
            ? OraclePhraseSearch(row.text, row.caseSensitive != 0)
            : OracleWordSearch(row.text, row.mode, row.caseSensitive != 0, row.substring != 0);
    EXPECT_EQ(std::vector<int>(VerseList, VerseList + VerseListCount), expected) << row.text;
  }
}

TEST(WordSearch, ModesOnKnownVerses) {
  std::vector<int> all = Search("faith hope charity", BooleanAll);
  EXPECT_TRUE(Contains(all, V(46, 13, 13))) << VerseListText();  // 1 Co 13:13
  std::vector<int> one = Search("faith hope charity", BooleanOne);
  EXPECT_FALSE(Contains(one, V(46, 13, 13)));
  EXPECT_TRUE(Contains(one, V(58, 11, 1)));  // Heb 11:1: faith, and "hoped" is no hope
  EXPECT_EQ(Search("faith faith", BooleanAll), Search("faith", BooleanAll));
  EXPECT_TRUE(Search("faith zzyzx", BooleanAll).empty());
  EXPECT_EQ(Search("faith zzyzx", BooleanAny), Search("faith", BooleanAny));
  EXPECT_EQ(Search("LORD", BooleanAll), Search("lord", BooleanAll));
}

// The rule of each mode on one verse's count of search words (all of them, at least
// one, exactly one; any other mode value counts as "only one"), and the block scans
// of the counters that must agree with it: a lone count in a block of 16 is found by
// the scan of a verse range and by the scan of whole blocks only when it passes.
TEST(WordSearch, EachModeJudgesAVersesCountOfWords) {
  const struct {
    int mode, words;
    int32_t count;
    bool passes;
  } rows[] = {
      {BooleanAll, 3, 3, true},  {BooleanAll, 3, 2, false}, {BooleanAll, 3, 4, false},
      {BooleanAll, 1, 1, true},  {BooleanAll, 1, 0, false}, {BooleanAny, 3, 0, false},
      {BooleanAny, 3, 1, true},  {BooleanAny, 3, 3, true},  {BooleanAny, 1, 7, true},
      {BooleanOne, 3, 1, true},  {BooleanOne, 3, 0, false}, {BooleanOne, 3, 2, false},
      {BooleanOne, 3, 3, false}, {7, 3, 1, true},           {7, 3, 3, false},
  };
  constexpr int block = 100 * HitBlockVerses, last = block + HitBlockVerses - 1, v = block + 5;
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << row.mode << ", " << row.words << " words, count " << row.count);
    ResetSearchState();
    ClearHitCounts();
    BooleanType = row.mode;
    SearchWordCount = row.words;
    EXPECT_EQ(WordModeMatches(row.count), row.passes);
    VerseHitCounts[v] = row.count;
    MarkEveryHitBlock();
    EXPECT_EQ(NextModeMatch(block, last), row.passes ? v : last + 1);
    uint32_t bits = 0;
    const int found = NextModeBlock(block, last, &bits);
    EXPECT_EQ(found, row.passes ? block : last + 1);
    EXPECT_EQ(bits, row.passes ? uint32_t(1) << (v - block) : 0u);
    ClearHitCounts();
  }
}

TEST(WordSearch, TextWithoutWordsOrOutsideTheRangeFindsNothing) {
  EXPECT_TRUE(Search("3 16", BooleanAll).empty());
  EXPECT_TRUE(Search("", BooleanAny).empty());
  EXPECT_TRUE(Search(",.;", BooleanAll).empty());
  EXPECT_EQ(VerseList[0], NoVerse);
  ResetSearchState();
  SetSearchText("Nebuchadnezzar");
  StartVerse = V(40, 1, 1);
  EXPECT_FALSE(RunSearchAndGather(WordSearchEngine));
  EXPECT_EQ(VerseListCount, 0);
  EndVerse = StartVerse - 1;  // a range that holds no verse
  EXPECT_FALSE(RunSearchAndGather(WordSearchEngine));
}

// Whether a search finds anything is settled by a scan of the counters 16 at a time
// from the range's start and then one by one through the shorter block at its end
// (of the whole text, Re 22:8-21). Hits there that make no match find nothing; a
// match on the range's last verse alone is found. Both ask for the last verse.
TEST(WordSearch, TheShortBlockAtTheRangesEndIsScannedToItsLastVerse) {
  const struct {
    const char* text;
    int mode;
    int start, end;
    bool found;
  } rows[] = {
      {"amen zzyzx", BooleanAll, FirstVerse, LastVerse, false},   // amen in Re 22:20, 22:21
      {"grace amen", BooleanAll, V(66, 22, 8), LastVerse, true},  // Re 22:21 only
      {"grace amen", BooleanAll, V(66, 22, 8), LastVerse - 1, false},
      {"grace amen", BooleanAll, V(66, 22, 21), LastVerse, true},
      {"amen zzyzx", BooleanOne, V(66, 22, 21), LastVerse, true},
      {"amen zzyzx", BooleanAll, V(66, 22, 21), LastVerse, false},
  };
  for (const auto& row : rows) {
    ResetSearchState();
    SetSearchText(row.text);
    BooleanType = row.mode;
    StartVerse = row.start;
    EndVerse = row.end;
    std::string what = std::string(row.text) + " mode " + std::to_string(row.mode) + " range " +
                       std::to_string(row.start) + ".." + std::to_string(row.end);
    EXPECT_EQ(RunSearchAndGather(WordSearchEngine), row.found) << what;
    EXPECT_EQ(VerseListCount > 0, row.found) << what;
    EXPECT_EQ(std::vector<int>(VerseList, VerseList + VerseListCount),
              OracleWordSearch(row.text, row.mode, false, false))
        << what;
  }
}

// A damaged range is walked as its two ends brought inside the verse indexes: an end
// below the first verse no longer clears memory before the counters, a start near
// the integer limit no longer overflows the count scan.
TEST(WordSearch, RangeEndsOutsideTheVersesAreClampedOnBothSides) {
  const struct {
    int start, end;
    int clampedStart, clampedEnd;
  } rows[] = {
      {0, -2, 0, 0},
      {INT_MIN, INT_MIN, 0, 0},
      {INT_MAX - 3, INT_MAX, LastVerse, LastVerse},
      {31000, INT_MAX, 31000, LastVerse},
      {-7, 40, 0, 40},
      {INT_MAX, -2, LastVerse, 0},  // backwards: empty
  };
  for (SearchEngine engine : {WordSearchEngine, PhraseSearchEngine}) {
    for (const auto& row : rows) {
      const char* text = engine == WordSearchEngine ? "the" : "and the";
      ResetSearchState();
      SetSearchText(text);
      StartVerse = row.clampedStart;
      EndVerse = row.clampedEnd;
      RunSearchAndGather(engine);
      std::vector<int> expected(VerseList, VerseList + VerseListCount);
      StartVerse = row.start;
      EndVerse = row.end;
      RunSearchAndGather(engine);
      EXPECT_EQ(std::vector<int>(VerseList, VerseList + VerseListCount), expected)
          << "engine " << engine << " range " << row.start << ".." << row.end;
    }
  }
}

// The whole-word test of case-sensitive lookups looks at the first occurrence
// only: a verse whose first "Egypt" opens "Egyptians" is not found, even with
// "Egypt" standing alone later. "LORD" before "Lord" is no byte-exact occurrence.
TEST(WordSearch, CaseSensitiveLookupJudgesTheFirstOccurrence) {
  for (const char* word : {"Egypt", "I", "The", "Lord"}) {
    std::vector<int> found = Search(word, BooleanAll, 1);
    std::string w = word;
    int skipped = 0;
    int shadowed = 0;
    for (int v = FirstVerse; v <= LastVerse; ++v) {
      std::string text = VerseText(v);
      size_t first = text.find(w);
      if (first == std::string::npos) continue;
      bool opensLonger = IsLetter(static_cast<unsigned char>(text[first + w.size()])) ||
                         (first > 0 && IsLetter(static_cast<unsigned char>(text[first - 1])));
      if (opensLonger && HasWholeOccurrence(text, w)) {
        EXPECT_FALSE(Contains(found, v)) << word << " " << v;
        ++skipped;
      }
      if (!opensLonger && text.find("LORD") < first) {
        EXPECT_TRUE(Contains(found, v)) << word << " " << v;
        ++shadowed;
      }
    }
    if (w == "Egypt") {
      EXPECT_GT(skipped, 0);
    }
    if (w == "Lord") {
      EXPECT_GT(shadowed, 0);
    }
  }
}

TEST(WordSearch, SubstringLookupCountsEveryListWordBeforeTheRecount) {
  ResetSearchState();
  std::memset(VerseHitCounts, 0, sizeof VerseHitCounts);
  EXPECT_GE(LookupWord("love", false, true), 0);
  int both = NoVerse;
  for (int v = FirstVerse; v <= LastVerse && both == NoVerse; ++v) {
    std::vector<std::string> words = OracleWords(VerseText(v));
    bool love = false, loved = false;
    for (const std::string& w : words) love |= w == "love", loved |= w == "loved";
    if (love && loved) both = v;
  }
  ASSERT_NE(both, NoVerse);
  EXPECT_GE(VerseHitCounts[both], 2);
  // Mode only one keeps it: the recount brings it back to 1.
  EXPECT_TRUE(Contains(Search("love", BooleanOne, 0, 1), both));
}

TEST(WordSearch, LookupOfWordsTheListCannotHold) {
  std::memset(VerseHitCounts, 0, sizeof VerseHitCounts);
  const char* longWord = "abcdefghijklmnopqrstuvwxyzabcdefghij";
  EXPECT_EQ(LookupWord(longWord, false, false), -1);
  EXPECT_EQ(LookupWord(longWord, true, true), -1);
  EXPECT_EQ(LookupWord("zzyzx", false, false), -1);
  EXPECT_EQ(LookupWord("'", false, false), -1);
  for (int v = FirstVerse; v <= LastVerse; ++v) ASSERT_EQ(VerseHitCounts[v], 0) << v;
  EXPECT_EQ(LookupWord("LORD", false, false), LookupWord("lord", true, false));
}

// A search over the whole range can fill every slot of VerseList.
TEST(WordSearch, GatheringEveryVerseFillsTheWholeList) {
  ResetSearchState();
  SetSearchText("");
  EXPECT_TRUE(RunWordSearch());  // no words: every count equals SearchWordCount 0
  GatherResults();
  EXPECT_EQ(VerseListCount, VerseCount);
  EXPECT_EQ(VerseList[VerseCount - 1], LastVerse);
  EXPECT_EQ(VerseList[VerseCount], NoVerse);
  EXPECT_EQ(ReferenceListCount, VerseCount);
  EXPECT_STREQ(ReferenceList[VerseCount - 1], "Revelation 22:21");
}

}  // namespace
