// Fills every link table with the shell's windows and services: the shared one of
// the shell (views/shell_links.h) and the small ones of the passage window and the
// verse list, the notes pane, and copying, saving and printing; and empties them.
#include "app/links.h"

#include "app/devotional.h"
#include "app/menu_state.h"
#include "app/pane_targets.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "output/dialogs/output_links.h"
#include "platform/window.h"
#include "search/search_state.h"
#include "strongs/window/word_study_window.h"
#include "topics/window/verse_topics.h"
#include "views/passage_links.h"
#include "views/passage_window.h"
#include "views/shell_links.h"
#include "views/verse_list_options.h"
#include "views/verse_list_window.h"

namespace {

// The verse at the verse list's top entry; NoVerse while the list is empty.
int ListTopVerse() {
  if (VerseListTop < 0 || VerseListTop >= VerseListCount) return NoVerse;
  return VerseList[VerseListTop];
}

int ListTargetVerse() {
  return VerseListCount > 0 ? VerseListTargetVerse() : NoVerse;
}

// The Reference List takes the new rows in one batch; the verse list shows the list
// from its first entry, whatever entry was at its top before, and the commands that
// need entries follow whether it has any.
void VerseListFilled() {
  ShowVerseListEntries();
  EnableListCommands(VerseListCount > 0);
}

bool NoteEditorOpen() {
  return NoteEditing;
}

void RepaintVerseList() {
  if (VerseListView) plat::Invalidate(VerseListView, true);
}

void LinkShell() {
  ShellLinks.mainWindow = MainWindow;
  ShellLinks.setStatusText = SetStatusPart;
  ShellLinks.setCommandEnabled = SetCommandEnabled;
  ShellLinks.setCommandChecked = SetCommandChecked;
  ShellLinks.sendCommandIfClear = SendCommandIfClear;
  ShellLinks.centerDialog = CenterOnMainWindow;
  ShellLinks.helpTopic = HelpTopic;
  ShellLinks.dataDamageMet = PostDataDamageNotice;
}

void LinkPassage() {
  PassageLinks.verseList = VerseListView;
  PassageLinks.verseListTabs = VerseListTabs;
  PassageLinks.referenceList = ReferenceListBox;
  PassageLinks.hasNote = HasNote;
  PassageLinks.showNote = ShowNote;
  PassageLinks.refreshNoteSetTabs = RefreshNoteSetTabs;
  PassageLinks.noteEditing = NoteEditorOpen;
  PassageLinks.repaintVerseList = RepaintVerseList;
  PassageLinks.noteSearchText = NoteSearchText;
  PassageLinks.noteSearchSize = NoteSearchTextSize;
  PassageLinks.openWordStudy = OpenWordStudyOfWord;
  PassageLinks.showVerseTopics = ShowVerseTopics;
}

void LinkNotes() {
  NotesLinks.notesTabs = NotesTabs;
  NotesLinks.noteView = NoteView;
  NotesLinks.noteEditorFrame = NoteEditorWnd;
  NotesLinks.noteEditor = NoteEditor;
  NotesLinks.relayout = RelayoutMain;
  NotesLinks.repaintPanes = RepaintNoteMarkPanes;
  NotesLinks.verseListTopVerse = ListTopVerse;
  NotesLinks.verseListTargetVerse = ListTargetVerse;
  NotesLinks.verseListFilled = VerseListFilled;
  NotesLinks.removeDevotionalMenu = RemoveDevotionalMenu;
}

void LinkOutput() {
  OutputLinks.showNote = ShowNote;
  OutputLinks.pageSetup = &PageSetup;
  OutputLinks.verseListFont = &VerseListFont;
  OutputLinks.notesFont = &NoteWindowFont;
}

}  // namespace

// The note marks of the verse list and the passage belong to the current set.
void RepaintNoteMarkPanes() {
  if (VerseListView) plat::Invalidate(VerseListView, true);
  if (PassageWindow) plat::Invalidate(PassageWindow, true);
}

// Once the windows are made: every table gets the shell's windows and services.
void LinkPanes() {
  LinkShell();
  LinkPassage();
  LinkNotes();
  LinkOutput();
}

// At shutdown, in the mirror order: every entry empty again, so that nothing below
// the shell reaches a window that is going away.
void UnlinkPanes() {
  OutputLinks = OutputLinkTable{};
  NotesLinks = NotesLinkTable{};
  PassageLinks = PassageLinkTable{};
  ShellLinks = ShellLinkTable{};
}
