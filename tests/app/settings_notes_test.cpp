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

namespace {

const char* const Ini = "Quillmere.INI";

class SettingsNotesTest : public NotesTest {
 protected:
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

TEST_F(SettingsNotesTest, TheNotesFontReachesBothRichEditsAndComesBack) {
  plat::WriteProfileString(Ini, "OPTIONS", "NoteFontHeight", "13");
  plat::WriteProfileString(Ini, "OPTIONS", "NoteFontName", "DejaVu Sans Mono");
  Start();
  EXPECT_EQ(plat::SpecOf(NotesFont), (plat::FontSpec{-13, 400, false, "DejaVu Sans Mono"}));
  plat::testing::ScriptFontAnswer(plat::FontSpec{-15, 700, false, "Liberation Mono"});
  Command(CmdFontNotes);
  EXPECT_EQ(plat::SpecOf(NotesFont), (plat::FontSpec{-15, 700, false, "Liberation Mono"}));
  Close();
  EXPECT_EQ(plat::GetProfileInt(Ini, "OPTIONS", "NoteFontHeight", 0), 15);
  EXPECT_EQ(plat::GetProfileInt(Ini, "OPTIONS", "NoteFontWeight", 0), 700);
}

}  // namespace
