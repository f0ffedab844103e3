// The Devotional menu and its jumps, with a devotional set made in the test's folder:
// the month pop-ups filled when first opened, the telling rows, This Morning and
// This Evening, a damaged table entry, and the menu leaving with its set.
#include "app/devotional.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes_fixture.h"
#include "platform/bars.h"
#include "platform/local_date.h"
#include "platform/menu.h"
#include "platform/menu_testing.h"
#include "platform/profile.h"
#include "support/temp_folder.h"
#include "res/commands.h"
#include "res/reading_plan.h"
#include "res/window_ids.h"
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

// Under an open editor only the passage moves: the set and the note verse stay.
TEST_F(DevotionalTest, ADayItemUnderTheEditorMovesOnlyThePassage) {
  StartWithReadings();
  Command(CmdEditNote);
  Command(CmdFirstDayItem + 3);
  EXPECT_EQ(CurrentVerse, 3);
  EXPECT_EQ(NoteSetTable.currentSet, 0);
  EXPECT_EQ(NoteSetTable.noteVerse, 0);
  PressEditorButton(NoteCancelButton);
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

// The shipped set "Readings Through the Year", copied in beside the data files.
class ShippedReadingsTest : public NotesTest {
 protected:
  void StartWithShippedSet() {
    for (const char* ext : {".nmd", ".nmi", ".dti"}) {
      const std::string name = std::string("Readings Through the Year") + ext;
      std::filesystem::copy_file(std::string(QUILL_TEST_DATA "/") + name, name);
    }
    Start();
  }
  // The rows of one month's pop-up as it is filled when first opened.
  static std::vector<plat::testing::PopupRow> MonthRows(int month) {
    plat::Menu m = plat::MakePopupMenu();
    FillDevotionalMonth(m, month);
    plat::TrackPopup(m, 0, 0, MainWindow);
    plat::DeleteMenu(m);
    return plat::testing::LastPopupRows();
  }
};

// Each row of the table: a day and the IDs of its Morning and Evening items.
TEST_F(ShippedReadingsTest, TheTellingDaysCarryTheirReadings) {
  StartWithShippedSet();
  ASSERT_EQ(SetName(NoteSetTable.devotionalSet), "Readings Through the Year");
  struct Row {
    int month, day, morning, evening;
  };
  for (const Row& r : {Row{1, 1, 7946, 19541}, Row{1, 5, 2003, 2003}, Row{2, 29, 21694, 30406},
                       Row{12, 31, 28365, 21173}}) {
    const auto rows = MonthRows(r.month);
    const std::string day = std::to_string(r.day);
    size_t i = 0;
    while (i < rows.size() && !(rows[i].depth == 0 && rows[i].text == day)) ++i;
    ASSERT_LT(i + 2, rows.size()) << r.month << "/" << r.day;
    EXPECT_EQ(rows[i + 1].text, "Morning");
    EXPECT_EQ(rows[i + 1].id, r.morning) << r.month << "/" << r.day;
    EXPECT_EQ(rows[i + 2].text, "Evening");
    EXPECT_EQ(rows[i + 2].id, r.evening) << r.month << "/" << r.day;
  }
}

// The menu is made from the shipped table, the table from the plan: every day of
// every month offers the plan's two readings, and the months have their own days.
TEST_F(ShippedReadingsTest, EveryDayItemIsThePlansReading) {
  StartWithShippedSet();
  const PlannedDay* planned = ReadingPlan;
  for (int month = 1; month <= 12; ++month) {
    std::vector<int> ids;
    for (const auto& row : MonthRows(month)) {
      if (row.depth == 1) ids.push_back(row.id);
    }
    std::vector<int> expected;
    for (; planned != ReadingPlan + PlannedDayCount && planned->month == month; ++planned) {
      expected.push_back(CmdFirstDayItem + planned->morning.first);
      expected.push_back(CmdFirstDayItem + planned->evening.first);
    }
    EXPECT_EQ(ids, expected) << month;
  }
  EXPECT_EQ(planned, ReadingPlan + PlannedDayCount);
}

TEST_F(ShippedReadingsTest, TodaysReadingShowsItsCommentary) {
  StartWithShippedSet();
  static plat::LocalDate date{2024, 1, 1, 1};
  plat::SetLocalDateForTest(&date);
  Command(CmdThisMorning);
  plat::SetLocalDateForTest(nullptr);
  EXPECT_EQ(CurrentVerse, 5946);
  EXPECT_EQ(NoteSetTable.currentSet, NoteSetTable.devotionalSet);
  EXPECT_NE(ViewText().find('#'), std::string::npos);
}

// Started where the shipped readings are the only set, as in a copy of the data
// folder, the user's notes went into the readings. "My Notes" is made and is
// current, even when the settings name the readings.
TEST_F(ShippedReadingsTest, BesideTheReadingsAloneTheUsersNotesGoIntoMyNotes) {
  plat::WriteProfileString("Quillmere.INI", "MISC", "NoteSet", "Readings Through the Year");
  plat::WriteProfileString("Quillmere.INI", "MISC", "Note", "0");
  StartWithShippedSet();
  const std::string before = testsupport::ReadFile("Readings Through the Year.nmd");
  ASSERT_EQ(plat::TabCount(NotesTabs), 2);
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "My Notes");
  EXPECT_EQ(plat::TabSelected(NotesTabs), 0);
  EXPECT_EQ(NoteSetTable.currentSet, 0);
  WriteNote("mine");
  EXPECT_EQ(StoredNoteIn("My Notes", NoteSetTable.noteVerse), "mine");
  EXPECT_EQ(testsupport::ReadFile("Readings Through the Year.nmd"), before);
  EXPECT_NE(plat::TopLevelText(MainMenu, 6), "&Options");  // the Devotional menu stays
}

}  // namespace
