// The settings the notes pane keeps: the current set and the note verse, checked
// against the sets found, and the notes font given to both rich edits.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane_state.h"
#include "notes_fixture.h"
#include "platform/bars.h"
#include "platform/profile.h"
#include "res/commands.h"
#include "res/note_dialogs.h"

namespace {

const char* const Ini = "Quillmere.INI";

class SettingsNotesTest : public NotesTest {
 protected:
  // The sets take the indexes 0, 1 and 2 that the rows below expect. Only the last has a note for
  // verse 21, so that text proves both the set and the verse.
  void SetUp() override {
    NotesTest::SetUp();
    MakeSetFiles("A set", {{20, "a twenty"}});
    MakeSetFiles("B set", {{20, "b twenty"}});
    MakeSetFiles("C set", {{20, "c twenty"}, {21, "c twenty-one"}});
  }
  static void Close() {
    plat::SendTo(MainWindow, plat::Message::Close);
    plat::testing::PumpEvents();
  }
};

TEST_F(SettingsNotesTest, TheCurrentSetAndNoteVerseComeBackInRange) {
  const struct {
    const char* note;
    const char* noteVerse;
    int set, verse;
    const char* view;
  } rows[] = {
      {"2", "21", 2, 21, "c twenty-one"},
      {"5", "20", 0, 20, "a twenty"},  // three sets: the first
      {"-1", "40000", 0, 0, "No note for Ge 1:1."},
  };
  for (const auto& row : rows) {
    plat::WriteProfileString(Ini, "MISC", "NoteSet", "");  // the position alone
    plat::WriteProfileString(Ini, "MISC", "Note", row.note);
    plat::WriteProfileString(Ini, "MISC", "NoteVerse", row.noteVerse);
    Start();
    EXPECT_EQ(NoteSetTable.currentSet, row.set) << row.note;
    EXPECT_EQ(NoteSetTable.noteVerse, row.verse) << row.noteVerse;
    EXPECT_EQ(plat::TabSelected(NotesTabs), row.set) << row.note;
    EXPECT_EQ(ViewText(), row.view) << row.note;
    Close();
    EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "Note", -9), row.set) << row.note;
    EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "NoteVerse", -9), row.verse) << row.noteVerse;
  }
}

// The tabs are sorted at start, so a set made meanwhile moves the others: the set
// current at the end comes back by its name, and the stored position serves only
// when no set has that name (a set renamed or deleted by another program, or a file
// written before the name was kept).
TEST_F(SettingsNotesTest, TheCurrentSetComesBackByItsNameAfterANewSetMovedIt) {
  plat::WriteProfileString(Ini, "MISC", "Note", "1");
  Start();
  ASSERT_EQ(plat::TabText(NotesTabs, 1), "B set");
  plat::testing::DriveNextDialog([](plat::Window d) {
    plat::SetItemText(d, NoteDialogNameField, "Apologetics");
    plat::testing::PressButton(d, NoteDialogOk);
  });
  Command(CmdCreateNoteSet);
  ASSERT_EQ(NoteSetTable.currentSet, 1);
  Close();
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "Note", -9), 1);  // still written
  char name[64];
  plat::GetProfileString(Ini, "MISC", "NoteSet", "", name, sizeof name);
  EXPECT_STREQ(name, "B set");
  Start();  // Apologetics, A set, B set, C set
  EXPECT_EQ(NoteSetTable.currentSet, 2);
  EXPECT_EQ(plat::TabSelected(NotesTabs), 2);
  EXPECT_EQ(ViewText(), "No note for Ge 1:1.");
  Close();
  const struct {
    const char* name;
    const char* note;
    int set;
  } rows[] = {
      {"C set", "0", 3},     // the name wins over the position
      {"Gone set", "1", 1},  // no such set: the position
      {"", "3", 3},          // no name kept: the position
  };
  for (const auto& row : rows) {
    plat::WriteProfileString(Ini, "MISC", "NoteSet", row.name);
    plat::WriteProfileString(Ini, "MISC", "Note", row.note);
    Start();
    EXPECT_EQ(NoteSetTable.currentSet, row.set) << row.name;
    EXPECT_EQ(plat::TabSelected(NotesTabs), row.set) << row.name;
    Close();
  }
}

TEST_F(SettingsNotesTest, TheNotesFontReachesBothRichEditsAndComesBack) {
  plat::WriteProfileString(Ini, "OPTIONS", "NoteFontHeight", "13");
  plat::WriteProfileString(Ini, "OPTIONS", "NoteFontName", "DejaVu Sans Mono");
  Start();
  // The file holds a height of 13 and the font gets -13; the weight of 400 is not in the file.
  EXPECT_EQ(plat::SpecOf(NotesFont), (plat::FontSpec{-13, 400, false, "DejaVu Sans Mono"}));
  // The answer has to be queued before the command that opens the dialog.
  plat::testing::ScriptFontAnswer(plat::FontSpec{-15, 700, false, "Liberation Mono"});
  Command(CmdFontNotes);
  EXPECT_EQ(plat::SpecOf(NotesFont), (plat::FontSpec{-15, 700, false, "Liberation Mono"}));
  Close();
  // The sign is dropped again on the way out: -15 is saved as 15.
  EXPECT_EQ(plat::GetProfileInt(Ini, "OPTIONS", "NoteFontHeight", 0), 15);
  EXPECT_EQ(plat::GetProfileInt(Ini, "OPTIONS", "NoteFontWeight", 0), 700);
}

}  // namespace
