#pragma once
// What copying, saving and printing need of the rest of the program that output/
// cannot reach itself: the main window, dialog centring, help, the note view, the
// page-setup record and the fonts of the verse list and the notes. Defined in
// output_links.cpp, all empty; the shell fills the entries it has at start-up and
// clears them at shutdown. An empty entry means that part is not there.
#include "platform/printing.h"
#include "platform/window.h"
#include "views/view_options.h"

struct OutputLinkTable {
  plat::Window mainWindow = nullptr;  // owns the dialogs and the message boxes
  void (*centerDialog)(plat::Window dialog) = nullptr;
  bool (*helpTopic)(const char* topic) = nullptr;
  void (*showNote)(int verse) = nullptr;       // shows a verse's note again
  plat::PageSetupRecord* pageSetup = nullptr;  // the printer choice and the margins
  const ViewFont* verseListFont = nullptr;     // null: the passage font
  const ViewFont* notesFont = nullptr;         // null: the passage font
};

extern OutputLinkTable OutputLinks;

// Centres a dialog on the main window, when the shell is there.
void CenterOutputDialog(plat::Window dialog);
// Opens a help topic, when the shell is there.
void OutputHelp(const char* topic);
// A long output runs with the mouse captured for the main window and the wait
// cursor shown; EndBusy undoes BeginBusy.
void BeginBusy();
void EndBusy();
