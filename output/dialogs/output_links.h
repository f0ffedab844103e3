#pragma once
// What copying, saving and printing need beyond the shell's services
// (views/shell_links.h): the note view, the page-setup record and the fonts of the
// verse list and the notes. Defined in output_links.cpp, all empty; app/links.cpp fills
// it at start-up and empties it at shutdown. An empty entry means that part is not there.
#include "platform/printing.h"
#include "views/view_options.h"

struct OutputLinkTable {
  void (*showNote)(int verse) = nullptr;       // shows a verse's note again
  plat::PageSetupRecord* pageSetup = nullptr;  // the printer choice and the margins
  const ViewFont* verseListFont = nullptr;     // null: the passage font
  const ViewFont* notesFont = nullptr;         // null: the passage font
};

extern OutputLinkTable OutputLinks;
