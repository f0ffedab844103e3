// Rendering of ranges, verse list lines and reference lines in the copy/save format.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "../search/loaded_data.h"
#include "format_row.h"
#include "output/format_options.h"
#include "output/range_text.h"
#include "output/verse_list_text.h"
#include "output/verse_render.h"
#include "support/golden.h"
#include "text/verse_records.h"

namespace {

// Expected verse texts that the cases below join with labels, paragraph marks and line ends, so
// each comparison covers every byte of the output.
const std::string Gen1_1 = "In the beginning God created the heaven and the earth.";
// Holds the brackets as they appear when bracket display is on; tests with it off need the same
// words without the two signs.
const std::string Gen1_2 =
    "And the earth was without form, and void; and darkness [was] upon the face of the deep. "
    "And the Spirit of God moved upon the face of the waters.";
const std::string Gen1_3 = "And God said, Let there be light: and there was light.";
const std::string Gen1_6 =
    "And God said, Let there be a firmament in the midst of the waters, and let it divide the "
    "waters from the waters.";
const std::string Ex1_1Start = "Now these [are] the names";

// Joins pieces of text; keeps string concatenation out of GCC 12's -Wrestrict false alarm.
std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out.append(piece);
  return out;
}

// Verse indexes run on through the whole text, so adding 1 steps over chapter and book boundaries;
// the loops and ranges below depend on that.
int V(int book, int chapter, int verse) {
  return FindVerse(book, chapter, verse);
}

// Renders first..last as Copy Range does, into a block of the estimated size.
std::string Render(int first, int last) {
  std::vector<char> block(RangeTextEstimate(first, last));
  // Starts as true so that the check below proves the builder cleared it.
  bool incomplete = true;
  size_t length = BuildRangeText(first, last, block.data(), block.size(), &incomplete);
  EXPECT_FALSE(incomplete);
  // The text is taken by its returned length, since the block is larger than the text and its rest
  // must not be compared.
  return std::string(block.data(), length);
}

// In order: style of the first label, style of later labels, label before (0) or after (1) the
// verse, each verse on its own line, paragraph marks, brackets. The first style is 0 for book,
// chapter and verse, 1 for chapter and verse, 2 for none. The later style is 0 for full, 1 for
// only what changed, 2 for none. The last case below shows that styles out of range, 5 and 9,
// print no label.
constexpr Format Defaults = {0, 1, 0, 1, 1, 0};

TEST(RenderRange, LinesAndLabels) {
  const std::string gen1_2NoBrackets =
      "And the earth was without form, and void; and darkness was upon the face of the deep. "
      "And the Spirit of God moved upon the face of the waters.";
  const struct {
    Format format;
    int first, last;
    std::string expected;
  } cases[] = {
      {Defaults, V(1, 1, 6), V(1, 1, 6), Join({" Ge 1:6 \xB6 ", Gen1_6, "\r\n"})},
      {{0, 1, 0, 1, 0, 0}, V(1, 1, 6), V(1, 1, 6), Join({" Ge 1:6 ", Gen1_6, "\r\n"})},
      {{2, 1, 0, 1, 0, 0}, V(1, 1, 6), V(1, 1, 6), Join({" ", Gen1_6, "\r\n"})},
      {{1, 1, 0, 1, 1, 0}, V(1, 1, 1), V(1, 1, 1), Join({" 1:1 ", Gen1_1, "\r\n"})},
      {{0, 1, 1, 0, 1, 0},
       V(1, 1, 1),
       V(1, 1, 3),
       Join({" ", Gen1_1, " Ge 1:1 ", gen1_2NoBrackets, " 2 ", Gen1_3, " 3"})},
      {{2, 2, 0, 0, 1, 0},
       V(1, 1, 1),
       V(1, 1, 3),
       Join({" ", Gen1_1, " ", gen1_2NoBrackets, " ", Gen1_3})},
      {{0, 0, 0, 1, 1, 1},
       V(1, 1, 1),
       V(1, 1, 2),
       Join({" Ge 1:1 ", Gen1_1, "\r\n Ge 1:2 ", Gen1_2, "\r\n"})},
      {{0, 1, 1, 1, 1, 0}, V(1, 1, 6), V(1, 1, 6), Join({" \xB6 ", Gen1_6, " Ge 1:6\r\n"})},
      {{5, 9, 0, 0, 0, 0}, V(1, 1, 1), V(1, 1, 2), Join({" ", Gen1_1, " ", gen1_2NoBrackets})},
  };
  for (const auto& c : cases) {
    // The options are shared state that the builder reads for itself, so they must be set before
    // each call.
    Use(c.format);
    EXPECT_EQ(Render(c.first, c.last), c.expected)
        << "styles " << c.format.first << c.format.subsequent << " location " << c.format.location;
  }
  // Puts the shared options back so that the last case does not leak into later tests.
  ResetFormatOptions();
}

