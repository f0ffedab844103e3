// The shipped devotional set: the commentary's cleaning, the notes and table made
// from the reading plan, and the files the build ships.
#include "tools/build_data/devotional_set.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "notes/cross_refs.h"
#include "notes/devotional.h"
#include "notes/note_files.h"
#include "res/commands.h"
#include "res/reading_plan.h"
#include "support/temp_folder.h"
#include "text/data_files.h"
#include "text/verse_records.h"
#include "tools/build_data/commentary_text.h"

namespace {

// Path without an extension; the tests add ".nmd" for the notes, ".nmi" for their index and ".dti"
// for the day table.
const std::string Shipped = std::string(QUILL_TEST_DATA) + "/" + DevotionalSetName;

class DevotionalSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // LoadDataFiles is given no path, so the working folder has to be the data folder while it
    // runs.
    testsupport::ChangeFolder in(QUILL_TEST_DATA);
    const char* failed = "";
    loaded_ = LoadDataFiles(&failed);
  }
  static void TearDownTestSuite() { ReleaseDataFiles(); }
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so no test of this fixture looks up verses
    // in records that were not loaded.
    if (!loaded_) GTEST_SKIP() << "the build's data files are not there";
  }
  static bool loaded_;
};
bool DevotionalSetTest::loaded_ = false;

// Splits the notes at their zero bytes. Two zeros in a row give an empty note, so positions still
// count: "a\0\0b\0" gives "a", "" and "b". The bytes must end with a zero, because the search for
// the next note starts after the one it finds.
std::vector<std::string> Notes(const std::string& bytes) {
  std::vector<std::string> notes;
  for (size_t at = 0; at < bytes.size(); at = bytes.find('\0', at) + 1)
    notes.push_back(bytes.c_str() + at);
  return notes;
}

// Reads entry number slot as four bytes in the machine's own byte order. There is no range check
// here, so the caller checks the table's size first.
uint32_t Entry(const std::string& table, int slot) {
  uint32_t v;
  std::memcpy(&v, table.data() + slot * 4, 4);
  return v;
}

// The text between the two "pv1" milestones goes, book introduction included. Each "x-p" div ends
// a paragraph, and the blank stretch between "g1" and "g2" yields none. The line feed and the
// spaces around it shrink to one space.
TEST(CommentaryText, KeepsTheSectionsParagraphsWithoutMarkup) {
  const char* raw =
      "<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"pv1\"/><title type=\"x-s2\">"
      "Chapter 1</title> book introduction <div type=\"x-milestone\" subType=\"x-preverse\" "
      "eID=\"pv1\"/><hi type=\"bold\">Verses 1-3</hi> <div eID=\"g1\" type=\"x-p\"/> <div "
      "sID=\"g2\" type=\"x-p\"/> Light &amp; darkness, <reference osisRef=\"1John.5.20\">1Jo "
      "5:20</reference>.\n  Caf\xc3\xa9 <div eID=\"g2\" type=\"x-p\"/> <div sID=\"g3\" "
      "type=\"x-p\"/>Second.<div eID=\"g3\" type=\"x-p\"/>";
  EXPECT_EQ(
      CommentaryParagraphs(raw),
      (std::vector<std::string>{"Verses 1-3", "Light & darkness, 1Jo 5:20. Cafe", "Second."}));
  EXPECT_EQ(CommentaryParagraphs("no markup at all"),
            (std::vector<std::string>{"no markup at all"}));
  // Empty input gives no paragraph at all, not one empty paragraph.
  EXPECT_TRUE(CommentaryParagraphs("").empty());
}

TEST_F(DevotionalSetTest, NotesSayTheirDayAndPassageAndNameTheSource) {
  NoteSetImage image;
  std::string message;
  // Only verse 3, which is Genesis 1:4 counted from 0, has commentary, so a single build shows
  // both a note with a section and notes without one.
  auto commentary = [](int v) {
    return v == 3 ? std::string("<hi>Verses 3-5</hi> <div type=\"x-p\"/>Light.") : std::string();
  };
  ASSERT_TRUE(BuildDevotionalSet(commentary, &image, &message)) << message;
  std::vector<std::string> notes = Notes(image.notes);
  ASSERT_EQ(notes.size(), size_t(VerseCount));
  // Both readings of January 5 start at verse 3, so one note names both. The section's "Verses
  // 3-5" heading leaves the body and returns in the closing source line.
  EXPECT_EQ(notes[3],
            "January 5, morning and evening: Genesis 1:4\r\n# Ge 1:4\r\n\r\nLight.\r\n\r\n"
            "From Matthew Henry's Concise Commentary on the Whole Bible (public domain), on "
            "Genesis 1, verses 3-5.");
  EXPECT_EQ(notes[13940].substr(0, 46), "January 2, morning: Psalms 1:1-6\r\n# Ps 1:1-6\r\n");
  EXPECT_NE(notes[13940].find("The commentary has no section on this passage."), std::string::npos);
  // No reading starts at verse 4, yet it keeps an empty note, so that a note's position stays
  // equal to its verse index.
  EXPECT_EQ(notes[4], "");
  std::vector<uint32_t> offsets;
  EXPECT_TRUE(OffsetsFromBytes(image.notes.data(), image.notes.size(), &offsets));
  EXPECT_EQ(image.index, std::string(reinterpret_cast<char*>(offsets.data()), offsets.size() * 4));
}

