// The note dialogs and the note view's own ways out: Go to Note, Create, Rename and
// Delete Note Set, Search Notes with Find First and Find Next, the cross-reference
// lists of a "#" line, the context menu and the clipboard.
#include <gtest/gtest.h>

#include <string>

#include "app/menu_state.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane_state.h"
#include "notes_fixture.h"
#include "platform/bars.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/menu.h"
#include "platform/rich_edit.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/note_dialogs.h"
#include "res/search_dialogs.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "support/temp_folder.h"
#include "views/selection.h"
#include "views/verse_list_window.h"

namespace {

using plat::testing::DriveNextDialog;
using plat::testing::RunDialogNames;
using plat::testing::ShownMessages;

// The next modal dialog gets text in its edit field and then OK.
void TypeAndOk(int field, const std::string& text) {
  // The callback runs when a later command opens the dialog, after this function has returned, so
  // field and text are captured by value. Call this before the command that opens the dialog.
  DriveNextDialog([field, text](plat::Window d) {
    plat::SetItemText(d, field, text);
    plat::testing::PressButton(d, NoteDialogOk);
  });
}

// Empty when no message has been shown, so a test can print it or compare it without checking the
// list first.
std::string LastMessage() {
  return ShownMessages().empty() ? "" : ShownMessages().back().text;
}

// The dialog opens with the current note's reference, Ge 1:1 for verse 0, which the callback reads
// before typing over it. Verse numbers count from 0 through the whole text, and OK moves both the
// note and the keyboard focus to the view.
TEST_F(NotesTest, GoToNoteShowsTheNoteOfTheTypedReference) {
  MakeSetFiles("My Notes", {{23145, "begat"}});
  Start();
  std::string shown;
  DriveNextDialog([&shown](plat::Window d) {
    shown = plat::WindowText(plat::DialogItemWindow(d, NoteDialogNameField));
    plat::SetItemText(d, NoteDialogNameField, "Mt 1:1");
    plat::testing::PressButton(d, NoteDialogOk);
  });
  Command(CmdGoToNote);
  EXPECT_EQ(shown, "Ge 1:1");
  EXPECT_EQ(NoteSetTable.noteVerse, 23145);
  EXPECT_EQ(ViewText(), "begat");
  EXPECT_EQ(plat::FocusedWindow(), NoteView);
  EXPECT_EQ(RunDialogNames().back(), "GotoNote");
}

TEST_F(NotesTest, GoToNoteKeepsItsDialogOpenOnABadReference) {
  Start();
  // The -1 is no verse, so the check for 0 below also fails if the callback did not run.
  int verseAfterBadText = -1;
  DriveNextDialog([&verseAfterBadText](plat::Window d) {
    plat::SetItemText(d, NoteDialogNameField, "Nowhere 9");
    plat::testing::PressButton(d, NoteDialogOk);
    // Read between the two presses of OK: the refused text must leave the note at verse 0, while
    // Ge 1:3 then moves it to 2. The end state alone could not show that.
    verseAfterBadText = NoteSetTable.noteVerse;
    // The dialog is still there to take a good reference.
    plat::SetItemText(d, NoteDialogNameField, "Ge 1:3");
    plat::testing::PressButton(d, NoteDialogOk);
  });
  Command(CmdGoToNote);
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].text, "Unrecognized Refrence");
  EXPECT_EQ(ShownMessages()[0].caption, "Error");
  EXPECT_EQ(verseAfterBadText, 0);
  EXPECT_EQ(NoteSetTable.noteVerse, 2);
}

// A new set holds no notes: its .nmd is one zero byte for each verse. The set current before stays
// current, so creating one does not move the user away from the note being read.
TEST_F(NotesTest, CreateAddsTheLastTabWithoutSelectingIt) {
  Start();
  TypeAndOk(NoteDialogNameField, "Sermons");
  Command(CmdCreateNoteSet);
  EXPECT_TRUE(ShownMessages().empty()) << LastMessage();
  ASSERT_EQ(plat::TabCount(NotesTabs), 2);
  EXPECT_EQ(plat::TabText(NotesTabs, 1), "Sermons");
  EXPECT_EQ(NoteSetTable.currentSet, 0);
  EXPECT_EQ(testsupport::ReadFile("Sermons.nmd"), std::string(VerseCount, '\0'));
  EXPECT_EQ(plat::FocusedWindow(), NoteView);
}

