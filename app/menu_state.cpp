// Keeping menu items and toolbar buttons in step, and the start-up menu state.
#include "app/menu_state.h"

#include "app/shell_state.h"
#include "platform/bars.h"
#include "platform/menu.h"
#include "res/commands.h"
#include "views/view_options.h"

namespace {

// Items greyed at start-up: they need a search result, a selection, the note editor
// the passage window's focus or a jump to go back to, none of which exists yet.
constexpr int GreyedAtStart[] = {CmdPrintVerseList,
                                 CmdCut,
                                 CmdCopy,
                                 CmdPaste,
                                 CmdCopyVerseList,
                                 CmdCopyVerseReferences,
                                 CmdSaveVerseList,
                                 CmdPreviousChapter,
                                 CmdNextChapter,
                                 CmdPreviousBook,
                                 CmdNextBook,
                                 CmdReadContext,
                                 CmdNoteForVerseList,
                                 CmdHistoryBack,
                                 CmdHistoryForward};

}  // namespace

// Greys or enables the item; the toolbar button becomes indeterminate, or enabled and
// checked as the item is. Commands without an item or a button change what they have.
void SetCommandEnabled(int id, bool enabled) {
  plat::SetItemGreyed(MainMenu, id, !enabled);
  if (ToolbarWnd == nullptr) return;
  if (plat::ToolStateOf(ToolbarWnd, id) < 0) return;
  const int checked = IsCommandChecked(id) ? plat::ToolChecked : 0;
  plat::SetToolState(ToolbarWnd, id,
                     enabled ? (plat::ToolEnabled | checked) : plat::ToolIndeterminate);
}

// Checks or unchecks the item; the toolbar button becomes enabled with the same check.
void SetCommandChecked(int id, bool checked) {
  plat::SetItemChecked(MainMenu, id, checked);
  if (ToolbarWnd == nullptr) return;
  if (plat::ToolStateOf(ToolbarWnd, id) < 0) return;
  plat::SetToolState(ToolbarWnd, id, plat::ToolEnabled | (checked ? plat::ToolChecked : 0));
}

// True when the command's menu item exists and is checked.
bool IsCommandChecked(int id) {
  const int state = plat::ItemState(MainMenu, id);
  return state >= 0 && (state & plat::MenuChecked) != 0;
}

// True when the command's menu item exists and is greyed.
bool IsCommandGreyed(int id) {
  const int state = plat::ItemState(MainMenu, id);
  return state >= 0 && (state & plat::MenuGreyed) != 0;
}

// Checks the option and view items that are on and greys the items that need a
// result, a selection or the passage's focus. The Devotional menu is the notes'
// start-up's (devotional.cpp).
void ApplyStartupMenuState() {
  SetCommandChecked(CmdParagraphFormat, ParagraphFormat != 0);
  SetCommandChecked(CmdBindNotes, BindNotes != 0);
  for (int mode = 0; mode < 3; ++mode) SetCommandChecked(CmdItalicsItalic + mode, Italics == mode);
  SetCommandChecked(CmdViewVerseList, VerseListWindow != 0);
  SetCommandChecked(CmdViewPassage, ReadWindow != 0);
  SetCommandChecked(CmdViewNotes, NotesWindow != 0);
  SetCommandChecked(CmdViewToolbar, ToolBar != 0);
  SetCommandChecked(CmdViewStrongsNumbers, StrongsNumbers != 0);
  for (int id : GreyedAtStart) SetCommandEnabled(id, false);
}