// The telling rows of the Devotional menu, as day item IDs.
TEST_F(DevotionalSetTest, ThePlanHoldsTheTellingDays) {
  // An ID is 2000 plus the reading's first verse: 7946 is verse 5946, the manna passage.
  struct Row {
    int month, day, morningId, eveningId;
  } rows[] = {
      {1, 1, 7946, 19541}, {1, 5, 2003, 2003}, {2, 29, 21694, 30406}, {12, 31, 28365, 21173}};
  for (const Row& r : rows) {
    const PlannedDay* found = nullptr;
    for (const PlannedDay& day : ReadingPlan)
      if (day.month == r.month && day.day == r.day) found = &day;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(CmdFirstDayItem + found->morning.first, r.morningId) << r.month << "/" << r.day;
    EXPECT_EQ(CmdFirstDayItem + found->evening.first, r.eveningId) << r.month << "/" << r.day;
  }
  // k advances with the calendar, so a missing, doubled or misplaced day fails at once, and the
  // final count rules out extra days at the end.
  int k = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= DevotionalDaysInMonth(month); ++day, ++k) {
      ASSERT_EQ(ReadingPlan[k].month, month);
      ASSERT_EQ(ReadingPlan[k].day, day);
      for (const PlannedReading& r : {ReadingPlan[k].morning, ReadingPlan[k].evening}) {
        EXPECT_GE(CmdFirstDayItem + r.first, 2003);
        EXPECT_LE(CmdFirstDayItem + r.first, 33097);
        EXPECT_LE(r.first, r.last);
        // Equal chapter numbers alone could belong to different books, so the book is compared
        // too.
        EXPECT_EQ(VerseChapter(r.first), VerseChapter(r.last));
        EXPECT_EQ(VerseBook(r.first), VerseBook(r.last));
      }
    }
  EXPECT_EQ(k, PlannedDayCount);
}

// Every day item of the menu (2000 plus the reading's verse) names the verse the
// shipped table gives for it, its note is there, and the note's "#" line lists
// exactly the reading's verses.
TEST_F(DevotionalSetTest, TheShippedSetAgreesWithThePlan) {
  std::string notesBytes = testsupport::ReadFile(Shipped + ".nmd");
  std::string table = testsupport::ReadFile(Shipped + ".dti");
  if (notesBytes.empty()) GTEST_SKIP() << "the devotional set was not built";
  // 2976 bytes are 744 entries of four bytes, enough for 12 months of 31 days with two readings
  // each.
  ASSERT_EQ(table.size(), 2976u);
  EXPECT_EQ(testsupport::ReadFile(Shipped + ".nmi").size(), 124408u);
  std::vector<uint32_t> offsets;
  ASSERT_TRUE(OffsetsFromBytes(notesBytes.data(), notesBytes.size(), &offsets));
  EXPECT_EQ(testsupport::ReadFile(Shipped + ".nmi"),
            std::string(reinterpret_cast<char*>(offsets.data()), offsets.size() * 4));
  std::vector<std::string> notes = Notes(notesBytes);
  for (const PlannedDay& day : ReadingPlan) {
    for (int reading : {MorningReading, EveningReading}) {
      const PlannedReading& r = reading == MorningReading ? day.morning : day.evening;
      int menuId = CmdFirstDayItem + r.first;
      ASSERT_EQ(Entry(table, DevotionalSlot(day.month, day.day, reading)),
                uint32_t(menuId - CmdFirstDayItem));
      const std::string& note = notes[size_t(r.first)];
      ASSERT_NE(note.find("Matthew Henry's Concise Commentary"), std::string::npos) << r.first;
      // The longest chapter, Psalm 119, has 176 verses, and a reading stays within one chapter, so
      // 200 places are enough.
      std::vector<int> list(200);
      size_t at = note.find('#') + 1;
      int count = BuildCrossReferences(note.data(), note.size(), at, r.first, list.data(), 200);
      // A reading of Psalms 1:1-6 must give six verses, 13940 to 13945, in order.
      ASSERT_EQ(count, r.last - r.first + 1) << note.substr(0, 60);
      for (int k = 0; k < count; ++k) EXPECT_EQ(list[size_t(k)], r.first + k);
    }
  }
  // Dates that do not exist still have slots. They hold UINT32_MAX because 0 is a real verse,
  // Genesis 1:1.
  EXPECT_EQ(Entry(table, DevotionalSlot(2, 30, MorningReading)), UINT32_MAX);
  EXPECT_EQ(Entry(table, DevotionalSlot(4, 31, EveningReading)), UINT32_MAX);
  EXPECT_NE(notes[5946].find("ceasing of the manna"), std::string::npos);
}

}  // namespace
