// Gives the notes pane the shell's windows and services, and the passage window the
// notes' has-note test, note display and tab marks.
#include "app/notes_link.h"

#include "app/devotional.h"
#include "app/menu_state.h"
#include "app/pane_targets.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/bars.h"
#include "search/search_state.h"
#include "views/passage_links.h"
#include "views/passage_window.h"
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

}  // namespace

// The note marks of the verse list and the passage belong to the current set.
void RepaintNoteMarkPanes() {
  if (VerseListView) plat::Invalidate(VerseListView, true);
  if (PassageWindow) plat::Invalidate(PassageWindow, true);
}

void LinkNotesPane() {
  NotesLinks.mainWindow = MainWindow;
  NotesLinks.notesTabs = NotesTabs;
  NotesLinks.noteView = NoteView;
  NotesLinks.noteEditorFrame = NoteEditorWnd;
  NotesLinks.noteEditor = NoteEditor;
  NotesLinks.setStatusText = SetStatusPart;
  NotesLinks.setCommandEnabled = SetCommandEnabled;
  NotesLinks.setCommandChecked = SetCommandChecked;
  NotesLinks.sendCommandIfClear = SendCommandIfClear;
  NotesLinks.centerDialog = CenterOnMainWindow;
  NotesLinks.helpTopic = HelpTopic;
  NotesLinks.relayout = RelayoutMain;
  NotesLinks.repaintPanes = RepaintNoteMarkPanes;
  NotesLinks.verseListTopVerse = ListTopVerse;
  NotesLinks.verseListTargetVerse = ListTargetVerse;
  NotesLinks.verseListFilled = VerseListFilled;
  NotesLinks.removeDevotionalMenu = RemoveDevotionalMenu;
  PassageLinks.hasNote = HasNote;
  PassageLinks.showNote = ShowNote;
  PassageLinks.refreshNoteSetTabs = RefreshNoteSetTabs;
  PassageLinks.noteEditing = NoteEditorOpen;
  PassageLinks.noteSearchText = NoteSearchText;
  PassageLinks.noteSearchSize = NoteSearchTextSize;
}

void UnlinkNotesPane() {
  NotesLinks = NotesLinkTable{};
}
