// The passage layout walk with fixed metrics over a small fake text: what painting
// draws where, the labels, headings, italics and wrapping, the last visible verse,
// hit testing and the page-up search.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fake_text.h"
#include "fixed_surface.h"
#include "strongs/strongs_number.h"
#include "support/golden.h"
#include "support/temp_folder.h"
#include "text/data_files.h"
#include "text/verse_text.h"
#include "views/passage_layout.h"

namespace {

const std::vector<FakeVerse> Genesis = {
    {1, 1, 1, "\xB6In the beginning."}, {1, 1, 2, "And the earth."},
    {1, 1, 3, "\xB6God said, Let."},    {1, 2, 1, "Thus [were] finished."},
    {1, 2, 2, "Filler text."},
};

PassageWalk Page(WalkPass pass, int top, int width, int height, int paragraph, int italics = 0) {
  PassageWalk w;
  w.pass = pass;
  w.topVerse = top;
  w.width = width;
  w.height = height;
  w.paragraphFormat = paragraph;
  w.italics = italics;
  return w;
}

std::string FirstLines(const std::string& dump, int n) {
  std::istringstream in(dump);
  std::string line, out;
  for (int i = 0; i < n && std::getline(in, line); ++i) out += line + "\n";
  return out;
}

// Compares a painting walk's dump with tests/views/golden/NAME.txt.
::testing::AssertionResult MatchesDump(const std::string& name, const std::string& dump) {
  return testsupport::MatchesGolden("tests/views/golden/" + name + ".txt", dump);
}

TEST(PassageLayout, OneVersePerLineWithParagraphMarksAndHeading) {
  FakeText text(0, Genesis);
  FixedSurface s;
  PassageWalkResult r = WalkPassage(Page(WalkPass::Paint, 0, 1000, 150, 0), s);
  EXPECT_TRUE(MatchesDump("one_verse_per_line", s.dump));
  EXPECT_EQ(r.lastVisibleVerse, 4);
  EXPECT_EQ(r.lineHeight, FixedSurface::Line);
}

TEST(PassageLayout, ParagraphFormatIndentsParagraphsAndWraps) {
  FakeText text(0, Genesis);
  FixedSurface s;
  PassageWalkResult r = WalkPassage(Page(WalkPass::Paint, 0, 500, 100, 1), s);
  EXPECT_TRUE(MatchesDump("paragraph_format", s.dump));
  EXPECT_EQ(r.lastVisibleVerse, 5);
}

TEST(PassageLayout, LaterTopVerseGetsFullLabelAndNoHeading) {
  FakeText text(0, Genesis);
  FixedSurface s;
  WalkPassage(Page(WalkPass::Paint, 3, 1000, 20, 0), s);
  EXPECT_EQ(FirstLines(s.dump, 2), "B 1,0 ' Ge 2:1 '\nR 97,0 'Thus '\n");
  s.dump.clear();
  WalkPassage(Page(WalkPass::Paint, 2, 1000, 20, 1), s);
  EXPECT_EQ(FirstLines(s.dump, 2), "B 1,0 '    Ge 1:3 '\nR 133,0 'God '\n");
}

TEST(PassageLayout, NoteMarkInLabels) {
  FakeText text(0, Genesis);
  char label[48];
  struct Row {
    int verse;
    bool top;
    int paragraph;
    bool note;
    const char* label;
    bool consumesMark;
  };
  const Row rows[] = {
      {0, true, 1, false, "    Ge 1:1 ", true}, {0, true, 1, true, "    *Ge 1:1 ", true},
      {2, false, 1, false, "    3 ", true},     {2, false, 1, true, "    *3 ", true},
      {1, true, 1, false, "Ge 1:2 ", false},    {1, true, 1, true, "*Ge 1:2 ", false},
      {1, false, 1, false, "2 ", false},        {1, false, 1, true, "*2 ", false},
      {0, true, 0, false, " Ge 1:1 ", false},   {0, true, 0, true, " *Ge 1:1 ", false},
      {2, false, 0, false, " 3 ", false},       {2, false, 0, true, " *3 ", false},
  };
  for (const Row& row : rows) {
    bool consumed = FormatVerseLabel(row.verse, row.top, row.paragraph, row.note, label, 48);
    EXPECT_STREQ(label, row.label) << row.verse << " top " << row.top;
    EXPECT_EQ(consumed, row.consumesMark) << row.label;
  }
  FixedSurface s;
  PassageWalk page = Page(WalkPass::Paint, 0, 1000, 40, 0);
  page.hasNote = [](int v) { return v == 1; };
  WalkPassage(page, s);
  EXPECT_NE(s.dump.find("B 1,20 ' *2 '\n"), std::string::npos) << s.dump;
}

TEST(PassageLayout, ItalicsInTheThreeModes) {
  FakeText text(0, {{1, 1, 1, "[word], more [thou]"}, {1, 1, 2, "Next one."}});
  for (int italics : {0, 1, 2}) {
    FixedSurface s;
    WalkPassage(Page(WalkPass::Paint, 0, 1000, 20, 1, italics), s);
    EXPECT_TRUE(MatchesDump("italics_mode_" + std::to_string(italics), s.dump));
  }
}

TEST(PassageLayout, SelectionColoursFollowWordIndexesAcrossItalicPieces) {
  FakeText text(0, {{1, 1, 1, "[word], more [thou]"}, {1, 1, 2, "Next one."}});
  struct Row {
    const char* name;
    TextPosition start, end;
  };
  const Row rows[] = {
      {"one_word", {0, 1}, {0, 1}},
      {"label_to_more", {0, 0}, {0, 2}},
      {"across_verses", {0, 3}, {1, 0}},
      // Ends on "[word],", drawn in two pieces: the space after it, its rest, is
      // still selected, "more" no longer.
      {"label_to_split_word", {0, 0}, {0, 1}},
  };
  for (const Row& row : rows) {
    FixedSurface s;
    PassageWalk page = Page(WalkPass::Paint, 0, 1000, 20, 1, 0);
    page.showSelection = true;
    page.selStart = row.start;
    page.selEnd = row.end;
    WalkPassage(page, s);
    EXPECT_TRUE(MatchesDump(std::string("selection_") + row.name, s.dump));
  }
  // A selection that began above the top verse shows the top label selected.
  FixedSurface s;
  PassageWalk page = Page(WalkPass::Paint, 1, 1000, 20, 1, 0);
  page.showSelection = true;
  page.selStart = {0, 2};
  page.selEnd = {1, 1};
  WalkPassage(page, s);
  EXPECT_TRUE(MatchesDump("selection_from_above_the_top", s.dump));
}

TEST(PassageLayout, NarrowWindowPutsEachWordOnItsOwnLine) {
  FakeText text(0, Genesis);
  FixedSurface s;
  PassageWalkResult r = WalkPassage(Page(WalkPass::Paint, 0, 30, 130, 0), s);
  // The label after the line feed does not fit either and moves down once more.
  EXPECT_TRUE(MatchesDump("narrow_window", s.dump));
  EXPECT_EQ(r.lastVisibleVerse, 1);
}

// A word or a label that would end exactly at the window's right edge goes to the
// next line; one pixel more and it stays. "beginning. " ends at 265, the label "2 "
// after it at 289.
TEST(PassageLayout, AWordOrLabelThatExactlyFillsTheLineWraps) {
  FakeText text(0, {{1, 1, 1, "In the beginning."}, {1, 1, 2, "And."}});
  const struct {
    int width;
    const char* run;
  } rows[] = {
      {265, "R 1,20 'beginning. '\n"},
      {266, "R 155,0 'beginning. '\n"},
      {289, "B 1,20 '2 '\n"},
      {290, "B 265,0 '2 '\n"},
  };
  for (const auto& row : rows) {
    FixedSurface s;
    WalkPassage(Page(WalkPass::Paint, 0, row.width, 100, 1), s);
    EXPECT_NE(s.dump.find(row.run), std::string::npos) << "width " << row.width << ":\n" << s.dump;
  }
}

TEST(PassageLayout, LastVerseAloneStopsAtTheEndOfTheText) {
  FakeText text(31100, {{66, 22, 20, "He which testifieth."}, {66, 22, 21, "The grace be."}});
  FixedSurface s;
  PassageWalkResult r = WalkPassage(Page(WalkPass::Paint, LastVerse, 1000, 400, 0), s);
  EXPECT_TRUE(MatchesDump("last_verse_alone", s.dump));
  EXPECT_EQ(r.lastVisibleVerse, LastVerse);
  r = WalkPassage(Page(WalkPass::Measure, 31100, 1000, 400, 0), s);
  EXPECT_EQ(r.lastVisibleVerse, LastVerse);
}

TEST(PassageLayout, MeasuringAgreesWithPainting) {
  FakeText text(0, Genesis);
  for (int width : {30, 120, 500, 1000}) {
    for (int height : {10, 60, 150, 400}) {
      for (int paragraph : {0, 1}) {
        FixedSurface s;
        int painted =
            WalkPassage(Page(WalkPass::Paint, 0, width, height, paragraph, 1), s).lastVisibleVerse;
        int measured = WalkPassage(Page(WalkPass::Measure, 0, width, height, paragraph, 1), s)
                           .lastVisibleVerse;
        EXPECT_EQ(painted, measured) << width << "x" << height << " paragraph " << paragraph;
      }
    }
  }
}

TEST(PassageLayout, HitTesting) {
  FakeText text(0, Genesis);
  struct Row {
    int paragraph, width, x, y;
    TextPosition expected;  // verse -1: no position
  };
  const Row rows[] = {
      {0, 1000, 5, 5, {0, 0}},      // the top label
      {0, 1000, 97, 5, {0, 0}},     // its right end
      {0, 1000, 100, 5, {0, 1}},    // the paragraph mark word
      {0, 1000, 150, 5, {0, 3}},    // "the"
      {0, 1000, 600, 5, {0, 4}},    // right of the verse's end
      {0, 1000, 10, 25, {1, 0}},    // a later label
      {0, 1000, 10, 90, {3, 0}},    // the heading belongs to the next label
      {0, 1000, 100, 125, {3, 2}},  // the bracketed word
      {0, 1000, 10, 395, {16, 0}},  // the last line
      {0, 1000, 10, 500, {-1, 0}},  // below the client area
      {1, 500, 320, 5, {1, 0}},     // a label within the line
      {1, 500, 450, 5, {1, 3}},     // "earth."
      {1, 500, 495, 5, {2, 0}},     // right of a paragraph's end
      {1, 500, 480, 85, {5, 1}},    // right of the last word before a wrap
      {1, 500, 30, 105, {5, 2}},    // the wrapped word
  };
  for (const Row& row : rows) {
    FixedSurface s;
    PassageWalk page = Page(WalkPass::HitTest, 0, row.width, 400, row.paragraph);
    page.pointX = row.x;
    page.pointY = row.y;
    PassageWalkResult r = WalkPassage(page, s);
    EXPECT_EQ(r.hit, row.expected.verse >= 0) << row.x << "," << row.y;
    if (r.hit) {
      EXPECT_EQ(r.position.verse, row.expected.verse) << row.x << "," << row.y;
      EXPECT_EQ(r.position.word, row.expected.word) << row.x << "," << row.y;
    }
    EXPECT_TRUE(s.dump.empty());
  }
}

TEST(PassageLayout, TextEndingWithoutZeroByteIsNotOverrun) {
  FakeText text(0, Genesis);
  const char* base = TextBase;
  size_t size = TextSize;
  TextSize = 5;  // the mapped text ends inside the first verse
  FixedSurface s;
  PassageWalkResult r = WalkPassage(Page(WalkPass::Paint, 0, 1000, 60, 0), s);
  EXPECT_EQ(FirstLines(s.dump, 3), "B 1,0 ' Ge 1:1 '\nR 97,0 '\xB6 '\nR 117,0 'In '\n");
  EXPECT_GE(r.lastVisibleVerse, 1);
  TextBase = base;
  TextSize = size;
}

int PageUp(int top, int width, int height) {
  FixedSurface s;
  PassageWalk page = Page(WalkPass::Measure, top, width, height, 0);
  int last = WalkPassage(page, s).lastVisibleVerse;
  int newLast = -1;
  return FindPageUpTop(top, last, page, s, &newLast);
}

TEST(PassageLayout, PageUpFindsTheTopWhosePageEndsAtTheOldTop) {
  // Verse 1 alone fills a 200 by 60 window (three lines of ten words).
  FakeText text(0, {{1, 1, 1, "One two."},
                    {1, 1, 2, "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk"},
                    {1, 1, 3, "Three."}});
  FixedSurface s;
  int last = WalkPassage(Page(WalkPass::Measure, 1, 200, 60, 0), s).lastVisibleVerse;
  EXPECT_EQ(last, 2);  // page down moves on to verse 2
  EXPECT_EQ(PageUp(2, 200, 60), 1);
  EXPECT_EQ(PageUp(0, 200, 60), 0);
  // One verse per line, three lines a page: from verse 10, verses 8 to 10 end at 10.
  EXPECT_EQ(PageUp(10, 1000, 60), 8);
}

// The page-up search stops its measuring walks once a page reaches past the old
// top; it must still choose what the search gives with whole-page walks, for every
// old top, in both formats and in windows of several sizes.
// Checks FindPageUpTop from the page of old against the search's own steps with
// whole-page walks: the same new top and the same last visible verse.
void ExpectPageUpAsWholePages(const PassageWalk& page, int old, FixedSurface& s) {
  auto whole = [&](int top) {
    PassageWalk p = page;
    p.topVerse = top;
    return WalkPassage(p, s).lastVisibleVerse;
  };
  int lastVisible = whole(old), top = old, last = lastVisible;
  while (top > 0 && old < last) last = whole(--top);
  int best = top, bestLast = last;
  while (top >= 0 && last == old) {
    best = top;
    bestLast = last;
    if (--top >= 0) last = whole(top);
  }
  if (best == old) bestLast = lastVisible;
  int gotLast = -1;
  int got = FindPageUpTop(old, lastVisible, page, s, &gotLast);
  EXPECT_EQ(got, std::max(best, 0)) << "old top " << old << " format " << page.paragraphFormat;
  EXPECT_EQ(gotLast, bestLast) << "old top " << old << " format " << page.paragraphFormat;
}

TEST(PassageLayout, PageUpWithShortenedWalksMatchesWholePageWalks) {
  std::vector<FakeVerse> verses;
  const char* texts[] = {"One.", "Two words here.",
                         "\xB6"
                         "A longer verse of eleven words in all of it.",
                         "Short.", "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll"};
  for (int i = 0; i < 40; ++i) verses.push_back({1, 1 + i / 12, 1 + i % 12, texts[(i * 7) % 5]});
  FakeText text(0, verses);
  FixedSurface s;
  const int sizes[][2] = {{200, 60}, {300, 100}, {120, 200}, {1000, 40}};
  for (int paragraph : {0, 1}) {
    for (const auto& size : sizes) {
      for (int old = 0; old < 40; ++old)
        ExpectPageUpAsWholePages(Page(WalkPass::Measure, old, size[0], size[1], paragraph), old, s);
    }
  }
}

// Two verses with Strong's numbers: a span of two words, a span in an italic piece,
// and one in the italic word that ends before a comma, drawn in two pieces.
const std::vector<FakeVerse> Numbered = {
    {43, 3, 16, "God so loved the world, that he gave [his] only Son."},
    {43, 3, 17, "Thus [it was], and all."},
};

// The spans of the verses above, found by their words (the first place they occur).
SpanRun NumberedSpans(int verse) {
  static std::vector<SpanRecord> spans[2];
  const struct {
    int verse;
    const char* words;
    const char* number;
  } rows[] = {
      {0, "God", "G2316"}, {0, "loved", "G25"}, {0, "the world", "G2889"}, {0, "he gave", "G1325"},
      {0, "his", "G846"},  {0, "Son", "G5207"}, {1, "it was", "H1961"},    {1, "all", "H3605"},
  };
  if (spans[0].empty()) {
    for (const auto& row : rows) {
      const std::string text = Numbered[row.verse].text;
      const auto at = static_cast<uint16_t>(text.find(row.words));
      const auto end = static_cast<uint16_t>(at + std::string(row.words).size());
      spans[row.verse].push_back({at, end, ParseStrongsNumber(row.number), 0});
    }
  }
  if (verse < 0 || verse > 1) return {nullptr, 0};
  return {spans[verse].data(), static_cast<uint32_t>(spans[verse].size())};
}

PassageWalk NumberedPage(WalkPass pass, int width, int height, int italics = 0) {
  PassageWalk w = Page(pass, 0, width, height, 1, italics);
  w.verseSpans = NumberedSpans;
  return w;
}

// Each number follows its span's last word, before the punctuation, in the numbers'
// font, within the word: in a narrow window a word and its number wrap together.
TEST(PassageLayout, StrongsNumbersFollowTheirSpans) {
  FakeText text(0, Numbered);
  const struct {
    const char* name;
    int width;
  } rows[] = {{"strongs_numbers", 1000}, {"strongs_numbers_narrow", 190}};
  for (const auto& row : rows) {
    FixedSurface s;
    WalkPassage(NumberedPage(WalkPass::Paint, row.width, 100), s);
    EXPECT_TRUE(MatchesDump(row.name, FirstLines(s.dump, 40))) << row.name;
  }
  // With brackets shown, the number stands inside the closing bracket.
  FixedSurface s;
  WalkPassage(NumberedPage(WalkPass::Paint, 1000, 20, 1), s);
  EXPECT_NE(s.dump.find("R 611,0 '[his'\nN 651,0 ' G846'\nR 681,0 '] '"), std::string::npos)
      << s.dump;
}

// The numbers widen their words alike in the three passes: the pages end alike,
// and a point on a number hits the word it follows; word indexes stay those of
// the text.
TEST(PassageLayout, StrongsNumbersBelongToTheirWords) {
  FakeText text(0, Numbered);
  for (int width : {120, 190, 400, 1000}) {
    for (int height : {20, 60, 100}) {
      FixedSurface s;
      int painted =
          WalkPassage(NumberedPage(WalkPass::Paint, width, height, 1), s).lastVisibleVerse;
      int measured =
          WalkPassage(NumberedPage(WalkPass::Measure, width, height, 1), s).lastVisibleVerse;
      EXPECT_EQ(painted, measured) << width << "x" << height;
    }
  }
  const struct {
    int x;
    TextPosition expected;
  } rows[] = {
      {115, {0, 1}},  // "God"
      {150, {0, 1}},  // its number
      {190, {0, 2}},  // "so"
      {400, {0, 5}},  // the number of "the world", on "world,"
      {440, {0, 5}},  // the comma after it
  };
  for (const auto& row : rows) {
    FixedSurface s;
    PassageWalk page = NumberedPage(WalkPass::HitTest, 1000, 100);
    page.pointX = row.x;
    page.pointY = 5;
    PassageWalkResult r = WalkPassage(page, s);
    ASSERT_TRUE(r.hit) << row.x;
    EXPECT_EQ(r.position.word, row.expected.word) << row.x;
  }
  // The letters' box of "God " (under a hover tip) takes in its number, not the space.
  FixedSurface s;
  PassageWalk page = NumberedPage(WalkPass::HitTest, 1000, 100);
  page.pointX = 150;
  page.pointY = 5;
  PassageWalkResult r = WalkPassage(page, s);
  EXPECT_TRUE(r.onLetters);
  EXPECT_EQ(r.lettersLeft, 109);
  EXPECT_EQ(r.lettersRight, 175);
}

TEST(PassageLayout, PageUpOverTheRealTextMatchesWholePageWalks) {
  bool strongs = false;
  {
    testsupport::ChangeFolder in(QUILL_TEST_DATA);
    if (!LoadDataFiles(nullptr)) GTEST_SKIP() << "the build's data files are not there";
    strongs = LoadStrongsData();
  }
  FixedSurface s;
  const int sizes[][2] = {{640, 400}, {1900, 980}};
  // With the Strong's numbers too, which widen the words but keep each verse that
  // begins a line laid out alike whatever the top.
  for (SpanRun (*spans)(int) : {static_cast<SpanRun (*)(int)>(nullptr), VerseSpans}) {
    if (spans && !strongs) continue;
    for (int paragraph : {0, 1}) {
      for (const auto& size : sizes) {
        for (int old = 0; old < VerseCount; old += 1999) {
          PassageWalk page = Page(WalkPass::Measure, old, size[0], size[1], paragraph);
          page.verseSpans = spans;
          ExpectPageUpAsWholePages(page, old, s);
        }
      }
    }
  }
  EXPECT_TRUE(strongs) << "the build's Strong's files are not there";
  ReleaseStrongsData();
  ReleaseDataFiles();
}

}  // namespace
