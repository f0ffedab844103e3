// The notes pane as a user works it: showing notes, writing and editing them in the
// note editor, a save that fails, stepping through notes and sets, and the menu
// state while a note is edited.
#include "notes/window/notes_pane.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "app/menu_state.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane_state.h"
#include "notes_fixture.h"
#include "platform/bars.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/rich_edit.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "support/temp_folder.h"
#include "views/passage_window.h"
#include "views/view_options.h"

namespace {

using plat::testing::ShownMessages;

TEST_F(NotesTest, FirstStartMakesMyNotesAndShowsTheNoNoteText) {
  Start();
  EXPECT_EQ(plat::TabCount(NotesTabs), 1);
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "My Notes");
  EXPECT_EQ(ViewText(), "No note for Ge 1:1.");
  EXPECT_EQ(plat::StatusText(StatusBarWnd, StatusPartNote), "Ge 1:1");
  EXPECT_EQ(testsupport::ReadFile("My Notes.nmd"), std::string(VerseCount, '\0'));
  EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(NotesTest, WritingANoteStoresItShowsItAndMarksTheTab) {
  Start();
  WriteNote("In the beginning\r\nsecond line");
  EXPECT_FALSE(NoteEditing);
  EXPECT_FALSE(plat::IsVisible(NoteEditorWnd));
  EXPECT_TRUE(plat::IsVisible(NoteView));
  EXPECT_EQ(ViewText(), "In the beginning\r\nsecond line");
  EXPECT_EQ(StoredNote(0, 0), "In the beginning\r\nsecond line");
  EXPECT_EQ(StoredNote(0, 1), "");
  plat::UpdateNow(PassageWindow);
  plat::testing::PumpEvents();
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "\xBB My Notes");
}

TEST_F(NotesTest, EditingStartsFromTheNoteAndCancelKeepsIt) {
  MakeSetFiles("My Notes", {{2, "kept"}});
  Start();
  Command(CmdNextNote);
  ASSERT_EQ(NoteSetTable.noteVerse, 2);
  Command(CmdEditNote);
  EXPECT_TRUE(plat::IsVisible(NoteEditorWnd));
  EXPECT_FALSE(plat::IsVisible(NotesTabs));
  EXPECT_EQ(plat::RichText(NoteEditor), "kept");
  EXPECT_EQ(plat::FocusedWindow(), NoteEditor);
  plat::RichSetText(NoteEditor, "changed");
  PressEditorButton(NoteCancelButton);
  EXPECT_FALSE(NoteEditing);
  EXPECT_EQ(ViewText(), "kept");
  EXPECT_EQ(StoredNote(0, 2), "kept");
  // A verse without a note starts with an empty editor, not the no-note text.
  Command(CmdNextNote);
  ASSERT_EQ(NoteSetTable.noteVerse, 3);  // the only note: stepping moves one verse
  Command(CmdEditNote);
  EXPECT_EQ(plat::RichText(NoteEditor), "");
  PressEditorButton(NoteCancelButton);
}

// Another copy of the program saved the set meanwhile: the editor starts from what
// is stored now, not from the note shown before.
TEST_F(NotesTest, EditingStartsFromTheNoteAsStoredNow) {
  MakeSetFiles("My Notes", {{0, "before"}});
  Start();
  ASSERT_EQ(ViewText(), "before");
  MakeSetFiles("My Notes", {{0, "written by the other copy"}});
  Command(CmdEditNote);
  EXPECT_EQ(plat::RichText(NoteEditor), "written by the other copy");
  PressEditorButton(NoteCancelButton);
  EXPECT_EQ(ViewText(), "written by the other copy");
}