// The labels alone, over chapter and book boundaries.
TEST(RenderRange, PartialLabelsFollowChaptersAndBooks) {
  const struct {
    int first, last, subsequent;
    const char* labels;
  } cases[] = {
      {V(1, 1, 31), V(1, 2, 2), 1, "Ge 1:31|2:1|2"},
      {V(1, 1, 31), V(1, 2, 2), 0, "Ge 1:31|Ge 2:1|Ge 2:2"},
      {V(1, 50, 25), V(2, 1, 2), 1, "Ge 50:25|26|Ex 1:1|2"},
      {V(39, 4, 6), V(40, 1, 1), 1, "Mal 4:6|Mt 1:1"},
      {V(65, 1, 25), V(66, 1, 1), 1, "Jude 1:25|Re 1:1"},
  };
  for (const auto& c : cases) {
    ResetFormatOptions();
    SubsequentVerseStyle = static_cast<uint8_t>(c.subsequent);
    RangeLabelState state;
    // The state passes from one label to the next, so it must be started at the first verse and
    // the verses then taken in order. From Ge 50:25 with style 1, the next verse gives just 26,
    // and the new book then gives Ex 1:1 in full.
    StartRangeLabels(c.first, &state);
    std::string labels;
    for (int v = c.first; v <= c.last; ++v) {
      char label[LabelSize];
      FormatRangeLabel(v, v == c.first, &state, label, sizeof label);
      if (!labels.empty()) labels += '|';
      // Skips the space that begins each label.
      labels += label + 1;
    }
    EXPECT_EQ(labels, c.labels);
  }
  ResetFormatOptions();
}

// The labels are built by hand; they must read as the formats say, for every verse.
TEST(RenderRange, FullLabelOfEveryVerse) {
  for (int v = FirstVerse; v <= LastVerse; ++v) {
    char label[LabelSize];
    char expected[64];
    FormatFullLabel(v, label, sizeof label);
    std::snprintf(expected, sizeof expected, " %s %d:%d", BookAbbreviations[VerseBook(v)],
                  VerseChapter(v), VerseNumber(v));
    // Stops at the first mismatch, as one fault in the label code could otherwise report thousands
    // of verses.
    ASSERT_STREQ(label, expected) << v;
  }
}

TEST(RenderRange, GoldenRanges) {
  const struct {
    const char* file;
    Format format;
    int first, last;
  } cases[] = {
      {"ge_1_31-2_2_defaults.txt", Defaults, V(1, 1, 31), V(1, 2, 2)},
      {"mal_4-mt_1_3_after_brackets.txt", {1, 1, 1, 1, 1, 1}, V(39, 4, 1), V(40, 1, 3)},
      {"ps_119_1-9_run_on.txt", {0, 1, 0, 0, 0, 0}, V(19, 119, 1), V(19, 119, 9)},
  };
  for (const auto& c : cases) {
    Use(c.format);
    EXPECT_TRUE(testsupport::MatchesGolden(Join({"tests/output/golden/", c.file}),
                                           Render(c.first, c.last)));
  }
  ResetFormatOptions();
}

TEST(RenderRange, WholeTextFitsTheEstimate) {
  ResetFormatOptions();
  std::string all = Render(FirstVerse, LastVerse);
  // The 8 is the length of " Ge 1:1 " with both its spaces.
  EXPECT_EQ(all.compare(0, 8 + Gen1_1.size(), Join({" Ge 1:1 ", Gen1_1})), 0);
  // The last 12 characters include the final line end, so this also shows that the last verse was
  // not cut.
  EXPECT_EQ(all.substr(all.size() - 12), "all. Amen.\r\n");
  EXPECT_EQ(all.find_first_of("[]{}"), std::string::npos);
}

