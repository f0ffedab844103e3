// Moving the verse list: SetVerseListTop, the scroll requests and the keys.
#include <algorithm>

#include "platform/window.h"
#include "res/commands.h"
#include "search/search_state.h"
#include "views/passage_window.h"
#include "views/scroll_keys.h"
#include "views/verse_list_handlers.h"
#include "views/verse_list_window.h"

// Makes position the top entry and repaints the whole window with erase. The caller
// passes a valid position (or 0 for an empty list).
void SetVerseListTop(int position) {
  VerseListTop = position;
  if (VerseListView) plat::Invalidate(VerseListView, true);
}

// Carries out a scroll request, one unit being one entry, while the list has
// entries: line up and down step one entry, page down makes the last (partly) shown
// entry the top, page up searches back for the top whose page ends at the old top,
// and the thumb gives its position. SetVerseListTop runs only when the top changes.
void OnVerseListScroll(plat::ScrollRequest request, int thumb) {
  if (VerseListCount <= 0) return;
  const int last = VerseListCount - 1;
  int top = VerseListTop;
  switch (request) {
    case plat::ScrollRequest::LineUp:
      top = std::max(top - 1, 0);
      break;
    case plat::ScrollRequest::LineDown:
      top = std::min(top + 1, last);
      break;
    case plat::ScrollRequest::PageDown:
      // A window without height is never painted, so the last entry kept is that of
      // an earlier page, or of another list; it is measured here, and the end rule
      // then moves it on by one.
      if (plat::ClientSize(VerseListView).height <= 0) MeasureVerseListPage();
      top = std::clamp(LastVisibleListItem, 0, last);
      break;
    case plat::ScrollRequest::PageUp:
      top = VerseListPageUpTop();
      break;
    case plat::ScrollRequest::ThumbPosition:
    case plat::ScrollRequest::ThumbTrack:
      top = std::clamp(thumb, 0, last);
      break;
    default:
      break;
  }
  if (top != VerseListTop) SetVerseListTop(top);
}

// The window's own keys: Enter reads the context of the target entry, Page Up and
// Down and the arrows scroll (as scroll messages), Home and End go to the first and
// last entry, Right arrow moves the focus to the passage, Delete deletes the target
// entry from the list.
void OnVerseListKey(int key) {
  if (SendScrollKey(VerseListView, key)) return;
  switch (key) {
    case plat::KeyEnter:
      if (VerseListCount > 0) ReadContext();
      break;
    case plat::KeyHome:
      if (VerseListCount > 0) SetVerseListTop(0);
      break;
    case plat::KeyEnd:
      if (VerseListCount > 0) SetVerseListTop(VerseListCount - 1);
      break;
    case plat::KeyRight:
      if (PassageWindow) plat::SetFocusTo(PassageWindow);
      break;
    case plat::KeyDelete:
      OnVerseListCommand(CmdDeleteFromList);
      break;
    default:
      break;
  }
}