TEST_F(NotesTest, TheEditorCaptionNamesTheSetAndTheVerse) {
  MakeSetFiles("My Notes", {{23145, "Matthew"}});  // Matthew 1:1
  Start();
  Command(CmdNextNote);
  plat::testing::StartRecording();
  Command(CmdEditNote);
  plat::UpdateNow(NoteEditorWnd);
  plat::testing::StopRecording();
  bool drawn = false;
  for (const auto& t : plat::testing::RecordedTexts()) {
    if (t.text == "Editing note \"My Notes\" for Matthew 1:1") drawn = t.x == 2 && t.y == 3;
  }
  EXPECT_TRUE(drawn);
  const plat::Size size = plat::ClientSize(NoteEditorWnd);
  const plat::Rect save = PlaceOf(plat::ChildById(NoteEditorWnd, NoteSaveButton));
  EXPECT_EQ(save.left, size.width - 180);
  EXPECT_EQ(save.Width(), 60);
  EXPECT_EQ(PlaceOf(NoteEditor).top, 21);
  PressEditorButton(NoteCancelButton);
}

TEST_F(NotesTest, SavingAnEmptyEditorEmptiesTheNote) {
  MakeSetFiles("My Notes", {{0, "old"}, {5, "five"}});
  Start();
  WriteNote("");
  EXPECT_EQ(StoredNote(0, 0), "");
  EXPECT_EQ(StoredNote(0, 5), "five");
  EXPECT_EQ(ViewText(), "");  // not the no-note text
  EXPECT_FALSE(HasNote(0));
}

// A paste of 78,000 characters was saved cut to 65,533 without a word. A text past
// the limit is refused by Save with its length and the excess, the old note stays,
// and the editor keeps the whole text; one at the limit, line breaks counted as two
// bytes, is saved whole.
TEST_F(NotesTest, ANoteLongerThanANoteHoldsIsNotSavedCut) {
  MakeSetFiles("My Notes", {{0, "old"}});
  Start();
  WriteNote(std::string(78000, 'x'));
  ASSERT_EQ(plat::testing::ShownMessages().size(), 1u);
  EXPECT_EQ(plat::testing::ShownMessages()[0].text,
            "This note is 78,000 characters long, more than a note can hold (65,533; a line "
            "break counts as two). Shorten it by 12,467 characters, then save it again.");
  EXPECT_EQ(StoredNote(0, 0), "old");
  EXPECT_TRUE(NoteEditing);
  EXPECT_EQ(plat::RichText(NoteEditor).size(), 78000u);
  PressEditorButton(NoteCancelButton);
  const struct {
    std::string text;
    bool saved;
  } rows[] = {
      {std::string(65533, 'x'), true},
      {std::string(65534, 'x'), false},
      {std::string(65531, 'x') + "\r\n", true},
      {std::string(65532, 'x') + "\r\n", false},
  };
  for (const auto& r : rows) {
    const size_t told = plat::testing::ShownMessages().size();
    WriteNote(r.text);
    EXPECT_EQ(StoredNote(0, 0) == r.text, r.saved) << r.text.size();
    EXPECT_EQ(plat::testing::ShownMessages().size() == told, r.saved) << r.text.size();
    if (NoteEditing) PressEditorButton(NoteCancelButton);
  }
}

bool FailWrites(plat::testing::FileCall call) {
  return call != plat::testing::FileCall::Write;
}

// A full disk: the user is told why, the editor stays open with the typed text, and
// once there is room again the same Save stores it.
TEST_F(NotesTest, AFailedSaveKeepsTheEditorOpenWithTheText) {
  MakeSetFiles("My Notes", {{0, "old"}});
  Start();
  Command(CmdEditNote);
  plat::RichSetText(NoteEditor, "typed with care");
  plat::testing::SetFileCallFilter(FailWrites);
  PressEditorButton(NoteSaveButton);
  plat::testing::SetFileCallFilter(nullptr);
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].text, "Failure writing. Disk may be full!");
  EXPECT_EQ(ShownMessages()[0].icon, plat::MessageIcon::Stop);
  EXPECT_TRUE(NoteEditing);
  EXPECT_TRUE(plat::IsVisible(NoteEditorWnd));
  EXPECT_EQ(plat::RichText(NoteEditor), "typed with care");
  EXPECT_EQ(StoredNote(0, 0), "old");
  EXPECT_EQ(ViewText(), "old");
  PressEditorButton(NoteSaveButton);
  EXPECT_FALSE(NoteEditing);
  EXPECT_EQ(StoredNote(0, 0), "typed with care");
}

