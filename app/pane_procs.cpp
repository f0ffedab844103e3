// Which procedure each pane class runs. A pane whose window is not built yet gets
// the stand-in, which leaves every message to the default processing.
#include "app/pane_procs.h"

#include "notes/notes_pane.h"
#include "platform/window.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"

namespace {

// A pane without its own window yet: paints its background and nothing else.
plat::Result StandInProc(plat::Window w, plat::Message m, plat::Param first, plat::Param second) {
  return plat::DefaultProc(w, m, first, second);
}

}  // namespace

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
