// Which procedure each pane class runs. A pane whose window is not built yet gets
// the stand-in, which leaves every message to the default processing.
#include "app/pane_procs.h"

#include "platform/window.h"

#if __has_include("views/passage_window.h")
#include "views/passage_window.h"
#define QUILL_HAVE_PASSAGE_WINDOW 1
#endif

namespace {

// A pane without its own window yet: paints its background and nothing else.
plat::Result StandInProc(plat::Window w, plat::Message m, plat::Param first, plat::Param second) {
  return plat::DefaultProc(w, m, first, second);
}

}  // namespace

// The procedure of class READWINDOW.
plat::WindowProc PassageProcedure() {
#ifdef QUILL_HAVE_PASSAGE_WINDOW
  return PassageWindowProc;
#else
  return StandInProc;
#endif
}

// The procedure of class VERSELIST.
plat::WindowProc VerseListProcedure() {
  return StandInProc;
}

// The procedure of class NOTEWND.
plat::WindowProc NotesWindowProcedure() {
  return StandInProc;
}

// The procedure of class NOTEEDIT.
plat::WindowProc NoteEditorProcedure() {
  return StandInProc;
}