// Another program holds the notes file: the user may retry, and Cancel keeps the
// editor open; once the file is free the same Save stores the text.
TEST_F(NotesTest, ABusyNotesFileAsksToRetryAndKeepsTheEditor) {
  Start();
  Command(CmdEditNote);
  plat::RichSetText(NoteEditor, "waiting");
  const plat::FileHandle held =
      plat::OpenFile("My Notes.nmd", plat::FileAccess::Read, plat::FileShare::None,
                     plat::FileCreate::OpenExisting, plat::FileHint::None);
  ASSERT_NE(held, plat::NoFile);
  plat::testing::ScriptMessageAnswers({plat::AnswerRetry, plat::AnswerCancel});
  PressEditorButton(NoteSaveButton);
  plat::CloseFile(held);
  ASSERT_EQ(ShownMessages().size(), 2u);
  EXPECT_EQ(ShownMessages()[0].text,
            "There was an error opening the file \"My Notes.nmd\". Please make sure this file "
            "is not being used by any other program.");
  EXPECT_EQ(ShownMessages()[0].buttons, plat::MessageButtons::RetryCancel);
  EXPECT_TRUE(NoteEditing);
  EXPECT_EQ(plat::RichText(NoteEditor), "waiting");
  PressEditorButton(NoteSaveButton);
  EXPECT_EQ(StoredNote(0, 0), "waiting");
}

// Closing the program while a note is edited: a changed note is asked about; Yes
// saves it (a failed save keeps the program open, editing the text), No drops it,
// Cancel keeps editing; a note left as it was opened closes without a question. A
// termination signal's forced close asks nothing.
TEST_F(NotesTest, ClosingWhileEditingAsksAboutAChangedNote) {
  struct Row {
    const char* typed;  // null: the text is left as it was opened
    int answer;
    bool saveFails;
    plat::Param closeKind;
    bool asks;
    bool closes;
    const char* stored;
  };
  using plat::AnswerCancel, plat::AnswerNo, plat::AnswerYes, plat::CloseForced;
  const Row rows[] = {
      {nullptr, AnswerCancel, false, 0, false, true, "old"},
      {nullptr, AnswerYes, true, 0, false, true, "old"},
      {"old\r\n", AnswerYes, false, 0, true, true, "old\r\n"},
      {"new", AnswerYes, true, 0, true, false, "old"},
      {"new", AnswerNo, false, 0, true, true, "old"},
      {"new", AnswerNo, true, 0, true, true, "old"},
      {"new", AnswerCancel, false, 0, true, false, "old"},
      {"new", AnswerCancel, true, 0, true, false, "old"},
      {"new", AnswerCancel, false, CloseForced, false, true, "old"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.typed ? row.typed : "(unchanged)") + " answer " +
                 std::to_string(row.answer) + (row.saveFails ? " failing" : ""));
    MakeSetFiles("My Notes", {{50, "old"}});
    Start();
    SetCurrentVerse(50);
    Command(CmdEditNote);
    if (row.typed) plat::RichSetText(NoteEditor, row.typed);
    const size_t before = ShownMessages().size();
    plat::testing::ScriptMessageAnswers({row.answer});
    if (row.saveFails) plat::testing::SetFileCallFilter(FailWrites);
    plat::SendTo(MainWindow, plat::Message::Close, row.closeKind);
    plat::testing::PumpEvents();
    plat::testing::SetFileCallFilter(nullptr);
    ASSERT_EQ(ShownMessages().size() > before, row.asks);
    if (row.asks) {
      const plat::testing::ShownMessage& asked = ShownMessages()[before];
      EXPECT_EQ(asked.text, "Save changes to the note for Genesis 2:20?");
      EXPECT_EQ(asked.caption, "Quillmere97");
      EXPECT_EQ(asked.icon, plat::MessageIcon::Question);
      EXPECT_EQ(asked.buttons, plat::MessageButtons::YesNoCancel);
    }
    if (row.asks && row.answer == AnswerYes && row.saveFails) {
      ASSERT_EQ(ShownMessages().size(), before + 2);
      EXPECT_EQ(ShownMessages()[before + 1].text, "Failure writing. Disk may be full!");
    }
    EXPECT_EQ(MainWindow == nullptr, row.closes);
    if (!row.closes) {
      EXPECT_TRUE(NoteEditing);
      EXPECT_EQ(plat::RichText(NoteEditor), row.typed);
      PressEditorButton(NoteCancelButton);
      plat::SendTo(MainWindow, plat::Message::Close);
      EXPECT_EQ(MainWindow, nullptr);
    }
    EXPECT_EQ(StoredNoteIn("My Notes", 50), row.stored);
  }
}

