// What the real data files promise, checked from the loaded tables: the
// records, the texts and their markup, the word list, and a word index that
// agrees with a fresh count of the words of every verse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "real_data.h"
#include "text/verse_text.h"
#include "text/word_files.h"

namespace {

using realdata::Where;

// A skip in SetUp keeps the test body from running, so no body reads unfilled tables. Files that
// exist but fail to load end up here too, after Load's own expectation has failed the test.
class DataInvariants : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!realdata::Load()) GTEST_SKIP() << "the build's data files are not there";
  }
};

// Zero must not count as a word byte: the copying loop in CountWords has no other stop at the end
// of a text.
bool IsWordByte(unsigned char c) {
  return IsLetter(c) || c == '\'';
}

TEST_F(DataInvariants, RecordsCoverTheCanonicalText) {
  int largestChapter = 0;
  int largestVerse = 0;
  for (int v = 0; v < VerseCount; ++v) {
    largestChapter = std::max(largestChapter, VerseChapter(v));
    largestVerse = std::max(largestVerse, VerseNumber(v));
  }
  EXPECT_EQ(largestChapter, 150);
  EXPECT_EQ(largestVerse, 176);
  // "To the end" lies beyond every chapter and verse of the text.
  EXPECT_GT(ToTheEnd, largestChapter);
  EXPECT_GT(ToTheEnd, largestVerse);
  EXPECT_EQ(Where(FindVerse(19, 119, ToTheEnd)), "Ps 119:176");
  EXPECT_EQ(Where(FindVerse(64, 1, ToTheEnd)), "3Jo 1:14");
  EXPECT_EQ(Where(NextBookStart(0)), "Ex 1:1");
  EXPECT_EQ(NextBookStart(0), 1533);
}

TEST_F(DataInvariants, TextsFollowEachOtherAndKeepTheirMarkup) {
  for (int v = 0; v < VerseCount; ++v) {
    const unsigned char* text = reinterpret_cast<const unsigned char*>(VerseText(v));
    size_t length = std::strlen(VerseText(v));
    // The last verse has no successor, so the end of the text block stands in. The 1 added below
    // is the zero byte: a 12-byte text at offset 39 puts the next one at 52.
    uint32_t next = v < LastVerse ? VerseTextOffset(v + 1) : uint32_t(TextSize);
    ASSERT_EQ(VerseTextOffset(v) + length + 1, next) << Where(v);
    ASSERT_GT(length, 0u) << Where(v);
    ASSERT_LE(length, size_t(MaxVerseTextLength)) << Where(v);
    if (text[0] == ParagraphMark) {
      ASSERT_TRUE(IsLetter(text[1]) || text[1] == '[') << Where(v);
    }
    // The mark is skipped here because it is not ASCII itself; anywhere past the first byte it
    // fails the check below.
    for (size_t i = text[0] == ParagraphMark ? 1 : 0; i < length; ++i) {
      ASSERT_LT(text[i], 128) << Where(v) << " byte " << i;
      ASSERT_TRUE(text[i] >= ' ' && text[i] != '{' && text[i] != '}') << Where(v) << " " << i;
    }
  }
  EXPECT_FALSE(IsParagraphStart(0));
  EXPECT_TRUE(IsParagraphStart(FindVerse(1, 1, 6)));
}

TEST_F(DataInvariants, WordListIsSortedUniqueAndLowerCase) {
  ASSERT_GT(WordCount, 0);
  ASSERT_LE(WordCount, MaxWords);
  const char* word = WordListBase;
  // ASSERT_EQ on two char pointers compares addresses, so the lookup by number and the walk from
  // word to word must land on the same spot.
  for (int w = 0; w < WordCount; ++w, word = NextListWord(word)) {
    ASSERT_EQ(ListWord(w), word) << w;
    ASSERT_GT(std::strlen(word), 0u) << w;
    for (const char* c = word; *c; ++c) ASSERT_TRUE((*c >= 'a' && *c <= 'z') || *c == '\'') << word;
    if (w > 0) {
      // Strictly less rules out repeats as well as wrong order.
      ASSERT_LT(std::strcmp(ListWord(w - 1), word), 0) << word;
    }
  }
  EXPECT_EQ(word, WordListBase + WordListSize);
  EXPECT_EQ(WordRunStarts[WordCount], WordVerseEntries);
}

// The lower-cased words of every verse, each word with the verses it occurs in,
// in verse order and once each.
std::map<std::string, std::vector<int>> CountWords() {
  // std::map keeps its keys in byte order, the order strcmp demands of the word list, so the index
  // test can walk both in step.
  std::map<std::string, std::vector<int>> verses;
  for (int v = 0; v < VerseCount; ++v) {
    const char* at = VerseText(v);
    while (*at) {
      while (*at && !IsWordByte(static_cast<unsigned char>(*at))) ++at;
      std::string word;
      for (; IsWordByte(static_cast<unsigned char>(*at)); ++at)
        word += static_cast<char>(*at >= 'A' && *at <= 'Z' ? *at + 32 : *at);
      if (word.empty()) continue;
      std::vector<int>& list = verses[word];
      // Verses come in rising order, so a repeat within verse v can only be at the back.
      if (list.empty() || list.back() != v) list.push_back(v);
    }
  }
  return verses;
}

TEST_F(DataInvariants, WordIndexListsEveryVerseOfEveryWordOnce) {
  std::map<std::string, std::vector<int>> expected = CountWords();
  ASSERT_EQ(expected.size(), size_t(WordCount));
  int w = 0;
  for (const auto& [word, verses] : expected) {
    ASSERT_EQ(word, ListWord(w)) << w;
    std::vector<int> run(WordVerses + WordRunStarts[w], WordVerses + WordRunStarts[w + 1]);
    // Sorting ignores the order within a run but keeps repeats: 7, 3, 3 becomes 3, 3, 7 and
    // differs from the expected 3, 7.
    std::sort(run.begin(), run.end());
    ASSERT_EQ(run, verses) << word;
    ++w;
  }
}

}  // namespace
