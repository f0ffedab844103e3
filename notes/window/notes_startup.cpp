// Start-up and shutdown of the notes pane.
#include "notes/window/notes_startup.h"

#include <cstdio>
#include <string>

#include "notes/note_discovery.h"
#include "notes/note_messages.h"
#include "notes/note_sets.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "views/shell_links.h"

namespace {

// Each set left unloaded is named; the default set's failure has its own message.
void ReportDiscovery(const DiscoveryReport& report) {
  for (const std::string& name : report.damagedSets) {
    char text[512];
    std::snprintf(text, sizeof text, note_messages::DamagedSet, name.c_str());
    plat::ShowMessage(ShellLinks.mainWindow, text, "Error", plat::MessageIcon::Stop);
  }
  if (report.defaultCreateFailed) {
    plat::ShowMessage(ShellLinks.mainWindow, note_messages::CreateFailed, nullptr,
                      plat::MessageIcon::Stop);
  }
}

}  // namespace

void StartNotesPane(const DiscoveryReport& found) {
  ReportDiscovery(found);
  NoteEditing = false;
  NoteEditorOpenedText.clear();
  TabMarksListVerse = TabMarksPassageVerse = NoVerse;
  RebuildNoteSetTabs();
  SubclassNoteView(NotesLinks.noteView);
  plat::SetAccessibleName(NotesLinks.noteView, "Note");
  plat::SetAccessibleName(NotesLinks.noteEditor, "Note text");
}

// A stored set or verse outside the table or the text becomes 0.
void ShowStartupNote() {
  if (NoteSetTable.currentSet < 0 || NoteSetTable.currentSet >= NoteSetTable.setCount) {
    NoteSetTable.currentSet = 0;
  }
  if (NoteSetTable.noteVerse < FirstVerse || NoteSetTable.noteVerse > LastVerse) {
    NoteSetTable.noteVerse = FirstVerse;
  }
  RebuildNoteSetTabs();
  ShowNote(NoteSetTable.noteVerse);
}

void StopNotesPane() {
  ReleaseNotesFont();
  ReleaseNoteSets();
  NoteEditing = false;
  NoteEditorOpenedText.clear();
  NoteViewOwnProc = nullptr;
}
