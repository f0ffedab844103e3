// The verse list's layout walk with fixed metrics over a small fake text: the pieces
// of a word with key words, italic runs and brackets, labels, the hanging indent, the
// end rule, hit testing, page up, and the copy of a selection.
#include "views/verse_list_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fake_text.h"
#include "platform/memory_blocks.h"
#include "search/search_state.h"
#include "views/verse_list_text.h"

namespace {

// Every byte 10 pixels wide in regular type, 12 in bold, 9 in italics, 11 in bold
// italics; lines 20 pixels tall. Records each run as one line.
class FixedListSurface : public VerseListSurface {
 public:
  static constexpr int Line = 20;
  int TextWidth(ListFont font, const char*, int length) override {
    static constexpr int widths[] = {10, 12, 9, 11};
    return length * widths[static_cast<int>(font)];
  }
  int LineHeight() override { return Line; }
  void DrawRun(ListFont font, ListInk ink, int x, int y, const char* text, int length) override {
    static const char* const fonts[] = {"R", "B", "I", "BI"};
    static const char* const inks[] = {"", "*", "!"};
    dump += std::string(fonts[static_cast<int>(font)]) + inks[static_cast<int>(ink)] + " " +
            std::to_string(x) + "," + std::to_string(y) + " '" +
            std::string(text, static_cast<size_t>(length)) + "'\n";
  }
  std::string dump;  // font (* selected, ! key word), x,y and text
};

const std::vector<FakeVerse> Verses = {
    {1, 1, 1, "He spake [unto them], saying."},  // 0
    {1, 1, 2, "Now faith, hope."},               // 1
    {1, 1, 3, "\xB6The [men] of them."},         // 2
    {1, 1, 4, "One two three four five six."},   // 3
};

class VerseListLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSearchState();
    std::snprintf(SearchText, sizeof SearchText, "%s", "them faith");
  }
  VerseListWalk Page(ListPass pass, int top, int width, int height, int italics = 0) {
    VerseListWalk w;
    w.pass = pass;
    w.list = list.data();
    w.count = static_cast<int>(list.size()) - 1;
    w.top = top;
    w.width = width;
    w.height = height;
    w.italics = italics;
    return w;
  }
  std::string Paint(int top, int width, int height, int italics = 0) {
    FixedListSurface s;
    WalkVerseList(Page(ListPass::Paint, top, width, height, italics), s);
    return s.dump;
  }
  FakeText text{0, Verses};
  std::vector<int> list = {0, 1, 2, 3, -1};
};

TEST_F(VerseListLayout, KeyWordClosingAnItalicRunIsBoldItalicAndTheCommaRegular) {
  EXPECT_EQ(Paint(0, 1000, 20),
            "B 1,0 'Ge 1:1 '\n"
            "R 85,0 'He '\n"
            "R 115,0 'spake '\n"
            "I 175,0 'unto '\n"
            "BI! 220,0 'them'\n"
            "R 264,0 ', '\n"
            "R 284,0 'saying. '\n");
}

TEST_F(VerseListLayout, KeyWordBeforeACommaAndTheParagraphMarkAsAWord) {
  std::string dump = Paint(1, 1000, 40);
  EXPECT_NE(dump.find("B! 125,0 'faith'\nR 185,0 ', '\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("B 1,20 'Ge 1:3 '\nR 85,20 '\xB6 '\nR 105,20 'The '\nI 145,20 'men'\n"
                      "R 172,20 ' '\n"),
            std::string::npos)
      << dump;
}

TEST_F(VerseListLayout, BracketsModeDrawsTheBracketsRegularAroundABoldKeyWord) {
  std::string dump = Paint(0, 1000, 20, 1);
  EXPECT_NE(dump.find("R 175,0 '['\nR 185,0 'unto '\nB! 235,0 'them'\nR 283,0 '], '\n"),
            std::string::npos)
      << dump;
  EXPECT_NE(Paint(0, 1000, 20, 2).find("R 175,0 'unto '\nB! 225,0 'them'\nR 273,0 ', '\n"),
            std::string::npos);
}

TEST_F(VerseListLayout, ContinuationLinesHangOneLineHeightInAndATrailingSpaceMayOverflow) {
  // "Ge 1:4 " ends at 85, "One two three " at 225; "four" ends at 265 without its
  // space, so a right edge of 266 keeps it on the line and one of 265 wraps it.
  std::string kept = Paint(3, 266, 100);
  EXPECT_NE(kept.find("R 225,0 'four '\nR 20,20 'five '\n"), std::string::npos) << kept;
  std::string wrapped = Paint(3, 265, 100);
  EXPECT_NE(wrapped.find("R 165,0 'three '\nR 20,20 'four '\n"), std::string::npos) << wrapped;
}

TEST_F(VerseListLayout, NoteMarkComesFromTheHook) {
  FixedListSurface s;
  VerseListWalk w = Page(ListPass::Paint, 1, 1000, 20);
  w.hasNote = [](int verse) { return verse == 1; };
  WalkVerseList(w, s);
  EXPECT_EQ(s.dump.substr(0, 18), "B 1,0 '*Ge 1:2 '\nR");
}