TEST_F(NotesTest, CreateRefusesANameThatExistsOrLeavesTheFolder) {
  Start();
  // Written after Start and without an .nmi, so this is a file on disk but no set with a tab. It
  // must be refused by the look at the folder, with another message than a known set's name gets,
  // and must keep its contents.
  testsupport::WriteFile("Orphan.nmd", "left behind");
  const struct {
    const char* name;
    const char* message;
  } rows[] = {
      {"My Notes", "Error creating note files: a note set called \"My Notes\" exists already"},
      {"Orphan", "Error creating note files: the file Orphan.nmd exists already"},
      {"../elsewhere", "Error creating note files"},
      {"sub/set", "Error creating note files"},
  };
  for (const auto& r : rows) {
    // The driver serves one dialog, so it is set again before each command.
    TypeAndOk(NoteDialogNameField, r.name);
    Command(CmdCreateNoteSet);
    EXPECT_EQ(LastMessage(), r.message) << r.name;
    EXPECT_EQ(ShownMessages().back().icon, plat::MessageIcon::Stop);
  }
  EXPECT_EQ(plat::TabCount(NotesTabs), 1);
  // Refusing the name is not enough: nothing may have been written outside the folder before the
  // error was told.
  EXPECT_FALSE(plat::FileExists("../elsewhere.nmd"));
  EXPECT_EQ(testsupport::ReadFile("Orphan.nmd"), "left behind");
}

// A name with characters that Windows-1252 lacks became "Agape ?????" on the tab and
// on disk, and an empty one made the hidden files ".nmd" and ".nmi" and a tab
// without a label. Both are refused at OK, over the dialog, which stays open for
// another name; Cancel then makes nothing.
TEST_F(NotesTest, CreateAndRenameRefuseNamesTheFilesCannotKeep) {
  Start();
  const struct {
    const char* utf8;
    const char* message;
  } rows[] = {
      {"Agape \xE1\xBC\x80\xCE\xB3\xE1\xBD\xB1\xCF\x80\xCE\xB7",
       "A note set's name can hold only the letters and signs of Western European languages "
       "(Windows-1252); the name typed holds others. Type another, or press Cancel."},
      {"", "A note set needs a name. Type one, or press Cancel."},
  };
  // Create and Rename must refuse the same names with the same texts, so both run through every
  // row.
  for (int command : {CmdCreateNoteSet, CmdRenameNoteSet}) {
    for (const auto& r : rows) {
      bool stayedOpen = false;
      // Messages add up over the rows and both commands, so each row checks that exactly one was
      // added to the number shown before it.
      size_t told = ShownMessages().size();
      DriveNextDialog([&](plat::Window d) {
        plat::testing::TypeItemTextUtf8(d, NoteDialogNameField, r.utf8);
        plat::testing::PressButton(d, NoteDialogOk);
        // Read before Cancel is pressed, since Cancel closes the dialog whether or not OK had left
        // it open.
        stayedOpen = plat::IsWindowAlive(d);
        plat::testing::PressButton(d, NoteDialogCancel);
      });
      Command(command);
      EXPECT_TRUE(stayedOpen) << r.message;
      ASSERT_EQ(ShownMessages().size(), told + 1) << r.message;
      EXPECT_EQ(ShownMessages().back().text, r.message);
      // The message must have an owner window, which keeps it over the dialog it speaks about.
      EXPECT_TRUE(ShownMessages().back().hadOwner);
    }
  }
  EXPECT_EQ(plat::TabCount(NotesTabs), 1);
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "My Notes");
  EXPECT_FALSE(plat::FileExists(".nmd"));
  EXPECT_FALSE(plat::FileExists(".nmi"));
  // Windows-1252 letters beyond ASCII are kept as they are.
  DriveNextDialog([](plat::Window d) {
    // The first letter is typed as two UTF-8 bytes, C3 89, and is expected on the tab as the
    // single Windows-1252 byte C9. This shows that the refusal above is for letters outside that
    // code page, not for everything beyond ASCII.
    plat::testing::TypeItemTextUtf8(d, NoteDialogNameField, "\xC3\x89tudes");
    plat::testing::PressButton(d, NoteDialogOk);
  });
  Command(CmdCreateNoteSet);
  ASSERT_EQ(plat::TabCount(NotesTabs), 2);
  EXPECT_EQ(plat::TabText(NotesTabs, 1), "\xC9tudes");
}

