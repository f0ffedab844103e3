// Which procedure each pane class runs.
#include "app/pane_procs.h"

#include "notes/window/notes_pane.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"

// The procedure of class READWINDOW.
plat::WindowProc PassageProcedure() {
  return PassageWindowProc;
}

// The procedure of class VERSELIST.
plat::WindowProc VerseListProcedure() {
  return VerseListWindowProc;
}

// The procedure of class NOTEWND.
plat::WindowProc NotesWindowProcedure() {
  return NotesWindowProc;
}

// The procedure of class NOTEEDIT.
plat::WindowProc NoteEditorProcedure() {
  return NoteEditorFrameProc;
}
