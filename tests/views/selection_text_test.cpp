// The copy text of a passage selection and the letters a search takes from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fake_text.h"
#include "platform/memory_blocks.h"
#include "views/passage_text.h"

namespace {

// Positions name a verse by its index here, 0 to 3; the last one opens a new chapter. A hex escape
// takes in all hex digits that follow, so the mark can stand directly before "In" and "God" but
// not before a word starting with A to F.
const std::vector<FakeVerse> Genesis = {
    {1, 1, 1, "\xB6In the beginning."},
    {1, 1, 2, "And the earth."},
    {1, 1, 3, "\xB6God said, Let."},
    {1, 2, 1, "Thus [were] finished."},
};

TEST(SelectionText, FormatsOfBothTables) {
  FakeText text(0, Genesis);
  struct Row {
    TextPosition start, end;
    int paragraph;
    bool brackets;
    const char* copy;
  };
  // Word 0 is the label. With paragraph 1 the mark is not a word but an indent of four spaces, so
  // words 2 to 3 of the first verse are "the beginning."; with 0 they are "In the".
  const Row rows[] = {
      {{0, 0}, {0, 0}, 1, false, "    Ge 1:1 "},  // the label alone
      {{1, 0}, {1, 0}, 1, false, "Ge 1:2 "},
      {{1, 0}, {1, 0}, 0, false, " Ge 1:2 "},
      {{0, 2}, {0, 3}, 1, false, "the beginning. "},
      {{0, 2}, {0, 3}, 0, false, "In the "},  // the paragraph mark is word 1
      {{0, 0}, {0, 1}, 0, false, " Ge 1:1 \xB6 "},
      {{2, 2}, {3, 2}, 1, false, "said, Let. \r\n\r\nGenesis chapter 2\r\n1 Thus were "},
      {{2, 2}, {3, 2}, 1, true, "said, Let. \r\n\r\nGenesis chapter 2\r\n1 Thus [were] "},
      {{2, 2}, {3, 2}, 0, false, "God said, Let. \r\n\r\nGenesis chapter 2\r\n\r\n 1 Thus were "},
      {{1, 3}, {2, 1}, 0, false, "earth. \r\n 3 \xB6 "},
      {{1, 3}, {2, 1}, 1, false, "earth. \r\n    3 God "},
      {{0, 3}, {1, 0}, 1, false, "beginning. 2 "},          // ends after the label
      {{1, 1}, {0, 3}, 1, false, "beginning. 2 And "},      // dragged upwards
      {{3, 1}, {3, 9}, 1, true, "Thus [were] finished. "},  // past the verse's end
  };
  for (const Row& row : rows) {
    char* copy = BuildSelectionText(row.start, row.end, row.paragraph, row.brackets);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(copy), row.copy)
        << row.start.verse << ":" << row.start.word << " - " << row.end.verse << ":" << row.end.word
        << " paragraph " << row.paragraph;
    // The caller owns the returned block and frees it with FreeBlock.
    plat::FreeBlock(copy);
  }
}

TEST(SelectionText, SearchKeepsLettersAndSpacesOnly) {
  char out[200];
  // The limit leaves out the terminator, so 199 fits the buffer of 200. Dropping "1:1" keeps the
  // spaces on both sides of it.
  KeepSearchLetters("Ge 1:1 In the beginning, God.\xB6 x", 199, out);
  EXPECT_STREQ(out, "Ge  In the beginning God x");
  std::string longText(300, 'a');
  KeepSearchLetters(longText.c_str(), 149, out);
  EXPECT_EQ(std::string(out), std::string(149, 'a'));
}

}  // namespace