TEST_F(NotesTest, RenameShowsTheSetInItsTitleAndRenamesTheFiles) {
  MakeSetFiles("My Notes", {{0, "kept"}});
  Start();
  std::string title, field;
  // The title and the field are captured by reference; the command runs the dialog to its end
  // before they are read and before they leave scope.
  DriveNextDialog([&](plat::Window d) {
    title = plat::WindowText(d);
    field = plat::WindowText(plat::DialogItemWindow(d, NoteDialogNameField));
    plat::SetItemText(d, NoteDialogNameField, "Journal");
    plat::testing::PressButton(d, NoteDialogOk);
  });
  Command(CmdRenameNoteSet);
  EXPECT_EQ(title, "Change name of note set My Notes");
  EXPECT_EQ(field, "My Notes");
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "Journal");
  // Both files of the set must move together, and the note must still be found through them under
  // the new name.
  EXPECT_TRUE(plat::FileExists("Journal.nmd"));
  EXPECT_TRUE(plat::FileExists("Journal.nmi"));
  EXPECT_FALSE(plat::FileExists("My Notes.nmd"));
  EXPECT_EQ(StoredNote(0, 0), "kept");
  // A name with a path separator fails as a rename, and the tab must keep the old name along with
  // the files.
  TypeAndOk(NoteDialogNameField, "a/b");
  Command(CmdRenameNoteSet);
  EXPECT_EQ(LastMessage(),
            "Rename failed. Make sure the note set files are not in use by another program.");
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "Journal");
  // Onto another set's name: the same text, and what happened.
  TypeAndOk(NoteDialogNameField, "Other");
  Command(CmdCreateNoteSet);
  TypeAndOk(NoteDialogNameField, "Other");
  Command(CmdRenameNoteSet);
  EXPECT_EQ(LastMessage(),
            "Rename failed. Make sure the note set files are not in use by another program.\n\n"
            "A note set called \"Other\" exists already.");
  EXPECT_EQ(ShownMessages().back().caption, "Error");
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "Journal");
  // Read by the set's name, so this checks that the failed rename left the files of Journal in
  // place with their note.
  EXPECT_EQ(StoredNoteIn("Journal", 0), "kept");
  TypeAndOk(NoteDialogNameField, "Journal");  // its own name: nothing to do
  // The count is taken just before the command, because the refusals above have already left
  // messages in the list.
  const size_t told = ShownMessages().size();
  Command(CmdRenameNoteSet);
  EXPECT_EQ(ShownMessages().size(), told);
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "Journal");
}

TEST_F(NotesTest, DeleteAsksFirstAndKeepsTheLastSet) {
  MakeSetFiles("A set", {{0, "a"}});
  MakeSetFiles("B set", {{0, "b"}});
  Start();
  // The sets stand in the order of their names, A set at 0 and B set at 1, so one step makes B set
  // current. Deleting it must then fall back to tab 0 and show that set's note.
  Command(CmdNextNoteSet);
  // Answers are scripted before the command that asks. No must leave both tabs; Yes then deletes,
  // and the view follows to the remaining set.
  plat::testing::ScriptMessageAnswers({plat::AnswerNo});
  Command(CmdDeleteNoteSet);
  EXPECT_EQ(LastMessage(), "Are you SURE you want to delete the note set B set?");
  EXPECT_EQ(ShownMessages().back().buttons, plat::MessageButtons::YesNo);
  EXPECT_EQ(plat::TabCount(NotesTabs), 2);
  plat::testing::ScriptMessageAnswers({plat::AnswerYes});
  Command(CmdDeleteNoteSet);
  EXPECT_EQ(plat::TabCount(NotesTabs), 1);
  EXPECT_EQ(plat::TabSelected(NotesTabs), 0);
  EXPECT_EQ(ViewText(), "a");
  EXPECT_FALSE(plat::FileExists("B set.nmi"));
  Command(CmdDeleteNoteSet);
  // rfind with position 0 tests only the start of the text. The last set is met with an
  // information box instead of the question, so no answer is scripted here.
  EXPECT_EQ(LastMessage().rfind("You only have one note set remaining.", 0), 0u);
  EXPECT_EQ(ShownMessages().back().caption, "Delete Note Set");
  EXPECT_EQ(ShownMessages().back().icon, plat::MessageIcon::Information);
}

// Opens Search Notes, runs the given presses, and reports each message shown.
struct SearchStep {
  int button;        // Find First or Find Next
  const char* text;  // typed into Find What
  bool caseSensitive;
  bool subString;
  int verse;            // the note verse afterwards
  int selectionFirst;   // and the view's selection
  const char* message;  // the message shown, or ""
};

