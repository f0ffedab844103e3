#pragma once
// What the notes pane needs of the shell that notes/ cannot reach itself: the main
// window and the windows of the notes pane, the status bar, the menu state, the
// pane commands, dialog centring and the help. Defined in notes_links.cpp, all
// empty; the shell fills it at start-up (OnMainCreate) and clears it at shutdown.
// An empty entry means that part is not there.
#include "platform/messages.h"

struct NotesLinkTable {
  plat::Window mainWindow = nullptr;  // commands are sent and dialogs owned here
  plat::Window notesTabs = nullptr;   // one tab per set
  plat::Window noteView = nullptr;    // read-only
  plat::Window noteEditorFrame = nullptr;
  plat::Window noteEditor = nullptr;
  void (*setStatusText)(int part, const char* text) = nullptr;
  void (*setCommandEnabled)(int id, bool enabled) = nullptr;  // menu item and button
  void (*setCommandChecked)(int id, bool checked) = nullptr;
  bool (*sendCommandIfClear)(int id) = nullptr;
  void (*centerDialog)(plat::Window dialog) = nullptr;
  bool (*helpTopic)(const char* topic) = nullptr;
  void (*relayout)() = nullptr;      // lays the main window out again and repaints it
  void (*repaintPanes)() = nullptr;  // the verse list and the passage window
  // The verse list: the verse of its top entry, and the verse a command acts on
  // (that of the selection's anchor when the list owns a selection it shows); both
  // NoVerse while the list is empty.
  int (*verseListTopVerse)() = nullptr;
  int (*verseListTargetVerse)() = nullptr;
  // VerseList and the Reference List were refilled: the verse list window takes the
  // new list (scroll range, the Reference List's rows), shows it from entry 0, and
  // the commands that need entries follow whether it has any.
  void (*verseListFilled)() = nullptr;
  // Takes the Devotional menu off the menu bar (its set was deleted).
  void (*removeDevotionalMenu)() = nullptr;
};

extern NotesLinkTable NotesLinks;

// Sends a command to the main window, when there is one.
void SendNotesCommand(int id);
// Greys or enables a command's menu item and toolbar button, when the shell is there.
void EnableNotesCommand(int id, bool enabled);
// Writes a status-bar part, when the shell is there.
void SetNotesStatus(int part, const char* text);
// Shows a pane through its View command (CmdViewVerseList, CmdViewPassage,
// CmdViewNotes) when it is hidden.
void ShowPaneIfHidden(int viewCommand);
// Centres a dialog on the main window.
void CenterNotesDialog(plat::Window dialog);
// Opens a help topic.
void NotesHelp(const char* topic);
