// The three layout passes of the passage window on a device context: painting,
// measuring a page and hit testing. Each builds its fonts from the passage font and
// deletes them before it returns; nothing is kept between passes.
#include <string>

#include "platform/dc.h"
#include "platform/window.h"
#include "res/window_ids.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "views/dc_surface.h"
#include "views/passage_handlers.h"
#include "views/passage_layout.h"
#include "views/passage_links.h"
#include "views/passage_numbers.h"
#include "views/passage_window.h"
#include "views/shell_links.h"
#include "views/view_options.h"

namespace {

// The walk's settings for the current verse, options and window size.
PassageWalk PageOf(plat::Window w, WalkPass pass) {
  PassageWalk walk;
  plat::Size client = plat::ClientSize(w);
  walk.pass = pass;
  walk.topVerse = CurrentVerse;
  walk.width = client.width;
  walk.height = client.height;
  walk.paragraphFormat = ParagraphFormat;
  walk.italics = Italics;
  walk.hasNote = PassageLinks.hasNote;
  walk.verseSpans = ShownStrongsSpans();
  return walk;
}

// Before the data files are loaded (or after a failed start-up) there is no text.
bool TextLoaded() {
  return VerseRecords != nullptr && TextBase != nullptr;
}

void ShowPosition() {
  char reference[48];
  FormatFullReference(CurrentVerse, reference, sizeof reference);
  SetStatus(StatusPartPassage, reference);
  plat::SetScrollPosition(PassageWindow, CurrentVerse);
}

}  // namespace

// Paints the window from CurrentVerse: the passage's status part and the scroll box show the
// position, the walk draws opaque in the window colours (the selection swapped),
// and LastVisibleVerse and PassageLineHeight come from the walk, which shows the
// Strong's numbers when they are on. The context's font, colours and background
// mode are restored before it is released. A damaged verse that the walk met is
// passed on to the shell, which tells the user; damage in the Strong's files turns
// their numbers off (passage_numbers.h).
void PaintPassage(plat::Window w) {
  if (!TextLoaded()) return plat::EndPaint(w, plat::BeginPaint(w));
  ShowPosition();
  PassageWalk walk = PageOf(w, WalkPass::Paint);
  walk.showSelection = SelectionOwner == SelectPassage;
  if (walk.showSelection) OrderedSelection(&walk.selStart, &walk.selEnd);
  plat::Dc dc = plat::BeginPaint(w);
  plat::BackMode mode = plat::SetBackMode(dc, plat::BackMode::Opaque);
  plat::Colour text = plat::SetTextColour(dc, plat::SystemColour(plat::SysColour::WindowText));
  plat::Colour back = plat::SetBackColour(dc, plat::SystemColour(plat::SysColour::WindowBack));
  ShownText shown;
  {
    DcSurface surface(dc, true);
    PassageWalkResult r = WalkPassage(walk, surface);
    PassageLineHeight = r.lineHeight;
    LastVisibleVerse = r.lastVisibleVerse;
    shown = std::move(surface.Shown());
  }
  plat::SetTextColour(dc, text);
  plat::SetBackColour(dc, back);
  plat::SetBackMode(dc, mode);
  plat::EndPaint(w, dc);
  plat::SetAccessibleText(w, shown.text, "Passage");
  plat::SetAccessibleSelection(w, shown.selStart, shown.selEnd);
  if (PassageLinks.refreshNoteSetTabs) PassageLinks.refreshNoteSetTabs();
  NoticeDataDamage();
  if (walk.verseSpans) NoticeStrongsDamage();
}

// Lays out the page that starts at CurrentVerse with the regular and bold fonts and
// sets LastVisibleVerse (with the end rule) and PassageLineHeight; draws nothing.
void MeasurePassagePage() {
  if (!PassageWindow || !TextLoaded()) return;
  plat::Dc dc = plat::MeasuringDc(PassageWindow);
  {
    DcSurface surface(dc, false);
    PassageWalkResult r = WalkPassage(PageOf(PassageWindow, WalkPass::Measure), surface);
    PassageLineHeight = r.lineHeight;
    LastVisibleVerse = r.lastVisibleVerse;
  }
  plat::ReleaseDc(dc);
}

// Page up by the search of FindPageUpTop, measuring on a context of the window.
// Returns the new top verse; LastVisibleVerse becomes that page's last verse.
int PassagePageUpTop() {
  if (!PassageWindow || !TextLoaded()) return CurrentVerse;
  plat::Dc dc = plat::MeasuringDc(PassageWindow);
  int top = CurrentVerse;
  {
    DcSurface surface(dc, false);
    int last = LastVisibleVerse;
    top = FindPageUpTop(CurrentVerse, LastVisibleVerse, PageOf(PassageWindow, WalkPass::Measure),
                        surface, &last);
    LastVisibleVerse = last;
  }
  plat::ReleaseDc(dc);
  return top;
}

namespace {

// The hit-test walk of the page shown at a client point; no hit while there is no
// window or text.
PassageWalkResult HitTestWalk(int x, int y) {
  PassageWalkResult r;
  if (!PassageWindow || !TextLoaded()) return r;
  PassageWalk walk = PageOf(PassageWindow, WalkPass::HitTest);
  walk.pointX = x;
  walk.pointY = y;
  plat::Dc dc = plat::MeasuringDc(PassageWindow);
  {
    DcSurface surface(dc, false);
    r = WalkPassage(walk, surface);
    PassageLineHeight = r.lineHeight;
  }
  plat::ReleaseDc(dc);
  return r;
}

}  // namespace

// Maps a client point to the label (word 0) or word under it by the hit rules of
// the walk. Returns true and writes *position on a hit; false leaves it unchanged.
bool HitTestPassage(int x, int y, TextPosition* position) {
  PassageWalkResult r = HitTestWalk(x, y);
  if (r.hit) *position = r.position;
  return r.hit;
}

// The word whose letters lie under a client point and their box; false (nothing
// written) over a label, a space, a heading or the blank beside a line's end.
bool WordUnderPoint(int x, int y, TextPosition* position, plat::Rect* letters) {
  PassageWalkResult r = HitTestWalk(x, y);
  if (!r.hit || !r.onLetters || r.position.word == 0) return false;
  *position = r.position;
  *letters = {r.lettersLeft, r.lettersTop, r.lettersRight, r.lettersTop + r.lineHeight};
  return true;
}