TEST_F(NotesTest, WhileEditingTheSetAndVerseCommandsAreGreyed) {
  Start();
  Command(CmdEditNote);
  for (int id : {CmdFontNotes, CmdGoToNote, CmdPreviousNote, CmdNextNote, CmdPreviousNoteSet,
                 CmdNextNoteSet, CmdNoteForPassage, CmdNoteForVerseList, CmdEditNote,
                 CmdSearchNotes, CmdCreateNoteSet, CmdDeleteNoteSet, CmdRenameNoteSet}) {
    EXPECT_TRUE(IsCommandGreyed(id)) << id;
  }
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdEditNote), plat::ToolIndeterminate);
  // The accelerator of a greyed item does nothing.
  plat::testing::SendKey(NoteEditor, plat::KeyDown, plat::ModAlt);
  EXPECT_EQ(NoteSetTable.noteVerse, 0);
  PressEditorButton(NoteCancelButton);
  for (int id :
       {CmdFontNotes, CmdGoToNote, CmdNextNote, CmdEditNote, CmdSearchNotes, CmdDeleteNoteSet}) {
    EXPECT_FALSE(IsCommandGreyed(id)) << id;
  }
  EXPECT_TRUE(IsCommandGreyed(CmdNoteForVerseList));  // the verse list is empty
}

// Moving the bound passage while a note is edited must not move the editor's note
// verse, or Save would write the text over another verse's note.
TEST_F(NotesTest, TheBoundPassageMovingUnderTheEditorLeavesItsVerse) {
  MakeSetFiles("My Notes", {{10, "ten"}});
  Start();
  Command(CmdEditNote);
  plat::RichSetText(NoteEditor, "for Genesis 1:1");
  SetCurrentVerse(10);
  EXPECT_EQ(NoteSetTable.noteVerse, 0);
  PressEditorButton(NoteSaveButton);
  EXPECT_EQ(StoredNote(0, 0), "for Genesis 1:1");
  EXPECT_EQ(StoredNote(0, 10), "ten");
}

// Saving or printing with notes while a note is edited uses noteBuffer as work space
// and then shows the note verse again: that restores the note, so Cancel and a new
// Edit start from it, not from whatever note was written out last.
TEST_F(NotesTest, ShowingTheNoteVerseUnderTheEditorRestoresItsNote) {
  MakeSetFiles("My Notes", {{0, "mine"}, {10, "ten"}});
  Start();
  Command(CmdEditNote);
  std::strcpy(NoteSetTable.noteBuffer, "ten");
  ShowNote(NoteSetTable.noteVerse);
  PressEditorButton(NoteCancelButton);
  Command(CmdEditNote);
  EXPECT_EQ(plat::RichText(NoteEditor), "mine");
  PressEditorButton(NoteCancelButton);
}

