// The notes window (class NOTEWND) and the note view inside it: the view's selection
// and focus notices, and its subclass for the double click and the context menu.
#include "notes/window/note_view_menu.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "notes/window/xref_list.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "views/selection.h"
#include "views/shell_links.h"

namespace {

// A selection in the note view makes it the owner of the program's selection and
// enables Copy. An empty one only takes back the ownership the view itself held, so
// that a note shown while another pane holds a selection leaves that selection be.
void OnNoteViewSelection(const plat::SelectionNotice* notice) {
  if (notice->end > notice->first) {
    SelectionOwner = SelectNoteView;
    EnableCommand(CmdCopy, true);
  } else if (SelectionOwner == SelectNoteView) {
    SelectionOwner = SelectNone;
    EnableCommand(CmdCopy, false);
  }
}

// The view gaining the focus clears another pane's selection.
void OnNoteViewFocus() {
  if (SelectionOwner == SelectNoteView) return;
  SelectionOwner = SelectNone;
  EnableCommand(CmdCopy, false);
}

plat::Result OnNotesNotify(plat::Param first, plat::Param second) {
  const auto* header = reinterpret_cast<const plat::NotifyHeader*>(second);
  if (static_cast<int>(first) == NoteViewId && header != nullptr &&
      header->code == plat::NotifyCode::SelectionChanged) {
    OnNoteViewSelection(reinterpret_cast<const plat::SelectionNotice*>(header));
  }
  return 0;
}

plat::Result OnNotesCommand(plat::Param first) {
  if (plat::LowWord(first) == NoteViewId &&
      plat::HighWord(first) == static_cast<int>(plat::CommandCode::GotFocus)) {
    OnNoteViewFocus();
  }
  return 0;
}

// The control handles every message first (a double click selects the word under
// the pointer); then the double click builds the cross-reference list and the
// right-button press opens the context menu.
plat::Result NoteViewProc(plat::Window w, plat::Message m, plat::Param first, plat::Param second) {
  const plat::Result own = NoteViewOwnProc ? NoteViewOwnProc(w, m, first, second) : 0;
  switch (m) {
    case plat::Message::LeftDoubleClick:
      BuildCrossReferenceList();
      return 0;
    case plat::Message::RightDown:
      OpenNoteViewMenu(w, plat::SignedLowWord(second), plat::SignedHighWord(second));
      return 0;
    default:
      return own;
  }
}

}  // namespace

// Routes the notes window's messages: the note view's selection notices and focus
// gains; the window draws nothing of its own.
plat::Result NotesWindowProc(plat::Window w, plat::Message m, plat::Param first,
                             plat::Param second) {
  switch (m) {
    case plat::Message::Notify:
      return OnNotesNotify(first, second);
    case plat::Message::Command:
      return OnNotesCommand(first);
    default:
      return plat::DefaultProc(w, m, first, second);
  }
}

// Called once for each note view made.
void SubclassNoteView(plat::Window noteView) {
  if (noteView == nullptr) return;
  NoteViewOwnProc = plat::SetWindowProc(noteView, NoteViewProc);
}
