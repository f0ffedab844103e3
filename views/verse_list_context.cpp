// Read Context from either page of the verse-list tab control, the tab control's
// filter that turns a double click in the Reference List into it, and the Context
// command.
#include <string>

#include "platform/bars.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "views/passage_history.h"
#include "views/passage_links.h"
#include "views/passage_window.h"
#include "views/shell_links.h"
#include "views/verse_list_text.h"
#include "views/verse_list_window.h"

namespace {

constexpr int ReferencePage = 1;
constexpr int ReferenceLineSize = 64;

// The tab control's own procedure, kept by FilterVerseListTabs.
plat::WindowProc TabsProc = nullptr;

bool ReferencePageShown() {
  return PassageLinks.verseListTabs &&
         plat::TabSelected(PassageLinks.verseListTabs) == ReferencePage;
}

// The Reference List's current line, read back into its verse.
void ReadReferenceLine() {
  plat::Window box = PassageLinks.referenceList;
  int current = box ? plat::ListSelection(box) : -1;
  if (current < 0) return;
  std::string line = plat::ListItem(box, current).substr(0, ReferenceLineSize - 1);
  int verse = ParseReferenceListLine(line.c_str());
  if (verse != NoVerse) JumpToVerse(verse);
}

// Commands from the pages: a double click in the Reference List reads its context;
// every other one is answered here and goes no further.
plat::Result FilterProc(plat::Window w, plat::Message m, plat::Param first, plat::Param second) {
  if (m == plat::Message::Command) {
    bool doubleClick = plat::HighWord(first) == static_cast<int>(plat::CommandCode::DoubleClick);
    if (plat::LowWord(first) == ReferenceListId && doubleClick) ReadContext();
    return 0;
  }
  return TabsProc ? TabsProc(w, m, first, second) : plat::DefaultProc(w, m, first, second);
}

}  // namespace

// Verse List page: the passage moves to the target entry's verse. Reference List
// page: to the verse of the box's current line; nothing without one.
void ReadContext() {
  if (ReferencePageShown()) return ReadReferenceLine();
  if (VerseListCount > 0) JumpToVerse(VerseList[VerseListTargetEntry()]);
}

// Puts the filter in front of the tab control's procedure.
void FilterVerseListTabs(plat::Window tabs) {
  if (!tabs) return;
  plat::WindowProc previous = plat::SetWindowProc(tabs, FilterProc);
  if (previous != FilterProc) TabsProc = previous;
}

// Context (F12): reads the context when the list has entries; either way the
// passage pane is shown if it is hidden.
void ReadContextCommand(int) {
  if (VerseListCount != 0) ReadContext();
  ShowPaneIfHidden(CmdViewPassage);
}