TEST_F(NotesTest, StepsThroughNotesAndSetsWrapping) {
  MakeSetFiles("My Notes", {{3, "a"}, {31101, "last"}});
  MakeSetFiles("Second", {{7, "b"}});
  Start();
  ASSERT_EQ(plat::TabCount(NotesTabs), 2);
  // Stepping shows a hidden notes pane first.
  Command(CmdViewNotes);
  ASSERT_FALSE(plat::IsVisible(NoteView));
  struct Step {
    int command;
    int set;
    int verse;
    const char* shown;
  };
  const Step steps[] = {
      {CmdNextNote, 0, 3, "a"},
      {CmdNextNote, 0, 31101, "last"},
      {CmdNextNote, 0, 3, "a"},  // wraps from Revelation 22:21
      {CmdPreviousNote, 0, 31101, "last"},
      {CmdNextNoteSet, 1, 31101, "No note for Re 22:21."},
      {CmdNextNote, 1, 7, "b"},
      {CmdNextNote, 1, 8, "No note for Ge 1:9."},     // the only note: its neighbour
      {CmdNextNoteSet, 0, 8, "No note for Ge 1:9."},  // wraps to the first set
      {CmdPreviousNoteSet, 1, 8, "No note for Ge 1:9."},
  };
  for (const Step& s : steps) {
    Command(s.command);
    EXPECT_EQ(NoteSetTable.currentSet, s.set) << s.command;
    EXPECT_EQ(NoteSetTable.noteVerse, s.verse) << s.command;
    EXPECT_EQ(ViewText(), s.shown) << s.command;
    EXPECT_EQ(plat::TabSelected(NotesTabs), s.set) << s.command;
    EXPECT_TRUE(plat::IsVisible(NoteView)) << s.command;
  }
}

TEST_F(NotesTest, EveryTabMarksTheNotesOfThePassageVerse) {
  MakeSetFiles("A set", {{4, "a"}});
  MakeSetFiles("B set", {{4, "b"}, {5, "b"}});
  Start();
  SetCurrentVerse(4);
  plat::UpdateNow(PassageWindow);
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "\xBB A set");
  EXPECT_EQ(plat::TabText(NotesTabs, 1), "\xBB B set");
  // A screen reader hears the names without the mark.
  std::vector<std::string> names;
  for (const plat::testing::AccessibleNode& row :
       plat::testing::AccessibleTreeOf(NotesTabs).children) {
    if (row.children.size() != 2u) continue;  // the row of tabs, not the notes window
    for (const plat::testing::AccessibleNode& tab : row.children) names.push_back(tab.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A set", "B set"}));
  SetCurrentVerse(5);
  plat::UpdateNow(PassageWindow);
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "A set");
  EXPECT_EQ(plat::TabText(NotesTabs, 1), "\xBB B set");
}

TEST_F(NotesTest, ClickingATabSwitchesTheSet) {
  MakeSetFiles("A set", {{0, "from a"}});
  MakeSetFiles("B set", {{0, "from b"}});
  Start();
  EXPECT_EQ(ViewText(), "from a");
  plat::TabClick(NotesTabs, 1);
  plat::testing::PumpEvents();
  EXPECT_EQ(NoteSetTable.currentSet, 1);
  EXPECT_EQ(ViewText(), "from b");
}

