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

// Each set left unloaded, and each devotional table not read, is named with the
// file and the reason; the sets past the limit share one message; the default set's
// failure has its own.
void ReportDiscovery(const DiscoveryReport& report) {
  for (const RefusedSet& refused : report.refusedSets) {
    plat::ShowMessage(ShellLinks.mainWindow, RefusedSetMessage(refused), "Error",
                      plat::MessageIcon::Stop);
  }
  for (const RefusedSet& refused : report.refusedTables) {
    plat::ShowMessage(ShellLinks.mainWindow, RefusedTableMessage(refused), "Error",
                      plat::MessageIcon::Stop);
  }
  if (!report.setsBeyondLimit.empty()) {
    plat::ShowMessage(ShellLinks.mainWindow, SetsBeyondLimitMessage(report.setsBeyondLimit),
                      "Error", plat::MessageIcon::Stop);
  }
  if (report.defaultCreateFailed) {
    std::string text = note_messages::CreateFailed;
    if (!report.defaultFailure.empty()) text += ": " + report.defaultFailure;
    plat::ShowMessage(ShellLinks.mainWindow, text, nullptr, plat::MessageIcon::Stop);
  }
}

// The set whose name the settings keep, or -1 when none has it.
int StoredSetByName() {
  if (StoredSetName[0] == '\0') return -1;
  for (int set = 0; set < NoteSetTable.setCount; ++set)
    if (SetName(set) == StoredSetName) return set;
  return -1;
}

}  // namespace

void StartNotesPane(const DiscoveryReport& found) {
  ReportDiscovery(found);
  DefaultSetMadeAtStart = found.defaultCreated;
  NoteEditing = false;
  NoteEditorOpenedText.clear();
  TabMarksListVerse = TabMarksPassageVerse = NoVerse;
  RebuildNoteSetTabs();
  SubclassNoteView(NotesLinks.noteView);
  plat::SetAccessibleName(NotesLinks.noteView, "Note");
  plat::SetAccessibleName(NotesLinks.noteEditor, "Note text");
}

// A set made at this start is current; else the stored name's, else the stored
// position. A stored set or verse outside the table or the text becomes 0.
void ShowStartupNote() {
  if (int named = StoredSetByName(); named >= 0) NoteSetTable.currentSet = named;
  if (DefaultSetMadeAtStart) NoteSetTable.currentSet = 0;  // "My Notes", just made
  if (NoteSetTable.currentSet < 0 || NoteSetTable.currentSet >= NoteSetTable.setCount) {
    NoteSetTable.currentSet = 0;
  }
  if (NoteSetTable.noteVerse < FirstVerse || NoteSetTable.noteVerse > LastVerse) {
    NoteSetTable.noteVerse = FirstVerse;
  }
  RebuildNoteSetTabs();
  ShowNote(NoteSetTable.noteVerse);
}

void KeepCurrentSetName() {
  const int set = NoteSetTable.currentSet;
  const std::string name = set >= 0 && set < NoteSetTable.setCount ? SetName(set) : "";
  std::snprintf(StoredSetName, sizeof StoredSetName, "%s", name.c_str());
}

void StopNotesPane() {
  ReleaseNotesFont();
  ReleaseNoteSets();
  NoteEditing = false;
  NoteEditorOpenedText.clear();
  NoteViewOwnProc = nullptr;
}
