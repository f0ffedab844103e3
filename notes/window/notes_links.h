#pragma once
// What the notes pane needs beyond the shell's services (views/shell_links.h): the
// windows of the notes pane, the relayout and repaints, the verse list and the
// Devotional menu. Defined in notes_pane_state.cpp, all empty; app/links.cpp fills it
// at start-up and empties it at shutdown. An empty entry means that part is not there.
#include "platform/messages.h"

struct NotesLinkTable {
  plat::Window notesTabs = nullptr;  // one tab per set
  plat::Window noteView = nullptr;   // read-only
  plat::Window noteEditorFrame = nullptr;
  plat::Window noteEditor = nullptr;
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