TEST_F(NotesTest, BindingShowsThePassageVerseAndVerseForNoteMovesThePassage) {
  MakeSetFiles("My Notes", {{20, "twenty"}});
  ASSERT_TRUE(plat::WriteProfileString("Quillmere.INI", "MISC", "BindNotes", "0"));
  Start();
  SetCurrentVerse(20);
  EXPECT_EQ(NoteSetTable.noteVerse, 0);
  Command(CmdBindNotes);
  EXPECT_TRUE(BindNotes);
  EXPECT_TRUE(IsCommandChecked(CmdBindNotes));
  EXPECT_EQ(ViewText(), "twenty");
  Command(CmdBindNotes);
  EXPECT_FALSE(BindNotes);
  EXPECT_FALSE(IsCommandChecked(CmdBindNotes));
  Command(CmdNextNote);  // the only note: on to verse 21
  SetCurrentVerse(0);
  Command(CmdVerseForNote);
  EXPECT_EQ(CurrentVerse, 21);
}

TEST_F(NotesTest, AnUnreadableNotesFileIsReportedAndTheViewKeepsItsNote) {
  MakeSetFiles("My Notes", {{0, "first"}, {9, "nine"}});
  Start();
  std::remove("My Notes.nmd");
  Command(CmdNextNote);
  ASSERT_FALSE(ShownMessages().empty());
  EXPECT_EQ(ShownMessages().back().text, "Error reading note file");
  EXPECT_EQ(ShownMessages().back().caption, "Error");
  EXPECT_EQ(NoteSetTable.noteVerse, 0);
  EXPECT_EQ(ViewText(), "first");
}

// A set that does not load is named at start-up with its file and the reason, and
// the sets after it load; with none loaded, "My Notes" is not made beside them.
TEST_F(NotesTest, StartUpNamesTheFileAndTheReasonOfASetThatDoesNotLoad) {
  ASSERT_EQ(mkfifo("A pipe.nmi", 0644), 0);
  MakeSetFiles("Study", {{0, "kept"}});
  Start();
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].text,
            "The note set \"A pipe\" was not loaded: A pipe.nmi: not a regular file. Its files "
            "were left as they are.");
  EXPECT_EQ(ShownMessages()[0].caption, "Error");
  EXPECT_EQ(ShownMessages()[0].icon, plat::MessageIcon::Stop);
  ASSERT_EQ(plat::TabCount(NotesTabs), 1);
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "\xBB Study");  // the note mark of Genesis 1:1
  EXPECT_EQ(ViewText(), "kept");
}

TEST_F(NotesTest, WithNoSetLoadedMyNotesIsNotMadeBesideTheOthers) {
  ASSERT_EQ(mkdir("Study.nmi", 0755), 0);
  Start();
  ASSERT_EQ(ShownMessages().size(), 2u);
  EXPECT_EQ(ShownMessages()[0].text,
            "The note set \"Study\" was not loaded: Study.nmi: Is a directory. Its files were left "
            "as they are.");
  EXPECT_EQ(ShownMessages()[1].text,
            "Error creating note files: \"My Notes\" was not made, as this folder already holds "
            "note-set files (Study.nmi)");
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "My Notes");
  EXPECT_EQ(ViewText(), "No note for Ge 1:1.");
  EXPECT_FALSE(plat::FileExists("My Notes.nmd"));
  EXPECT_FALSE(plat::FileExists("My Notes.nmi"));
}

// Another program stores a note longer than the editor holds while the program
// runs: Edit refuses it with the reason and leaves the editor closed, so no Save
// can store it cut, as an unchanged Save did (at 65,533 bytes).
TEST_F(NotesTest, EditRefusesANoteLongerThanTheEditorHolds) {
  MakeSetFiles("My Notes", {{0, "short"}});
  Start();
  MakeSetFiles("My Notes", {{0, std::string(70003, 'x')}});
  const std::string stored = testsupport::ReadFile("My Notes.nmd");
  Command(CmdEditNote);
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].text,
            "This note is 70,003 characters long, more than the note editor can hold (65,533). "
            "It was left as it is.");
  EXPECT_FALSE(NoteEditing);
  EXPECT_FALSE(plat::IsVisible(NoteEditorWnd));
  EXPECT_EQ(testsupport::ReadFile("My Notes.nmd"), stored);
}

}  // namespace