void RunSearch(const std::vector<SearchStep>& steps, std::string* title = nullptr) {
  // All steps run in one opening of the dialog, so a Find Next goes on from the match that the
  // step before it left. The steps are copied into the callback; title must outlive the command.
  DriveNextDialog([steps, title](plat::Window d) {
    if (title) *title = plat::WindowText(d);
    for (const SearchStep& s : steps) {
      // Counting before the press tells a message of this step from one left by an earlier step;
      // without a new one, shown is empty.
      const size_t before = ShownMessages().size();
      plat::SetItemText(d, SearchNotesText, s.text);
      plat::CheckItem(d, SearchNotesCase, s.caseSensitive);
      plat::CheckItem(d, SearchNotesSubString, s.subString);
      plat::testing::PressButton(d, s.button);
      const std::string shown = ShownMessages().size() > before ? ShownMessages().back().text : "";
      EXPECT_EQ(shown, s.message) << s.text;
      EXPECT_EQ(NoteSetTable.noteVerse, s.verse) << s.text;
      EXPECT_EQ(plat::RichSelection(NoteView).first, s.selectionFirst) << s.text;
    }
    plat::testing::PressButton(d, NoteDialogCancel);
  });
  SendCommand(CmdSearchNotes);
}

TEST_F(NotesTest, SearchNotesFindsWholeWordsThenContinuesBehindTheMatch) {
  MakeSetFiles("My Notes",
               {{5, "the beloved; and love, yes love."}, {9, "Love came"}, {12, "lovely"}});
  Start();
  std::string title;
  const int F = SearchNotesFindFirst, N = SearchNotesFindNext;
  // In verse 5, "love" begins at 17 and 27, and the "love" inside "beloved" at 6. Whole words
  // therefore give 17, 27, then "Love" at 0 of verse 9; "lovely" in verse 12 does not count, so
  // the next press finds nothing and leaves note and selection where they are. With Sub String the
  // first hit is 6.
  RunSearch({{F, "LOVE", false, false, 5, 17, ""},
             {N, "love", false, false, 5, 27, ""},
             {N, "love", false, false, 9, 0, ""},
             {N, "love", false, false, 9, 0, "Text not found"},
             {F, "love", true, false, 5, 17, ""},
             {N, "love", true, false, 5, 27, ""},
             {N, "love", true, false, 5, 27, "Text not found"},  // "Love" has a capital
             {F, "LOVE", false, true, 5, 6, ""}},                // beloved
            &title);
  EXPECT_EQ(title, "Search Note Set My Notes");
  // Without case the text is kept in lower case for the next opening.
  EXPECT_STREQ(NoteSearchText, "love");
}

