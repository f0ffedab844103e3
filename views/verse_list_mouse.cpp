// Focus, caret and mouse selection of the verse list. A verse-list selection lives
// only while the window has the focus.
#include "platform/window.h"
#include "res/commands.h"
#include "search/search_state.h"
#include "views/shell_links.h"
#include "views/verse_list_handlers.h"
#include "views/verse_list_window.h"

namespace {

constexpr int CaretWidth = 3;
constexpr int ScrollBand = 6;  // pixels at the top and bottom that scroll a drag

}  // namespace

// Gaining the focus: a selection of another pane is cleared (that pane repaints
// without it, Copy greys) and the caret shows at the top left corner. The chapter
// and book steps stay as they are.
void OnVerseListSetFocus(plat::Window lost) {
  if (SelectionOwner != SelectVerseList) {
    SelectionOwner = SelectNone;
    EnableCommand(CmdCopy, false);
    if (lost) plat::Invalidate(lost, false);
  }
  plat::CaretCreate(VerseListView, CaretWidth, VerseListLineHeight);
  plat::CaretMove(0, 0);
  plat::CaretShow();
}

// Losing the focus: the caret goes, the selection is dropped and Copy greys; the
// list repaints without the selection, without erase.
void OnVerseListKillFocus() {
  plat::CaretDestroy();
  SelectionOwner = SelectNone;
  EnableCommand(CmdCopy, false);
  if (VerseListView) plat::Invalidate(VerseListView, false);
}

// A press on the unfocused window only focuses it. On the focused window with
// entries it starts a selection at the label or word under the point (enabling Copy
// and a drag), or, below the entries, clears the selection and greys Copy. With
// Shift held a selection of the list is extended to the point instead, and the drag
// goes on from there.
void OnVerseListLeftDown(plat::Window w, int flags, int x, int y) {
  if (plat::FocusedWindow() != w) {
    plat::SetFocusTo(w);
    DragSelecting = false;
    return;
  }
  if (VerseListCount <= 0) return;
  if ((flags & plat::MouseShift) && SelectionOwner == SelectVerseList) {
    HitTestVerseList(x, y, &SelectionEnd);
    plat::Invalidate(w, false);
    DragSelecting = true;
    return;
  }
  SelectionAnchor = NoPosition;
  bool hit = HitTestVerseList(x, y, &SelectionAnchor);
  SelectionEnd = SelectionAnchor;
  SelectionOwner = hit ? SelectVerseList : SelectNone;
  EnableCommand(CmdCopy, hit);
  plat::Invalidate(w, false);
  DragSelecting = hit;
}

// The second press of a double click: a press as any other, so a drag after it
// extends word by word, and on an entry it reads that entry's context.
void OnVerseListDoubleClick(plat::Window w, int flags, int x, int y) {
  OnVerseListLeftDown(w, flags & ~plat::MouseShift, x, y);
  if (plat::FocusedWindow() == w && SelectionOwner == SelectVerseList) ReadContext();
}

// A drag with the left button: inside the 6-pixel bands at the top and bottom each
// move scrolls one entry; the selection end follows the pointer (a miss keeps it).
void OnVerseListMouseMove(plat::Window w, int flags, int x, int y) {
  if (VerseListCount <= 0) return;
  if (!(flags & plat::MouseLeft) || SelectionOwner != SelectVerseList || !DragSelecting) return;
  if (y < ScrollBand && VerseListTop >= 1) {
    SetVerseListTop(VerseListTop - 1);
  } else if (y > plat::ClientSize(w).height - ScrollBand && VerseListTop < VerseListCount - 1) {
    SetVerseListTop(VerseListTop + 1);
  }
  HitTestVerseList(x, y, &SelectionEnd);
  plat::Invalidate(w, false);
}

// The button's release ends the drag; the selection stays.
void OnVerseListLeftUp() {
  DragSelecting = false;
}
