// Moving the passage: SetCurrentVerse, the scroll requests and the keys.
#include <algorithm>

#include "platform/window.h"
#include "text/verse_records.h"
#include "views/passage_handlers.h"
#include "views/passage_links.h"
#include "views/passage_window.h"
#include "views/scroll_keys.h"
#include "views/view_options.h"

// Makes verse (clamped to 0..31101) the top of the passage and repaints it with
// erase; while notes are bound to the passage, shows the verse's note. Does all of
// this even when the verse did not change, so callers may use it to repaint.
void SetCurrentVerse(int verse) {
  CurrentVerse = std::clamp(verse, FirstVerse, LastVerse);
  if (PassageWindow) plat::Invalidate(PassageWindow, true);
  if (BindNotes && PassageLinks.showNote) PassageLinks.showNote(CurrentVerse);
}

// Carries out a scroll request, one unit being one verse: line up and down step
// one verse, page down makes the last (partly) shown verse the top, page up
// searches back for the top whose page ends at the old top, and the thumb gives its
// position. SetCurrentVerse runs only when the top changes.
void OnPassageScroll(plat::ScrollRequest request, int thumb) {
  int top = CurrentVerse;
  switch (request) {
    case plat::ScrollRequest::LineUp:
      top = std::max(top - 1, FirstVerse);
      break;
    case plat::ScrollRequest::LineDown:
      top = std::min(top + 1, LastVerse);
      break;
    case plat::ScrollRequest::PageDown:
      // A window without height is never painted, so its last verse is measured
      // here; the end rule then moves it on by one.
      if (plat::ClientSize(PassageWindow).height <= 0) MeasurePassagePage();
      top = LastVisibleVerse;
      break;
    case plat::ScrollRequest::PageUp:
      top = PassagePageUpTop();
      break;
    case plat::ScrollRequest::ThumbPosition:
    case plat::ScrollRequest::ThumbTrack:
      top = std::clamp(thumb, FirstVerse, LastVerse);
      break;
    default:
      break;
  }
  if (top != CurrentVerse) SetCurrentVerse(top);
}

// The window's own keys: Page Up and Down and the arrows scroll (as scroll
// messages), Left moves the focus to the verse list. Other keys do nothing here;
// the chapter and book moves are the shell's accelerators.
void OnPassageKey(int key) {
  if (SendScrollKey(PassageWindow, key)) return;
  if (key == plat::KeyLeft && PassageLinks.verseList) plat::SetFocusTo(PassageLinks.verseList);
}
