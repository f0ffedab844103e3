// The phrase search against a plain scan of the text, and its known verses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "loaded_data.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search_oracle.h"
#include "text/verse_records.h"

namespace {

// Runs one phrase search and returns a copy of its verses, so that results of several calls can be
// compared although they share one VerseList. The other globals, such as OccurrenceCount and
// PhraseMarking, keep the values of the latest call.
std::vector<int> Phrase(const char* text, int caseSensitive = 0) {
  ResetSearchState();
  SetSearchText(text);
  CaseSensitive = caseSensitive;
  RunSearchAndGather(PhraseSearchEngine);
  return std::vector<int>(VerseList, VerseList + VerseListCount);
}

bool Contains(const std::vector<int>& list, int v) {
  for (int x : list) {
    if (x == v) return true;
  }
  return false;
}

TEST(PhraseSearch, MatchesAPlainScanOfTheText) {
  const struct {
    const char* text;
    int caseSensitive;
  } cases[] = {
      {"in the beginning", 0},  {"the lord and", 0},   {"The Lord", 0},
      {"the LORD", 1},          {"holy holy holy", 0}, {"O LORD my God", 1},
      {"earth heaven", 0},      {"lord's house", 0},   {"faith", 0},
      {"he that hath ears", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Phrase(c.text, c.caseSensitive), OraclePhraseSearch(c.text, c.caseSensitive != 0))
        << c.text << " case " << c.caseSensitive;
  }
}

TEST(PhraseSearch, KnownVersesAndMarking) {
  std::vector<int> beginning = Phrase("in the beginning");
  ASSERT_FALSE(beginning.empty());
  EXPECT_EQ(beginning[0], FindVerse(1, 1, 1));
  EXPECT_TRUE(Contains(beginning, FindVerse(43, 1, 1)));
  // These checks read the globals that the first search left, so they must stay ahead of the next
  // Phrase call, which overwrites them.
  EXPECT_TRUE(PhraseMarking);
  EXPECT_STREQ(PhraseText, "in the beginning");
  EXPECT_EQ(OccurrenceCount, VerseListCount) << "each verse holds the phrase once";
  EXPECT_STREQ(ReferenceList[0], "Genesis 1:1");
  // Both words are in Genesis 1:1, never next to each other.
  EXPECT_FALSE(Contains(Phrase("earth heaven"), FindVerse(1, 1, 1)));
  EXPECT_EQ(Phrase("The Lord"), Phrase("the LORD"));
  std::vector<int> exact = Phrase("the LORD", 1);
  std::vector<int> folded = Phrase("the lord");
  // Matching case can only drop verses: "the Lord" is found by the folded search but not by the
  // exact one, so the exact list is shorter and lies wholly within the other.
  EXPECT_LT(exact.size(), folded.size());
  for (int v : exact) EXPECT_TRUE(Contains(folded, v));
}

TEST(PhraseSearch, OneWordIsGatheredAndMarkedAsAWordSearch) {
  std::vector<int> faith = Phrase("faith");
  EXPECT_FALSE(PhraseMarking);
  // Saved here because the word search below writes its own count to the same global.
  int occurrences = OccurrenceCount;
  ResetSearchState();
  SetSearchText("faith");
  RunSearchAndGather(WordSearchEngine);
  EXPECT_EQ(faith, std::vector<int>(VerseList, VerseList + VerseListCount));
  EXPECT_EQ(occurrences, OccurrenceCount);
}

TEST(PhraseSearch, TextWithoutWordsFindsNothing) {
  // Digits and punctuation form no search word, so "3:16" gives a word count of 0 just as empty
  // text does, and the end mark stands in the first slot.
  for (const char* text : {"", "!!", "3:16", "--- ..."}) {
    EXPECT_TRUE(Phrase(text).empty()) << text;
    EXPECT_EQ(VerseList[0], NoVerse);
    EXPECT_EQ(SearchWordCount, 0);
  }
}

// 100 one-letter words fill the 199 characters of SearchText; the phrase built
// from them must still fit its own 200 bytes.
TEST(PhraseSearch, LongestSearchTextKeepsPhraseTextInside) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += i ? " a" : "a";
  // 100 letters and the 99 spaces between them make 199 characters, which leaves one of the 200
  // bytes for the terminating null.
  ASSERT_EQ(text.size(), 199u);
  Phrase(text.c_str());
  EXPECT_EQ(SearchWordCount, 100);
  EXPECT_EQ(std::strlen(PhraseText), 199u);
  EXPECT_EQ(std::string(PhraseText), text);
}

}  // namespace
