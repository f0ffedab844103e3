// Focus, caret and mouse selection of the passage window. A passage selection lives
// only while the window has the focus.
#include "platform/window.h"
#include "res/commands.h"
#include "text/verse_records.h"
#include "views/passage_handlers.h"
#include "views/passage_window.h"
#include "views/shell_links.h"

namespace {

constexpr int CaretWidth = 3;
constexpr int ScrollBand = 6;  // pixels at the top and bottom that scroll a drag

void EnableSteps(bool enabled) {
  for (int id = CmdPreviousChapter; id <= CmdNextBook; ++id) EnableCommand(id, enabled);
}

}  // namespace

// Gaining the focus: the chapter and book steps work now; a selection of another
// pane is cleared (that pane repaints without it, Copy greys) and the caret shows
// at the top left corner.
void OnPassageSetFocus(plat::Window lost) {
  EnableSteps(true);
  if (SelectionOwner != SelectPassage) {
    SelectionOwner = SelectNone;
    EnableCommand(CmdCopy, false);
    if (lost) plat::Invalidate(lost, false);
  }
  plat::CaretCreate(PassageWindow, CaretWidth, PassageLineHeight);
  plat::CaretMove(0, 0);
  plat::CaretShow();
}

// Losing the focus: the steps grey, the caret goes, the selection is dropped and
// Copy greys; the window repaints without the selection.
void OnPassageKillFocus() {
  EnableSteps(false);
  plat::CaretDestroy();
  SelectionOwner = SelectNone;
  EnableCommand(CmdCopy, false);
  if (PassageWindow) plat::Invalidate(PassageWindow, true);
}

// A press on the unfocused window only focuses it. On the focused window it starts
// a selection at the label or word under the point (enabling Copy and a drag), or,
// below the text, clears the selection and greys Copy. With Shift held a selection
// of the passage is extended to the point instead, and the drag goes on from there.
// The second press of a double click comes here too, so a drag after it extends
// word by word.
void OnPassageLeftDown(plat::Window w, int flags, int x, int y) {
  if (plat::FocusedWindow() != w) {
    plat::SetFocusTo(w);
    DragSelecting = false;
    return;
  }
  if ((flags & plat::MouseShift) && SelectionOwner == SelectPassage) {
    HitTestPassage(x, y, &SelectionEnd);
    plat::Invalidate(w, false);
    DragSelecting = true;
    return;
  }
  SelectionAnchor = NoPosition;
  bool hit = HitTestPassage(x, y, &SelectionAnchor);
  SelectionEnd = SelectionAnchor;
  SelectionOwner = hit ? SelectPassage : SelectNone;
  EnableCommand(CmdCopy, hit);
  plat::Invalidate(w, false);
  DragSelecting = hit;
}

// A drag with the left button: inside the 6-pixel bands at the top and bottom each
// move scrolls one verse; the selection end follows the pointer (a miss keeps it).
void OnPassageMouseMove(plat::Window w, int flags, int x, int y) {
  if (!(flags & plat::MouseLeft) || SelectionOwner != SelectPassage || !DragSelecting) return;
  if (y < ScrollBand && CurrentVerse >= 1) {
    SetCurrentVerse(CurrentVerse - 1);
  } else if (y > plat::ClientSize(w).height - ScrollBand && CurrentVerse < LastVerse) {
    SetCurrentVerse(CurrentVerse + 1);
  }
  HitTestPassage(x, y, &SelectionEnd);
  plat::Invalidate(w, false);
}

// The button's release ends the drag; the selection stays.
void OnPassageLeftUp() {
  DragSelecting = false;
}
