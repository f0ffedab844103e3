#pragma once
// What the passage window, the verse list and the search dialogs need beyond the
// shell's services (views/shell_links.h): the verse list's windows, the notes and the
// note search text. Defined in passage_state.cpp, all empty; app/links.cpp fills it at
// start-up and empties it at shutdown. An empty entry means that part is not there:
// no note, no note marks, and so on.
#include "platform/messages.h"
#include "views/selection.h"

struct PassageLinkTable {
  plat::Window verseList = nullptr;      // Left arrow moves the focus here
  plat::Window verseListTabs = nullptr;  // pages "Verse List", "Reference List"
  plat::Window referenceList = nullptr;  // the Reference List box, its second page
  bool (*hasNote)(int verse) = nullptr;  // in the current note set
  void (*showNote)(int verse) = nullptr;
  void (*refreshNoteSetTabs)() = nullptr;
  bool (*noteEditing)() = nullptr;  // the note editor is open
  void (*repaintVerseList)() = nullptr;
  char* noteSearchText = nullptr;                      // the note search's text buffer
  int noteSearchSize = 0;                              // its size, the zero byte included
  void (*openWordStudy)(TextPosition word) = nullptr;  // Strong's Number... of a word
  void (*showVerseTopics)(int verse) = nullptr;        // Topics for this verse...
};

extern PassageLinkTable PassageLinks;
