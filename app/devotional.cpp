// The Devotional menu, built from the devotional set's table, and the devotional
// jumps.
#include "app/devotional.h"

#include <string>

#include "app/links.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/devotional.h"
#include "notes/note_messages.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/bars.h"
#include "platform/dialog.h"
#include "platform/local_date.h"
#include "res/commands.h"
#include "views/passage_history.h"
#include "views/passage_window.h"

namespace {

constexpr int DevotionalMenuPosition = 6;  // the seventh menu of the menu bar
constexpr int SecondColumnDay = 16;

const char* const MonthNames[12] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};

constexpr int DaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The Morning and Evening items of one day, each the verse of its entry in the
// devotional table; an entry that is no verse leaves its item out.
plat::Menu MakeDayMenu(int month, int day) {
  plat::Menu m = plat::MakePopupMenu();
  const int morning = DevotionalVerse(month, day, MorningReading);
  const int evening = DevotionalVerse(month, day, EveningReading);
  if (morning != NoVerse) plat::AppendItem(m, CmdFirstDayItem + morning, "Morning");
  if (evening != NoVerse) plat::AppendItem(m, CmdFirstDayItem + evening, "Evening");
  return m;
}

// The passage moves to the reading and the notes pane shows the devotional set's
// note on it with that set's tab selected. While a note is edited only the passage
// moves: the set and the note verse must stay under the editor.
void JumpToReading(int v) {
  JumpToVerse(v);
  if (NoteEditing || NoteSetTable.devotionalSet < 0) return;
  SendCommand(CmdNoteForPassage);
  SendCommandIfClear(CmdViewNotes);
  NoteSetTable.currentSet = NoteSetTable.devotionalSet;
  ShowNote(v);
  if (NotesTabs) plat::TabSelect(NotesTabs, NoteSetTable.devotionalSet);
  RepaintNoteMarkPanes();
}

}  // namespace

void SetUpDevotionalMenu() {
  if (NoteSetTable.devotionalSet < 0) return RemoveDevotionalMenu();
  plat::Menu menu = plat::TopLevelPopup(MainMenu, DevotionalMenuPosition);
  if (menu == nullptr) return;
  for (int m = 1; m <= 12; ++m) {
    plat::Menu month = plat::MakePopupMenu();
    plat::AppendPopup(menu, month, MonthNames[m - 1]);
    plat::FillPopupOnFirstOpen(month, FillDevotionalMonth, m);
  }
}

// Only while the menu is there: the bar has ten menus with it.
void RemoveDevotionalMenu() {
  if (plat::TopLevelText(MainMenu, DevotionalMenuPosition) != "&Devotional") return;
  plat::RemoveTopLevel(MainMenu, DevotionalMenuPosition);
}

void FillDevotionalMonth(plat::Menu month, int monthNumber) {
  if (monthNumber < 1 || monthNumber > 12) return;
  for (int day = 1; day <= DaysInMonth[monthNumber - 1]; ++day) {
    plat::AppendPopup(month, MakeDayMenu(monthNumber, day), std::to_string(day),
                      day == SecondColumnDay ? plat::MenuNewColumn : plat::MenuPlain);
  }
}

// Today's morning or evening entry of the devotional table; a damaged entry is
// never used as a verse, and the user is told that the day has no reading.
void TodaysReadingCommand(int id) {
  const plat::LocalDate today = plat::GetLocalDate();
  const int v = DevotionalVerse(today.month, today.day,
                                id == CmdThisEvening ? EveningReading : MorningReading);
  if (v == NoVerse) {
    plat::ShowMessage(MainWindow, note_messages::DevotionalNoVerse, "Error",
                      plat::MessageIcon::Stop);
    return;
  }
  JumpToReading(v);
}

void DayReadingCommand(int id) {
  const int v = id - CmdFirstDayItem;
  if (v >= FirstVerse && v <= LastVerse) JumpToReading(v);
}