TEST_F(VerseListLayout, SelectionColoursFromItsStartToItsEndAcrossEntries) {
  FixedListSurface s;
  VerseListWalk w = Page(ListPass::Paint, 0, 1000, 60);
  w.showSelection = true;
  w.selStart = {0, 4};
  w.selEnd = {1, 0};
  WalkVerseList(w, s);
  EXPECT_NE(s.dump.find("I 175,0 'unto '\nBI* 220,0 'them'\nR* 264,0 ', '\nR* 284,0 'saying. '\n"
                        "B* 1,20 'Ge 1:2 '\nR 85,20 'Now '\n"),
            std::string::npos)
      << s.dump;
}

TEST_F(VerseListLayout, EndRuleKeepsPagingWithinTheList) {
  FixedListSurface s;
  // Entry 3 alone fills a page of one line: page down still moves on.
  EXPECT_EQ(WalkVerseList(Page(ListPass::Measure, 0, 1000, 20), s).lastVisibleItem, 1);
  EXPECT_EQ(WalkVerseList(Page(ListPass::Measure, 0, 1000, 50), s).lastVisibleItem, 2);
  // The last entry at the top: capped at the count - 1.
  EXPECT_EQ(WalkVerseList(Page(ListPass::Measure, 3, 1000, 400), s).lastVisibleItem, 3);
  list = {3, -1};
  EXPECT_EQ(WalkVerseList(Page(ListPass::Measure, 0, 100, 20), s).lastVisibleItem, 0);
}

TEST_F(VerseListLayout, HitTestRows) {
  struct Row {
    int x, y;
    bool hit;
    TextPosition at;
  };
  // Entry 3 at width 265: line 0 "Ge 1:4 One two three ", line 1 "four five six."
  const Row rows[] = {
      {0, 5, true, {0, 0}},     // on the label
      {90, 5, true, {0, 1}},    // "One"
      {250, 5, true, {0, 3}},   // right of "three": the word before the wrapping "four"
      {10, 25, true, {0, 4}},   // the indent before "four"
      {250, 25, true, {0, 6}},  // right of the entry's last word
      {5, 45, true, {1, 0}},    // the next entry's label
      {5, 95, false, {-1, 0}},  // below the page
  };
  list = {3, 1, -1};
  for (const Row& r : rows) {
    FixedListSurface s;
    VerseListWalk w = Page(ListPass::HitTest, 0, 265, 90);
    w.pointX = r.x;
    w.pointY = r.y;
    VerseListWalkResult got = WalkVerseList(w, s);
    EXPECT_EQ(got.hit, r.hit) << r.x << "," << r.y;
    EXPECT_EQ(got.position.verse, r.at.verse) << r.x << "," << r.y;
    EXPECT_EQ(got.position.word, r.at.word) << r.x << "," << r.y;
  }
}

TEST_F(VerseListLayout, PageUpFindsTheTopWhosePageEndsAtTheOldTop) {
  FixedListSurface s;
  // One line of each entry fits a page of 40: the page from 1 shows 1 and 2.
  int last = 0;
  EXPECT_EQ(FindListPageUpTop(2, 3, Page(ListPass::Measure, 2, 2000, 40), s, &last), 1);
  EXPECT_EQ(last, 2);
  EXPECT_EQ(FindListPageUpTop(0, 1, Page(ListPass::Measure, 0, 2000, 40), s, &last), 0);
  EXPECT_EQ(last, 1);
}

// The copy of a selection, shown with "|" for each line break.
std::string Copy(const std::vector<int>& list, TextPosition a, TextPosition b, bool brackets) {
  char* text = BuildListSelectionText(list.data(), static_cast<int>(list.size()), a, b, brackets);
  if (!text) return "(null)";
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (*p == '\r') continue;
    out += *p == '\n' ? '|' : *p;
  }
  plat::FreeBlock(text);
  return out;
}

TEST_F(VerseListLayout, SelectionCopyShapes) {
  std::vector<int> entries = {0, 1, 2, 3};
  struct Row {
    TextPosition a, b;
    bool brackets;
    const char* copy;
  };
  const Row rows[] = {
      {{0, 2}, {0, 3}, false, "spake unto "},
      {{0, 0}, {0, 0}, false, " Ge 1:1 "},
      {{0, 4}, {1, 0}, false, "them, saying. | Ge 1:2 "},
      {{1, 2}, {0, 4}, true, "them], saying. | Ge 1:2 Now faith, "},
      {{0, 5}, {2, 2}, true, "saying. | Ge 1:2 Now faith, hope.| Ge 1:3 \xB6 The "},
      {{1, 1}, {3, 1}, false, "Now faith, hope. | Ge 1:3 \xB6 The men of them.| Ge 1:4 One "},
      {{2, 3}, {2, 9}, false, "men of them. "},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Copy(entries, r.a, r.b, r.brackets), r.copy)
        << r.a.verse << "," << r.a.word << " - " << r.b.verse << "," << r.b.word;
  }
  EXPECT_EQ(Copy(entries, {2, 0}, {4, 0}, false), "(null)");
}

}  // namespace
