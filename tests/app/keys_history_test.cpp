// The keyboard as a desktop user expects it: the note editor's own editing keys
// beside the main window's accelerators, the usual Ctrl shortcuts, the passage text
// larger and smaller, Back and Forward through the passage's jumps, and the
// passage's "Edit Note for" item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/bookmarks.h"
#include "app/menu_state.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane_state.h"
#include "notes_fixture.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/rich_edit.h"
#include "platform/window.h"
#include "res/commands.h"
#include "text/verse_records.h"
#include "views/passage_history.h"
#include "views/passage_window.h"
#include "views/view_options.h"

namespace {

using plat::ModAlt;
using plat::ModControl;
using plat::ModNone;
using plat::ModShift;
using plat::testing::SendKey;

constexpr int CancelButton = 212;

// The dialogs run so far, as one text.
std::string DialogsRun() {
  std::string names;
  for (const std::string& n : plat::testing::RunDialogNames()) names += n + " ";
  return names;
}

// While the editor has the keyboard its editing keys move and select in it, and the
// passage stays; the keys that are no editing keys still reach their commands.
TEST_F(NotesTest, TheEditorKeepsItsEditingKeysAndOtherKeysStillWork) {
  MakeSetFiles("My Notes", {{0, "first line\r\nsecond line"}});
  Start();
  Command(CmdEditNote);
  ASSERT_EQ(plat::FocusedWindow(), NoteEditor);
  const int end = plat::RichLength(NoteEditor);
  const struct Row {
    int key, mods;
    int first, last;  // the editor's selection after the key
  } rows[] = {
      {plat::KeyEnd, ModControl, end, end},
      {plat::KeyHome, ModControl, 0, 0},
      {plat::KeyEnd, ModControl | ModShift, 0, end},
      {plat::KeyRight, ModNone, end, end},
      {plat::KeyLeft, ModControl, 19, 19},  // to the start of "line"
      {plat::KeyHome, ModShift, 12, 19},    // to the start of its line
      {plat::KeyEnd, ModNone, end, end},
  };
  for (const Row& r : rows) {
    SendKey(NoteEditor, r.key, r.mods);
    const plat::TextRange s = plat::RichSelection(NoteEditor);
    EXPECT_EQ(std::min(s.first, s.end), r.first) << r.key << " " << r.mods;
    EXPECT_EQ(std::max(s.first, s.end), r.last) << r.key << " " << r.mods;
  }
  EXPECT_EQ(CurrentVerse, 0);
  SendKey(NoteEditor, plat::KeyBack);
  EXPECT_EQ(plat::RichText(NoteEditor), "first line\r\nsecond lin");
  EXPECT_TRUE(NoteEditing);
  // Ctrl+F is no editing key: Word Search opens from the editor.
  SendKey(NoteEditor, 'F', ModControl);
  EXPECT_EQ(DialogsRun(), "WordSearch ");
  EXPECT_TRUE(NoteEditing);
  PressEditorButton(CancelButton);
}

// The usual shortcuts open what their menu items open; the original keys stay.
TEST_F(NotesTest, TheUsualCtrlShortcutsOpenTheirDialogs) {
  Start();
  const struct Row {
    int key, mods;
    const char* dialog;
  } rows[] = {
      {'F', ModControl, "WordSearch "}, {'F', ModControl | ModShift, "PhraseSearch "},
      {'L', ModControl, "GotoVerse "},  {'P', ModControl, "PrintRange "},
      {'W', ModAlt, "WordSearch "},     {'G', ModAlt, "GotoVerse "},
  };
  for (const Row& r : rows) {
    plat::testing::ResetSeams();
    SendKey(PassageWindow, r.key, r.mods);
    EXPECT_EQ(DialogsRun(), r.dialog) << char(r.key) << " " << r.mods;
  }
  SendKey(PassageWindow, 'Q', ModControl);
  plat::testing::PumpEvents();
  EXPECT_FALSE(plat::IsWindowAlive(MainWindow));
}

TEST_F(NotesTest, CtrlPlusAndMinusStepThePassageTextAndCtrlNGoesBack) {
  Start();
  Bookmarks[9] = 500;
  const struct Row {
    int key, mods;
    int step, height;  // ReadWindowFont is 16 pixels high
  } rows[] = {
      {plat::KeyPlus, ModControl, 1, 18},
      {plat::KeyPlus, ModControl | ModShift, 2, 19},  // "+" as Shift+"="
      {'N', ModControl, 0, 16},
      {plat::KeyMinus, ModControl, -1, 14},
      {plat::KeyMinus, ModControl, -2, 13},
  };
  for (const Row& r : rows) {
    SendKey(PassageWindow, r.key, r.mods);
    EXPECT_EQ(PassageFontStep, r.step) << r.key << " " << r.mods;
    EXPECT_EQ(PassageFontHeight(), r.height) << r.key << " " << r.mods;
  }
  for (int i = 0; i < 10; ++i) SendKey(PassageWindow, plat::KeyMinus, ModControl);
  EXPECT_EQ(PassageFontStep, MinPassageFontStep);
  EXPECT_EQ(PassageFontHeight(), 6);
  // The passage paints in the stepped height; printing keeps the chosen font.
  plat::testing::StartRecording();
  plat::UpdateNow(PassageWindow);
  plat::testing::StopRecording();
  ASSERT_FALSE(plat::testing::RecordedTexts().empty());
  EXPECT_EQ(std::abs(plat::testing::RecordedTexts().back().font.height), 6);
  EXPECT_EQ(ReadWindowFont.height, 16);
  // Ctrl+0 is still bookmark 10.
  SendKey(PassageWindow, '0', ModControl);
  EXPECT_EQ(CurrentVerse, 500);
  EXPECT_EQ(PassageFontStep, MinPassageFontStep);
}

// Back and Forward walk the jumps, not the scrolling; the keys, the mouse buttons and
// the menu items do the same, and are greyed while there is nowhere to go.
TEST_F(NotesTest, BackAndForwardWalkThePassagesJumps) {
  MakeSetFiles("My Notes", {{7, "seven"}});
  Start();
  EXPECT_TRUE(IsCommandGreyed(CmdHistoryBack));
  EXPECT_TRUE(IsCommandGreyed(CmdHistoryForward));
  const int john = FindVerse(43, 1, 1);
  Command(CmdGoToBook(43));
  EXPECT_EQ(CurrentVerse, john);
  EXPECT_FALSE(IsCommandGreyed(CmdHistoryBack));
  plat::testing::DriveNextDialog([](plat::Window d) {
    plat::SetItemText(d, 10, "Ro 8:28");
    plat::testing::PressButton(d, 1);
  });
  Command(CmdGoToVerse);
  const int romans = FindVerse(45, 8, 28);
  ASSERT_EQ(CurrentVerse, romans);
  SendKey(PassageWindow, plat::KeyDown);  // scrolling adds no place
  SendKey(PassageWindow, plat::KeyDown);
  const int scrolled = CurrentVerse;
  ASSERT_NE(scrolled, romans);
  Command(CmdNextNote);  // the note of verse 7, then the passage to it
  Command(CmdVerseForNote);
  ASSERT_EQ(CurrentVerse, 7);
  const struct Row {
    int key, mods;
    plat::testing::Button button;  // used when key is 0
    int verse;
  } rows[] = {
      {plat::KeyLeft, ModAlt | ModShift, {}, scrolled},  // where the user left
      {0, 0, plat::testing::Button::Back, john},
      {plat::KeyBrowserBack, ModNone, {}, 0},
      {plat::KeyLeft, ModAlt | ModShift, {}, 0},  // nothing before the first place
      {plat::KeyRight, ModAlt | ModShift, {}, john},
      {0, 0, plat::testing::Button::Forward, scrolled},
      {plat::KeyBrowserForward, ModNone, {}, 7},
      {plat::KeyRight, ModAlt | ModShift, {}, 7},
  };
  for (const Row& r : rows) {
    if (r.key) {
      SendKey(PassageWindow, r.key, r.mods);
    } else {
      plat::testing::Click(PassageWindow, 20, 20, r.button);
    }
    EXPECT_EQ(CurrentVerse, r.verse) << r.key << " " << r.mods;
  }
  EXPECT_TRUE(IsCommandGreyed(CmdHistoryForward));
  // A jump from the middle drops the places ahead; a jump to the verse shown adds none.
  Command(CmdHistoryBack);
  Command(CmdGoToBookmark(1));  // bookmark 1 is Genesis 1:1
  EXPECT_TRUE(IsCommandGreyed(CmdHistoryForward));
  Command(CmdGoToBookmark(1));
  Command(CmdHistoryBack);
  EXPECT_EQ(CurrentVerse, scrolled);
  // Alt+Left and Alt+Right still step through the note sets, not the history.
  SendKey(PassageWindow, plat::KeyRight, ModAlt);
  EXPECT_EQ(CurrentVerse, scrolled);
}

TEST_F(NotesTest, ThePassagesMenuEditsTheNoteOfItsVerse) {
  MakeSetFiles("My Notes", {{0, "Genesis"}});
  Start();
  const int john = FindVerse(43, 3, 16);
  SetCurrentVerse(john);
  plat::testing::ScriptPopupChoice(CmdEditNoteForPassage);
  plat::testing::Click(PassageWindow, 30, 10, plat::testing::Button::Right);
  plat::testing::PumpEvents();
  const auto& rows = plat::testing::LastPopupRows();
  size_t goTo = 0;
  while (goTo < rows.size() && rows[goTo].text != "Go to Note for Joh 3:16\tF10") ++goTo;
  ASSERT_LT(goTo + 1, rows.size());
  EXPECT_EQ(rows[goTo + 1].text, "Edit Note for Joh 3:16");
  EXPECT_EQ(rows[goTo + 1].id, CmdEditNoteForPassage);
  EXPECT_TRUE(NoteEditing);
  EXPECT_EQ(NoteSetTable.noteVerse, john);
  EXPECT_EQ(plat::RichText(NoteEditor), "");
  EXPECT_EQ(plat::FocusedWindow(), NoteEditor);
  plat::RichSetText(NoteEditor, "For God so loved");
  PressEditorButton(211);
  EXPECT_EQ(StoredNote(0, john), "For God so loved");
  EXPECT_EQ(StoredNote(0, 0), "Genesis");
  // While a note is edited the item is greyed.
  Command(CmdEditNote);
  plat::testing::ScriptPopupChoice(0);
  plat::testing::Click(PassageWindow, 30, 10, plat::testing::Button::Right);
  bool greyed = false;
  for (const auto& row : plat::testing::LastPopupRows()) {
    if (row.id == CmdEditNoteForPassage) greyed = row.greyed;
  }
  EXPECT_TRUE(greyed);
  PressEditorButton(CancelButton);
}

}  // namespace