TEST_F(NotesTest, SearchNotesStaysInsideTheSearchRange) {
  // One note lies before the range of 10 to 30 and one behind it, so a search that ignored either
  // limit would find a match.
  MakeSetFiles("My Notes", {{5, "grace"}, {40, "grace"}});
  Start();
  StartVerse = 10;
  EndVerse = 30;
  RunSearch({{SearchNotesFindFirst, "grace", false, false, 0, 0, "Text not found"}});
  // The range is shared program state, so it is set back to the whole text before the next part.
  StartVerse = 0;
  EndVerse = LastVerse;
  // An empty Find What closes the dialog without searching.
  bool closed = false;
  DriveNextDialog([&closed](plat::Window d) {
    plat::SetItemText(d, SearchNotesText, "");
    plat::testing::PressButton(d, SearchNotesFindFirst);
    closed = !plat::IsVisible(d);
  });
  Command(CmdSearchNotes);
  EXPECT_TRUE(closed);
  // Still the one message from the search above: the empty text closed the dialog without telling
  // anything.
  EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(NotesTest, ADoubleClickOnAReferenceLineListsItsVerses) {
  const std::string note = "See also\r\n# Ge 1:1,3 2:4 Ex 3:5\r\nend";
  MakeSetFiles("My Notes", {{0, note}});
  Start();
  struct Row {
    int at;     // where the double click's selection starts
    int count;  // the list made, or -1 for none
  };
  // Line breaks count as two characters, so the "#" line runs from 10 to 30: position 2 is in "See
  // also", 14 in the references and 33 at the start of "end". Only a click in the "#" line makes a
  // list.
  for (const Row& r : {Row{2, -1}, Row{14, 4}, Row{33, -1}}) {
    // Cleared for each row; otherwise the list of four made at 14 would still be counted at 33.
    VerseListCount = 0;
    plat::RichSetSelection(NoteView, r.at, r.at + 1);
    plat::SendTo(NoteView, plat::Message::LeftDoubleClick, 0, 0);
    EXPECT_EQ(VerseListCount, r.count < 0 ? 0 : r.count) << r.at;
  }
  // The last row cleared the count, so the list is made once more for the checks below.
  plat::RichSetSelection(NoteView, 14, 15);
  plat::SendTo(NoteView, plat::Message::LeftDoubleClick, 0, 0);
  ASSERT_EQ(VerseListCount, 4);
  // The references expand to Ge 1:1, Ge 1:3, Ge 2:4 and Ex 3:5: a number after a comma keeps the
  // chapter, and "2:4" without a book keeps Genesis. NoVerse stands behind the last entry.
  EXPECT_EQ(VerseList[0], 0);
  EXPECT_EQ(VerseList[1], 2);
  EXPECT_EQ(VerseList[4], NoVerse);
  EXPECT_EQ(ReferenceListCount, 4);
  EXPECT_STREQ(ReferenceList[3], "Exodus 3:5");
  EXPECT_EQ(plat::ListItem(ReferenceListBox, 2), "Genesis 2:4");
  EXPECT_EQ(plat::StatusText(StatusBarWnd, StatusPartSummary), "x-refs for Ge 1:1");
  EXPECT_EQ(VerseListTop, 0);
  // The verse list's top verse has this note: its tab carries the mark.
  plat::UpdateNow(VerseListView);
  EXPECT_EQ(plat::TabText(NotesTabs, 0), "\xAB \xBB My Notes");
  for (int id : {CmdPrintVerseList, CmdReadContext, CmdNoteForVerseList, CmdCopyVerseReferences,
                 CmdCopyVerseList}) {
    EXPECT_FALSE(IsCommandGreyed(id)) << id;
  }
}

// Ps 119 has 176 verses: 200 such ranges name more verses than the list holds.
TEST_F(NotesTest, AReferenceListStopsAtTheVerseListsCapacity) {
  std::string note = "#";
  for (int i = 0; i < 200; ++i) note += " Ps 119:1-176";
  MakeSetFiles("My Notes", {{0, note}});
  Start();
  plat::RichSetSelection(NoteView, 0, 1);
  plat::SendTo(NoteView, plat::Message::LeftDoubleClick, 0, 0);
  // One place of the array is kept for the closing NoVerse, so the list is full at one entry less
  // than its capacity.
  EXPECT_EQ(VerseListCount, VerseListCapacity - 1);
  EXPECT_EQ(VerseList[VerseListCapacity - 1], NoVerse);
}

TEST_F(NotesTest, TheContextMenuGreysWhatNeedsASelectionOrAList) {
  MakeSetFiles("My Notes", {{0, "faith hope charity"}});
  Start();
  // Looks in the rows of the latest popup, so its answers change with each right click. A missing
  // row fails the test by itself, since the false returned would otherwise pass for an enabled
  // item.
  auto greyed = [](int id) {
    for (const auto& row : plat::testing::LastPopupRows()) {
      if (row.id == id) return row.greyed;
    }
    ADD_FAILURE() << "no row " << id;
    return false;
  };
  plat::SendTo(NoteView, plat::Message::RightDown, 0, plat::PackWords(5, 5));
  ASSERT_EQ(plat::testing::LastPopupRows().size(), 19u);
  EXPECT_EQ(plat::testing::LastPopupRows()[0].text, "Copy Selected Text\tCtrl+C");
  for (int id : {CmdCopy, CmdWordSearchSelection, CmdPhraseSearchSelection, CmdNoteSearchSelection,
                 CmdNoteForVerseList}) {
    EXPECT_TRUE(greyed(id)) << id;
  }
  EXPECT_FALSE(greyed(CmdEditNote));
  // Characters 6 to 10 are "hope". Selecting them makes the view the owner of the selection, and
  // Copy is no longer greyed.
  plat::RichSetSelection(NoteView, 6, 10);
  EXPECT_EQ(SelectionOwner, SelectNoteView);
  EXPECT_FALSE(IsCommandGreyed(CmdCopy));
  // Search Notes with Selected Text opens the search with "hope".
  std::string field;
  DriveNextDialog([&field](plat::Window d) {
    field = plat::WindowText(plat::DialogItemWindow(d, SearchNotesText));
  });
  // The choice is scripted before the right click that opens the menu, and the dialog's driver
  // before both, because the click runs the whole chain.
  plat::testing::ScriptPopupChoice(CmdNoteSearchSelection);
  plat::SendTo(NoteView, plat::Message::RightDown, 0, plat::PackWords(5, 5));
  EXPECT_FALSE(greyed(CmdCopy));
  EXPECT_EQ(field, "hope");
}

// F9 takes the verse list's top entry; 188 puts the view's selection into the word
// search's text and opens the Word Search dialog with it.
TEST_F(NotesTest, TheVerseListsNoteAndAWordSearchWithTheSelection) {
  MakeSetFiles("My Notes", {{0, "# Ex 3:5"}, {1050, "holy ground"}});
  Start();
  plat::RichSetSelection(NoteView, 0, 1);
  plat::SendTo(NoteView, plat::Message::LeftDoubleClick, 0, 0);
  // Stops the test here if no list was made, since the next steps read its first entry.
  ASSERT_EQ(VerseListCount, 1);
  Command(CmdNoteForVerseList);
  EXPECT_EQ(NoteSetTable.noteVerse, VerseList[0]);
  plat::RichSetSelection(NoteView, 0, 4);
  std::string field;
  DriveNextDialog([&field](plat::Window d) {
    field = plat::WindowText(plat::DialogItemWindow(d, SearchTextCombo));
  });
  Command(CmdWordSearchSelection);
  // The expected text is taken from the view itself, so the check does not depend on the wording
  // of the note shown.
  EXPECT_STREQ(SearchText, ViewText().substr(0, 4).c_str());
  EXPECT_EQ(field, SearchText);
  EXPECT_EQ(RunDialogNames().back(), "WordSearch");
}

// The note search's text holds 149 characters; a find takes 148 of them.
TEST_F(NotesTest, SearchNotesWithALongSelectionTakesItsStart) {
  MakeSetFiles("My Notes", {{0, std::string(148, 'a') + " " + std::string(151, 'b')}});
  Start();
  // The note is 148 + 1 + 151 = 300 characters, all selected. The field receives the first 149,
  // the a's and the space; the find keeps 148, the a's alone, and matches them from 0 to 148.
  plat::RichSetSelection(NoteView, 0, 300);
  std::string field;
  DriveNextDialog([&field](plat::Window d) {
    field = plat::WindowText(plat::DialogItemWindow(d, SearchNotesText));
    plat::testing::PressButton(d, SearchNotesFindFirst);
  });
  Command(CmdNoteSearchSelection);
  EXPECT_EQ(field, std::string(148, 'a') + " ");
  EXPECT_EQ(std::string(NoteSearchText), std::string(148, 'a'));
  EXPECT_EQ(plat::RichSelection(NoteView).end, 148);
}

TEST_F(NotesTest, CopyTakesTheViewsSelectionAndTheEditorCutsAndPastes) {
  MakeSetFiles("My Notes", {{0, "faith hope charity"}});
  Start();
  plat::RichSetSelection(NoteView, 0, 5);
  Command(CmdCopy);
  std::string clip;
  ASSERT_TRUE(plat::ClipboardGetText(clip));
  EXPECT_EQ(clip, "faith");
  Command(CmdEditNote);
  EXPECT_FALSE(IsCommandGreyed(CmdPaste));  // the editor has the focus and text can go in
  // Characters 6 to 11 are "hope " with its space, so the cut leaves "faith charity" with a single
  // space between the words.
  plat::RichSetSelection(NoteEditor, 6, 11);
  EXPECT_FALSE(IsCommandGreyed(CmdCut));
  Command(CmdCut);
  EXPECT_EQ(plat::RichText(NoteEditor), "faith charity");
  // An empty selection greys Cut again and also puts the caret at the start, where the paste goes
  // in.
  plat::RichSetSelection(NoteEditor, 0, 0);
  EXPECT_TRUE(IsCommandGreyed(CmdCut));
  Command(CmdPaste);
  // The cut has replaced "faith" on the clipboard, so "hope " is what comes back.
  EXPECT_EQ(plat::RichText(NoteEditor), "hope faith charity");
  PressEditorButton(NoteCancelButton);
  EXPECT_TRUE(IsCommandGreyed(CmdPaste));
}

}  // namespace
