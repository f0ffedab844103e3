// The Devotional menu and its jumps, with a devotional set made in the test's folder:
// the month pop-ups filled when first opened, the telling rows, This Morning and
// This Evening, a damaged table entry, and the menu leaving with its set.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes_fixture.h"
#include "platform/bars.h"
#include "platform/local_date.h"
#include "platform/menu.h"
#include "platform/menu_testing.h"
#include "res/commands.h"
#include "views/passage_window.h"

namespace {

using plat::testing::ShownMessages;

constexpr int Devotional = 1;  // "Readings" sorts after "My Notes"

size_t Slot(int month, int day, int reading) {
  return size_t(((month - 1) * 31 + (day - 1)) * 2 + reading);
}

// The readings of the telling days; every other day reads verse 100 and 101, and
// March 3's morning entry is no verse.
std::vector<uint32_t> Table() {
  std::vector<uint32_t> t(744);
  for (size_t i = 0; i < t.size(); ++i) t[i] = 100 + uint32_t(i % 2);
  auto set = [&t](int m, int d, uint32_t morning, uint32_t evening) {
    t[Slot(m, d, 0)] = morning;
    t[Slot(m, d, 1)] = evening;
  };
  set(1, 1, 5946, 17541);
  set(1, 5, 3, 3);
  set(2, 29, 19694, 28406);
  set(12, 31, 26365, 19173);
  t[Slot(3, 3, 0)] = 40000;
  return t;
}

class DevotionalTest : public NotesTest {
 protected:
  void StartWithReadings() {
    MakeSetFiles("My Notes", {{5946, "my own"}});
    MakeSetFiles("Readings", {{3, "January 5"}, {5946, "January 1 morning"}}, Table());
    Start();
  }
  static void SetToday(int month, int day) {
    static plat::LocalDate date;
    date = plat::LocalDate{2024, month, day, 1};
    plat::SetLocalDateForTest(&date);
  }
  void TearDown() override {
    plat::SetLocalDateForTest(nullptr);
    NotesTest::TearDown();
  }
};

TEST_F(DevotionalTest, TheMonthsAreFilledOnlyWhenFirstOpened) {
  StartWithReadings();
  ASSERT_EQ(plat::TopLevelCount(MainMenu), 10);
  EXPECT_EQ(plat::TopLevelText(MainMenu, 6), "&Devotional");
  EXPECT_EQ(plat::ItemState(MainMenu, CmdFirstDayItem + 5946), -1);
  EXPECT_EQ(plat::testing::FillUnopenedPopups(), 12);
  EXPECT_EQ(plat::testing::FillUnopenedPopups(), 0);
  for (int id : {7946, 19541, 2003, 21694, 30406, 28365, 21173, 2101}) {
    EXPECT_GE(plat::ItemState(MainMenu, id), 0) << id;
  }
  EXPECT_EQ(plat::ItemText(MainMenu, 7946), "Morning");
  EXPECT_EQ(plat::ItemText(MainMenu, 19541), "Evening");
  // March 3's morning entry is no verse, so only its evening is offered.
  EXPECT_EQ(plat::ItemState(MainMenu, CmdFirstDayItem + 40000), -1);
}

TEST_F(DevotionalTest, ThisMorningShowsTheReadingInTheDevotionalSet) {
  StartWithReadings();
  SetToday(1, 1);
  Command(CmdThisMorning);
  EXPECT_EQ(CurrentVerse, 5946);
  EXPECT_EQ(NoteSetTable.currentSet, Devotional);
  EXPECT_EQ(NoteSetTable.noteVerse, 5946);
  EXPECT_EQ(plat::TabSelected(NotesTabs), Devotional);
  EXPECT_EQ(ViewText(), "January 1 morning");
  SetToday(1, 5);
  Command(CmdThisEvening);
  EXPECT_EQ(CurrentVerse, 3);
  EXPECT_EQ(ViewText(), "January 5");
}

TEST_F(DevotionalTest, ADayItemJumpsLikeThisMorning) {
  StartWithReadings();
  Command(CmdFirstDayItem + 3);
  EXPECT_EQ(CurrentVerse, 3);
  EXPECT_EQ(NoteSetTable.currentSet, Devotional);
  EXPECT_EQ(ViewText(), "January 5");
}

TEST_F(DevotionalTest, ADayWhoseEntryIsNoVerseSaysSoAndStays) {
  StartWithReadings();
  SetToday(3, 3);
  const int before = CurrentVerse;
  Command(CmdThisMorning);
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].text, "The devotional table has no reading for this day.");
  EXPECT_EQ(CurrentVerse, before);
  EXPECT_EQ(NoteSetTable.currentSet, 0);
  Command(CmdThisEvening);
  EXPECT_EQ(CurrentVerse, 101);
}

TEST_F(DevotionalTest, DeletingTheDevotionalSetWarnsAndRemovesTheMenu) {
  StartWithReadings();
  Command(CmdNextNoteSet);
  plat::testing::ScriptMessageAnswers({plat::AnswerYes});
  Command(CmdDeleteNoteSet);
  ASSERT_FALSE(ShownMessages().empty());
  EXPECT_EQ(ShownMessages()[0].text,
            "Are you SURE you want to delete the note set Readings? Deleting this set will "
            "remove the Devotional function!");
  EXPECT_EQ(ShownMessages()[0].icon, plat::MessageIcon::Exclamation);
  EXPECT_EQ(plat::TopLevelCount(MainMenu), 9);
  EXPECT_EQ(plat::TopLevelText(MainMenu, 6), "&Options");
  EXPECT_EQ(NoteSetTable.devotionalSet, -1);
  EXPECT_EQ(ViewText(), "No note for Ge 1:1.");
}

}  // namespace
