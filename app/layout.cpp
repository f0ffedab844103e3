// The main window's layout: the bars, the three panes and the status bar parts.
#include <algorithm>
#include <initializer_list>

#include "app/layout_math.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/window/notes_pane_state.h"
#include "platform/bars.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "text/reference.h"

namespace {

using plat::ShowMode;

// Shows or hides a window; a window not made (null) is skipped.
void Show(plat::Window w, bool shown) {
  if (w != nullptr) plat::ShowWindow(w, shown ? ShowMode::Normal : ShowMode::Hide);
}

// Moves a tab control to its pane and the given page windows to its display area,
// which it returns.
plat::Rect PlaceTabPane(plat::Window tabs, const PaneRect& pane, plat::Window page1,
                        plat::Window page2) {
  plat::PlaceWindow(tabs, pane.x, pane.y, pane.width, pane.height);
  const plat::Rect area = plat::TabDisplayArea(tabs, plat::Rect{0, 0, pane.width, pane.height});
  for (plat::Window page : {page1, page2}) {
    if (page != nullptr) plat::PlaceWindow(page, area.left, area.top, area.Width(), area.Height());
  }
  Show(tabs, true);
  return area;
}

// The notes pane: the note editor while a note is edited, else the note-set tabs with
// the notes window and the note view filling it.
void PlaceNotesPane(const PaneRect& pane) {
  if (!pane.shown) {
    for (plat::Window w : {NotesTabs, NotesWnd, NoteView, NoteEditorWnd}) Show(w, false);
    return;
  }
  if (NoteEditing) {
    plat::PlaceWindow(NoteEditorWnd, pane.x, pane.y, pane.width, pane.height);
    Show(NoteEditorWnd, true);
    for (plat::Window w : {NotesTabs, NotesWnd, NoteView}) Show(w, false);
    return;
  }
  Show(NoteEditorWnd, false);
  // The notes window has no border, so its client area is the display area; its own
  // client size is not settled yet while it is hidden.
  const plat::Rect area = PlaceTabPane(NotesTabs, pane, NotesWnd, nullptr);
  plat::PlaceWindow(NoteView, 0, 0, area.Width(), area.Height());
  Show(NotesWnd, true);
  Show(NoteView, true);
}

}  // namespace

// Lays out the main window for a client area of width x height: the bars place
// themselves along the edges, the status parts follow the width, and the shown panes
// fill the area between the bars (hidden ones are hidden). The Reference List and the
// verse list window share one rectangle; which of them shows is the tab's business.
void OnMainSize(plat::SizeType type, int width, int height) {
  if (ToolbarWnd == nullptr || StatusBarWnd == nullptr) return;
  const plat::Param size = plat::PackWords(width, height);
  plat::SendTo(ToolbarWnd, plat::Message::Size, static_cast<plat::Param>(type), size);
  plat::SendTo(StatusBarWnd, plat::Message::Size, static_cast<plat::Param>(type), size);
  if (!ToolBar) Show(ToolbarWnd, false);
  LayoutInput in{width,
                 height,
                 plat::ClientSize(StatusBarWnd).height,
                 plat::ClientSize(ToolbarWnd).height,
                 VerseListWindow != 0,
                 ReadWindow != 0,
                 NotesWindow != 0,
                 ToolBar != 0};
  UpdateStatusParts();
  const LayoutResult out = ComputeLayout(in);
  if (out.verseList.shown) {
    PlaceTabPane(VerseListTabs, out.verseList, VerseListView, ReferenceListBox);
  } else {
    Show(VerseListTabs, false);
  }
  if (out.passage.shown) {
    PlaceTabPane(PassageTabs, out.passage, PassageWindow, nullptr);
  } else {
    Show(PassageTabs, false);
  }
  PlaceNotesPane(out.notes);
}

namespace {

// The widest of the texts in the status bar's font, as a part needs to show it.
int WidestStatusText(std::initializer_list<const char*> texts) {
  int widest = 0;
  for (const char* t : texts) widest = std::max(widest, plat::StatusTextWidth(StatusBarWnd, t));
  return widest;
}

}  // namespace

// Sets the five status parts from the status bar's width and writes the search range
// into its part ("Ge 1:1 - Re 22:21"); before the verse records are loaded that part
// stays empty. Each part keeps room for the widest text it shows, in the bar's font:
// the verse list's entry and the passage's verse with full book names ("1
// Thessalonians 5:28"), the note verse abbreviated ("Psa 119:176"), and the range;
// with a large desktop font the fractions alone would cut them.
void UpdateStatusParts() {
  if (StatusBarWnd == nullptr) return;
  char range[64] = "";
  // A damaged setting must not index outside the verse records.
  if (VerseRecords != nullptr) {
    FormatRangeReference(std::clamp(StartVerse, FirstVerse, LastVerse),
                         std::clamp(EndVerse, FirstVerse, LastVerse), range, sizeof range);
  }
  const int width = plat::ClientSize(StatusBarWnd).width;
  const int full = WidestStatusText(
      {"1 Thessalonians 5:28", "Song of Solomon 8:14", "Psalms 119:176", "Ecclesiastes 12:14"});
  const int need[StatusPartCount] = {0, full, WidestStatusText({"Psa 119:176"}), full,
                                     range[0] ? plat::StatusTextWidth(StatusBarWnd, range) : 0};
  int edges[StatusPartCount];
  ComputeStatusEdges(width, edges);
  FitStatusEdges(width, need, edges);
  edges[StatusPartRange] = -1;
  plat::SetStatusParts(StatusBarWnd, edges);
  if (VerseRecords != nullptr) plat::SetStatusText(StatusBarWnd, StatusPartRange, range);
}

// Writes one part of the status bar; nothing before the status bar exists.
void SetStatusPart(int part, const char* text) {
  if (StatusBarWnd) plat::SetStatusText(StatusBarWnd, part, text);
}

// Runs the layout again for the current client size and repaints the main window;
// used after a pane or the toolbar is shown or hidden.
void RelayoutMain() {
  const plat::Size client = plat::ClientSize(MainWindow);
  plat::SendTo(MainWindow, plat::Message::Size, static_cast<plat::Param>(plat::SizeType::Restored),
               plat::PackWords(client.width, client.height));
  plat::Invalidate(MainWindow);
}