TEST(RenderRange, BlockTooSmallKeepsTheWholeLinesThatFit) {
  ResetFormatOptions();
  std::string two = Render(V(1, 1, 1), V(1, 1, 2));
  std::string first = Render(V(1, 1, 1), V(1, 1, 1));
  // Verse 1 takes 8 + 54 + 2 = 64 characters and fits; the 142 of verse 2's text alone would bring
  // the total to 206, past 200. The builder must then drop verse 2 whole instead of cutting it.
  char block[200];
  bool incomplete = false;
  size_t length = BuildRangeText(V(1, 1, 1), V(1, 1, 3), block, sizeof block, &incomplete);
  EXPECT_TRUE(incomplete);
  EXPECT_EQ(std::string(block, length), first);
  EXPECT_LT(first.size(), sizeof block);
  EXPECT_GT(two.size(), sizeof block);
  // A range whose end lies before its start gives no text and counts as complete; the flag is
  // still true from the call above, so this also proves it is cleared.
  EXPECT_EQ(BuildRangeText(V(1, 1, 3), V(1, 1, 1), block, sizeof block, &incomplete), 0u);
  EXPECT_FALSE(incomplete);
}

TEST(RenderRange, BracketDeletion) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"darkness [was] upon", "darkness was upon"},
      {"[it was] good", "it was good"},
      {"a ]b[ c", "a b c"},
      {"[[]]", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    // The deletion works in place and returns the new length, so the leftover tail must be cut
    // off: "[it was] good" shrinks from 13 to 11 characters. Signs are removed singly, without
    // pairing, as "a ]b[ c" shows.
    text.resize(DeleteBrackets(text.data()));
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(VerseListText, LinesOfTheVerseList) {
  ResetFormatOptions();
  ParagraphMarks = 0;  // never applies to the verse list
  // Deliberately out of verse order: the output must follow the list, with a full label on each
  // line.
  const int list[] = {V(1, 1, 1), V(1, 1, 6), V(1, 1, 2)};
  std::vector<char> block(VerseListTextEstimate(list, 3));
  bool incomplete = true;
  size_t length = BuildVerseListText(list, 3, block.data(), block.size(), &incomplete);
  EXPECT_FALSE(incomplete);
  std::string gen1_2 = Gen1_2;
  gen1_2.erase(gen1_2.find('['), 1);
  gen1_2.erase(gen1_2.find(']'), 1);
  EXPECT_EQ(std::string(block.data(), length), Join({" Ge 1:1 ", Gen1_1, "\r\n Ge 1:6 \xB6 ",
                                                     Gen1_6, "\r\n Ge 1:2 ", gen1_2, "\r\n"}));
  Brackets = 1;
  // Takes only the third entry, Ge 1:2; the block sized for three verses has room for it even with
  // brackets kept.
  length = BuildVerseListText(list + 2, 1, block.data(), block.size(), &incomplete);
  EXPECT_EQ(std::string(block.data(), length), Join({" Ge 1:2 ", Gen1_2, "\r\n"}));
  ResetFormatOptions();
}

TEST(VerseListText, ReferenceLine) {
  // Each entry is compared with the one before it: same chapter adds a comma and the verse, same
  // book adds chapter and verse, another book adds the full reference. So Mt 1:1, Ge 1:1, Mt 1:2
  // names Mt twice. Entries that are no verse, such as NoVerse and 99999, are skipped.
  const struct {
    std::vector<int> list;
    const char* text;
  } cases[] = {
      {{V(1, 1, 1), V(1, 1, 2), V(1, 2, 5), V(2, 3, 4)}, "# Ge 1:1,2 2:5 Ex 3:4"},
      {{}, "#"},
      {{V(1, 1, 1), V(1, 3, 1), V(1, 3, 2), V(19, 23, 1), V(19, 23, 4), V(19, 24, 1)},
       "# Ge 1:1 3:1,2 Ps 23:1,4 24:1"},
      {{V(40, 1, 1), V(1, 1, 1), V(40, 1, 2)}, "# Mt 1:1 Ge 1:1 Mt 1:2"},
      {{V(1, 1, 1), V(2, 1, 1), V(1, 1, 2)}, "# Ge 1:1 Ex 1:1 Ge 1:2"},
      {{NoVerse, V(66, 22, 21), 99999}, "# Re 22:21"},
  };
  for (const auto& c : cases) {
    int count = static_cast<int>(c.list.size());
    // For an empty list the estimate must still leave room for the "#".
    std::vector<char> block(VerseReferencesEstimate(count));
    size_t length = BuildVerseReferences(c.list.data(), count, block.data(), block.size());
    EXPECT_EQ(std::string(block.data(), length), c.text);
  }
}

}  // namespace
