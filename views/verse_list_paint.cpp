// The three layout passes of the verse list on a device context: painting,
// measuring a page and hit testing. Each builds its fonts from the verse-list font
// and deletes them before it returns; nothing is kept between passes.
#include <string>

#include "platform/dc.h"
#include "platform/window.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "views/passage_links.h"
#include "views/shell_links.h"
#include "views/verse_list_handlers.h"
#include "views/verse_list_layout.h"
#include "views/verse_list_surface.h"
#include "views/verse_list_window.h"
#include "views/view_options.h"

namespace {

// The walk's settings for the list, the top entry, the options and the window size.
VerseListWalk PageOf(plat::Window w, ListPass pass) {
  VerseListWalk walk;
  plat::Size client = plat::ClientSize(w);
  walk.pass = pass;
  walk.list = VerseList;
  walk.count = VerseListCount;
  walk.top = VerseListTop;
  walk.width = client.width;
  walk.height = client.height;
  walk.italics = Italics;
  walk.hasNote = PassageLinks.hasNote;
  return walk;
}

// Before the data files are loaded there is no text, and an empty list shows none.
bool HasEntries() {
  return VerseRecords != nullptr && TextBase != nullptr && VerseListCount > 0 &&
         VerseListTop >= 0 && VerseListTop < VerseListCount;
}

// The entry's status part shows the top entry's reference with the full book name; the scroll
// box shows its position.
void ShowPosition(plat::Window w) {
  char reference[48];
  FormatFullReference(VerseList[VerseListTop], reference, sizeof reference);
  SetStatus(StatusPartEntry, reference);
  plat::SetScrollPosition(w, VerseListTop);
}

}  // namespace

// Paints the list from VerseListTop: the entry's status part and the scroll box show
// the top entry, the walk draws opaque in the window colours (the selection swapped, key
// words in the key-highlight colour), and LastVisibleListItem and
// VerseListLineHeight come from the walk. Screen readers get the text drawn. An
// empty list paints the background only and leaves the status bar and scroll box. A
// damaged verse that the walk met is passed on to the shell, which tells the user.
void PaintVerseList(plat::Window w) {
  if (!HasEntries()) {
    plat::EndPaint(w, plat::BeginPaint(w));
    plat::SetAccessibleText(w, "", "Verse List");
    return;
  }
  ShowPosition(w);
  VerseListWalk walk = PageOf(w, ListPass::Paint);
  walk.showSelection = SelectionOwner == SelectVerseList;
  if (walk.showSelection) OrderedSelection(&walk.selStart, &walk.selEnd);
  plat::Dc dc = plat::BeginPaint(w);
  plat::BackMode mode = plat::SetBackMode(dc, plat::BackMode::Opaque);
  ShownText shown;
  {
    VerseListDcSurface surface(dc);
    VerseListWalkResult r = WalkVerseList(walk, surface);
    VerseListLineHeight = r.lineHeight;
    LastVisibleListItem = r.lastVisibleItem;
    shown = std::move(surface.Shown());
  }
  plat::SetBackMode(dc, mode);
  plat::EndPaint(w, dc);
  plat::SetAccessibleText(w, shown.text, "Verse List");
  plat::SetAccessibleSelection(w, shown.selStart, shown.selEnd);
  if (PassageLinks.refreshNoteSetTabs) PassageLinks.refreshNoteSetTabs();
  NoticeDataDamage();
}

// Lays out the page that starts at VerseListTop with the painting fonts and marking
// and sets LastVisibleListItem (with the end rule) and VerseListLineHeight; draws
// nothing.
void MeasureVerseListPage() {
  if (!VerseListView || !HasEntries()) return;
  plat::Dc dc = plat::MeasuringDc(VerseListView);
  {
    VerseListDcSurface surface(dc);
    VerseListWalkResult r = WalkVerseList(PageOf(VerseListView, ListPass::Measure), surface);
    VerseListLineHeight = r.lineHeight;
    LastVisibleListItem = r.lastVisibleItem;
  }
  plat::ReleaseDc(dc);
}

// Page up by FindListPageUpTop, measuring on a context of the window. Returns the
// new top; LastVisibleListItem becomes that page's last entry.
int VerseListPageUpTop() {
  if (!VerseListView || !HasEntries()) return VerseListTop;
  plat::Dc dc = plat::MeasuringDc(VerseListView);
  int top = VerseListTop;
  {
    VerseListDcSurface surface(dc);
    int last = LastVisibleListItem;
    top = FindListPageUpTop(VerseListTop, LastVisibleListItem,
                            PageOf(VerseListView, ListPass::Measure), surface, &last);
    LastVisibleListItem = last;
  }
  plat::ReleaseDc(dc);
  return top;
}

// Maps a client point to the label (word 0) or word under it by the hit rules of
// the walk. Returns true and writes *position on a hit; false leaves it unchanged.
bool HitTestVerseList(int x, int y, TextPosition* position) {
  if (!VerseListView || !HasEntries()) return false;
  VerseListWalk walk = PageOf(VerseListView, ListPass::HitTest);
  walk.pointX = x;
  walk.pointY = y;
  plat::Dc dc = plat::MeasuringDc(VerseListView);
  VerseListWalkResult r;
  {
    VerseListDcSurface surface(dc);
    r = WalkVerseList(walk, surface);
    VerseListLineHeight = r.lineHeight;
  }
  plat::ReleaseDc(dc);
  if (r.hit) *position = r.position;
  return r.hit;
}
