#pragma once
// What the passage window, the verse list and the search dialogs need of the rest of
// the program that they cannot reach themselves: the shell's windows, its status bar
// and menu state, the notes, the note search text and the help. Defined in passage_state.cpp, all
// empty; the shell fills the entries it has at start-up (OnMainCreate) and clears them at shutdown.
// An empty entry means that part is not there: no note, no status text, and so on.
#include "platform/messages.h"

struct PassageLinkTable {
  plat::Window mainWindow = nullptr;     // commands are sent and dialogs owned here
  plat::Window verseList = nullptr;      // Left arrow moves the focus here
  plat::Window verseListTabs = nullptr;  // pages "Verse List", "Reference List"
  plat::Window referenceList = nullptr;  // the Reference List box, its second page
  void (*setStatusText)(int part, const char* text) = nullptr;
  void (*setCommandEnabled)(int id, bool enabled) = nullptr;  // menu item and button
  void (*setCommandChecked)(int id, bool checked) = nullptr;
  bool (*sendCommandIfClear)(int id) = nullptr;
  void (*centerDialog)(plat::Window dialog) = nullptr;
  bool (*helpTopic)(const char* topic) = nullptr;
  bool (*hasNote)(int verse) = nullptr;  // in the current note set
  void (*showNote)(int verse) = nullptr;
  void (*refreshNoteSetTabs)() = nullptr;
  bool (*noteEditing)() = nullptr;  // the note editor is open
  void (*repaintVerseList)() = nullptr;
  char* noteSearchText = nullptr;  // the note search's text buffer
  int noteSearchSize = 0;          // its size, the zero byte included
};

extern PassageLinkTable PassageLinks;

// Sends a command to the main window, when there is one.
void SendToMain(int id);
// Enables or greys a command's menu item and toolbar button, when the shell is there.
void EnableCommand(int id, bool enabled);
