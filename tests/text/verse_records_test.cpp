// FindVerse and the chapter and book walks over the real verse records.
#include "text/verse_records.h"

#include <gtest/gtest.h>

#include "real_data.h"

namespace {

using realdata::Where;

class VerseRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!realdata::Load()) GTEST_SKIP() << "the build's data files are not there";
  }
};

// Clamping works from the chapter down. A chapter below 1 gives the first verse of the book
// whatever verse was asked (1, 0, 5 is Ge 1:1), and one past the end gives the last verse of the
// book (1, 51, 5 is Ge 50:26). Only within a real chapter is the verse itself clamped, so 1, 1, 99
// is Ge 1:31. A book outside 1 to 66 is refused instead. The rows with 256 added catch numbers cut
// to a byte: book 257 must not pass for Genesis, nor chapter 258 for chapter 2.
TEST_F(VerseRecordsTest, FindVerseClampsChapterAndVerse) {
  struct Row {
    int book, chapter, verse;
    const char* expected;
  } rows[] = {
      {1, 1, 1, "Ge 1:1"},
      {66, 22, 21, "Re 22:21"},
      {1, 0, 0, "Ge 1:1"},
      {1, -5, 3, "Ge 1:1"},
      {1, 0, 5, "Ge 1:1"},
      {1, 3, 0, "Ge 3:1"},
      {1, 3, -7, "Ge 3:1"},
      {19, 119, ToTheEnd, "Ps 119:176"},
      {1, 51, 5, "Ge 50:26"},
      {66, ToTheEnd, ToTheEnd, "Re 22:21"},
      {1, 1, 99, "Ge 1:31"},
      {19, 200, 0, "Ps 150:6"},
      {2, 1, 1, "Ex 1:1"},
      {40, 1, 1, "Mt 1:1"},
      {65, 1, ToTheEnd, "Jude 1:25"},
      {0, 1, 1, "none"},
      {67, 1, 1, "none"},
      {-1, 1, 1, "none"},
      {256 + 1, 1, 1, "none"},
      {1, 256 + 2, 1, "Ge 50:26"},
      {19, 117, 2, "Ps 117:2"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Where(FindVerse(r.book, r.chapter, r.verse)), r.expected)
        << r.book << " " << r.chapter << ":" << r.verse;
  EXPECT_EQ(FindVerse(1, 1, 1), 0);
  EXPECT_EQ(FindVerse(66, 22, 21), 31101);
  EXPECT_EQ(FindVerse(1, 50, 26), 1532);
}

// Previous means the chapter or book before the current one, even from its middle: Ge 3:7 goes to
// Ge 2:1, not Ge 3:1. At the ends the walks stop differently: backward at Ge 1:1, forward at the
// last verse, Re 22:21, not at the start of its chapter.
TEST_F(VerseRecordsTest, WalksToChapterAndBookStarts) {
  struct Row {
    int (*walk)(int);
    const char* name;
    int book, chapter, verse;
    const char* expected;
  } rows[] = {
      {PreviousChapterStart, "previous chapter", 1, 1, 5, "Ge 1:1"},
      {PreviousChapterStart, "previous chapter", 1, 1, 1, "Ge 1:1"},
      {PreviousChapterStart, "previous chapter", 2, 1, 1, "Ge 50:1"},
      {PreviousChapterStart, "previous chapter", 1, 3, 7, "Ge 2:1"},
      {PreviousChapterStart, "previous chapter", 66, 22, 21, "Re 21:1"},
      {NextChapterStart, "next chapter", 1, 1, 5, "Ge 2:1"},
      {NextChapterStart, "next chapter", 1, 50, 26, "Ex 1:1"},
      {NextChapterStart, "next chapter", 66, 22, 1, "Re 22:21"},
      {NextChapterStart, "next chapter", 66, 22, 21, "Re 22:21"},
      {PreviousBookStart, "previous book", 2, 3, 4, "Ge 1:1"},
      {PreviousBookStart, "previous book", 1, 12, 1, "Ge 1:1"},
      {PreviousBookStart, "previous book", 40, 1, 1, "Mal 1:1"},
      {NextBookStart, "next book", 1, 1, 1, "Ex 1:1"},
      {NextBookStart, "next book", 65, 1, 25, "Re 1:1"},
      {NextBookStart, "next book", 66, 1, 1, "Re 22:21"},
      {NextBookStart, "next book", 66, 22, 21, "Re 22:21"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Where(r.walk(FindVerse(r.book, r.chapter, r.verse))), r.expected)
        << r.name << " from " << Where(FindVerse(r.book, r.chapter, r.verse));
}

TEST_F(VerseRecordsTest, BookTablesAndTheSpareRecord) {
  // The record after the last verse reads as all zeros, and book 0 fits no verse because books
  // count from 1.
  EXPECT_EQ(VerseBook(VerseCount), 0);
  EXPECT_EQ(VerseChapter(VerseCount), 0);
  EXPECT_EQ(VerseNumber(VerseCount), 0);
  EXPECT_EQ(VerseTextOffset(VerseCount), 0u);
  EXPECT_STREQ(BookNames[9], "1 Samuel");
  EXPECT_STREQ(BookNames[22], "Song of Solomon");
  for (int b = 1; b <= BookCount; ++b) {
    EXPECT_EQ(std::string(BookAbbreviations[b]).find(' '), std::string::npos) << b;
    EXPECT_EQ(VerseBook(FindVerse(b, 1, 1)), b) << BookNames[b];
  }
  EXPECT_STREQ(BookAbbreviations[18], BookNames[18]);  // Job
  EXPECT_STREQ(BookAbbreviations[65], BookNames[65]);  // Jude
}

}  // namespace
