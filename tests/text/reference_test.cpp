// The reference parser, as the range dialogs and Go To Verse call it, and the
// reference formatters.
#include "text/reference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "real_data.h"
#include "text/verse_records.h"

namespace {

using realdata::Where;

// Parses a copy of text as a range ("Ge 1:1 - Ge 5:32") or, with one, as a single
// verse ("Ge 1:1"); "fail" when the parser refuses it.
std::string Parse(const char* text, bool one) {
  char copy[MaxReferenceLength + 1];
  std::strncpy(copy, text, MaxReferenceLength);
  copy[MaxReferenceLength] = '\0';
  int first = -2;
  int last = -2;
  if (!ParseReference(copy, &first, one ? nullptr : &last)) return "fail";
  return one ? Where(first) : Where(first) + " - " + Where(last);
}

class ReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!realdata::Load()) GTEST_SKIP() << "the build's data files are not there";
  }
};

TEST_F(ReferenceTest, ParsesTheAcceptedFormsAndRefusesTheRest) {
  const struct Row {
    const char* text;
    const char* one;    // as Go To Verse reads it
    const char* range;  // as the range dialogs read it
  } rows[] = {
      // Book names: case, abbreviations, leading parts of full names.
      {"ge 1:1", "Ge 1:1", "Ge 1:1 - Ge 1:1"},
      {"GE 1:1", "Ge 1:1", "Ge 1:1 - Ge 1:1"},
      {"Genesis 1:1", "Ge 1:1", "Ge 1:1 - Ge 1:1"},
      {"Gen 1.3", "Ge 1:3", "Ge 1:3 - Ge 1:3"},
      {"1 Sam 3:4", "1Sa 3:4", "1Sa 3:4 - 1Sa 3:4"},
      {"1Sa 3:4", "1Sa 3:4", "1Sa 3:4 - 1Sa 3:4"},
      // The number reading skips the blank after ":", but the range end does not:
      // the 4 is then read again as the chapter of the second part.
      {"1 samuel 3 : 4", "1Sa 3:4", "1Sa 3:4 - 1Sa 4:22"},
      {"2 Ki 5", "2Ki 5:1", "2Ki 5:1 - 2Ki 5:27"},
      {"Matt 5:3", "Mt 5:3", "Mt 5:3 - Mt 5:3"},
      {"Phil 4:13", "Php 4:13", "Php 4:13 - Php 4:13"},
      {"Judg 6", "Jg 6:1", "Jg 6:1 - Jg 6:40"},
      {"Jud 1", "Jg 1:1", "Jg 1:1 - Jg 1:36"},
      {"Jude 3", "Jude 1:25", "Jude 1:25 - Jude 1:25"},
      {"Rev 1:1", "Re 1:1", "Re 1:1 - Re 1:1"},
      {"Joel 2:28", "Joe 2:28", "Joe 2:28 - Joe 2:28"},
      {"John 3:16", "Joh 3:16", "Joh 3:16 - Joh 3:16"},
      {"Psalm 23", "Ps 23:1", "Ps 23:1 - Ps 23:6"},
      // The forms of the summary table.
      {"Ge", "Ge 1:1", "Ge 1:1 - Ge 50:26"},
      {"Ge 2", "Ge 2:1", "Ge 2:1 - Ge 2:25"},
      {"Ge 2:3", "Ge 2:3", "Ge 2:3 - Ge 2:3"},
      {"Ge 2:3 - 4", "Ge 2:3", "Ge 2:3 - Ge 4:26"},
      {"Ge 2:3 - 4:5", "Ge 2:3", "Ge 2:3 - Ge 4:5"},
      {"Ge 2 - Ex", "Ge 2:1", "Ge 2:1 - Ex 40:38"},
      {"Ge - Ex 3:4", "Ge 1:1", "Ge 1:1 - Ex 3:4"},
      {"Ge 2:3 - Ex 4", "Ge 2:3", "Ge 2:3 - Ex 4:31"},
      {"Ge 1:1-5", "Ge 1:1", "Ge 1:1 - Ge 5:32"},
      {"Mt - Re", "Mt 1:1", "Mt 1:1 - Re 22:21"},
      {"Ge - Mal", "Ge 1:1", "Ge 1:1 - Mal 4:6"},
      {"1 Samuel - 2 Samuel", "1Sa 1:1", "1Sa 1:1 - 2Sa 24:25"},
      {"Ge 1:1 - 2 Ki 3", "Ge 1:1", "Ge 1:1 - 2Ki 3:27"},
      // Reversed parts are exchanged.
      {"Re 22:21 - Ge 1:1", "Re 22:21", "Ge 1:1 - Re 22:21"},
      {"Ex 3 - Ge 2", "Ex 3:1", "Ge 2:25 - Ex 3:1"},
      // Quirks kept: joined digits, the colon of the second part, Genesis by default.
      {"Ge 1 2", "Ge 12:1", "Ge 12:1 - Ge 12:20"},
      {"Ge 1 - Ex 2:3", "Ge 1:3", "Ge 1:3 - Ge 1:3"},
      {"Ge 1:1 - Ex 2:3", "Ge 1:1", "Ge 1:1 - Ex 2:3"},
      {"12:3", "Ge 12:3", "Ge 12:3 - Ge 12:3"},
      {"", "Ge 1:1", "Ge 1:1 - Ge 50:26"},
      {"Song of Solomon 2:1", "So 1:1", "fail"},
      {"Ge 1:", "Ge 1:1", "Ge 1:1 - Ge 1:31"},
      {"Ge 1:1 ...;", "Ge 1:1", "Ge 1:1 - Ge 1:1"},
      // Clamping instead of refusing.
      {"Ps 200", "Ps 150:6", "Ps 150:6 - Ps 150:6"},
      {"Ge 1:99", "Ge 1:31", "Ge 1:31 - Ge 1:31"},
      {"Ge 1:1 - 99", "Ge 1:1", "Ge 1:1 - Ge 50:26"},
      {"Ge 99999999999:1", "Ge 50:26", "Ge 50:26 - Ge 50:26"},
      {"Ge 1:-3", "Ge 1:1", "Ge 1:1 - Ge 3:24"},
      // Refused: no book fits, a chapter or verse is 0 or no number, or the second
      // part is bad (the single verse before it still reads).
      {"Jn 3:16", "fail", "fail"},
      {"Ge 0:1", "fail", "fail"},
      {"Ge 1:0", "fail", "fail"},
      {"Ge 1:x", "fail", "fail"},
      {"Ge 1. x", "fail", "fail"},
      {"Xy", "fail", "fail"},
      {"Ge 1:1 - Xy 2", "Ge 1:1", "fail"},
      {"Ge 1 - 0", "Ge 1:1", "fail"},
      {"Ge 1:1 - Ex 2:0", "Ge 1:1", "fail"},
      {"Ge 1:1 - Ex 0:3", "Ge 1:1", "fail"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Parse(r.text, true), r.one) << '"' << r.text << '"';
    EXPECT_EQ(Parse(r.text, false), r.range) << '"' << r.text << '"';
  }
}

TEST_F(ReferenceTest, ChangesOnlyItsOwnCopy) {
  char text[] = "1 Samuel 3 : 4 ...";
  int first = 0;
  ASSERT_TRUE(ParseReference(text, &first, nullptr));
  EXPECT_STREQ(text, "1Samuel 3: 4");  // trimmed and joined in place
}

TEST_F(ReferenceTest, FormatsReferences) {
  char out[64];
  int v = FindVerse(9, 3, 4);
  FormatVerseReference(v, out, sizeof(out));
  EXPECT_STREQ(out, "1Sa 3:4");
  FormatRangeStart(v, out, sizeof(out));
  EXPECT_STREQ(out, "1Sa 3:4 - ");
  FormatRangeReference(0, LastVerse, out, sizeof(out));
  EXPECT_STREQ(out, "Ge 1:1 - Re 22:21");
  FormatFullReference(v, out, sizeof(out));
  EXPECT_STREQ(out, "1 Samuel 3:4");
  FormatFullReference(FindVerse(22, 2, 1), out, 8);
  EXPECT_STREQ(out, "Song of");  // cut to the buffer
}

}  // namespace
