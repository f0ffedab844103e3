// The commands the shell carries out itself.
#include "app/view_commands.h"

#include "app/menu_state.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/dialog.h"
#include "res/commands.h"
#include "res/resources.h"

namespace {

// The view flag of the pane of a View command (verse list, passage or notes).
int* PaneFlag(int id) {
  switch (id) {
    case CmdViewVerseList:
      return &VerseListWindow;
    case CmdViewPassage:
      return &ReadWindow;
    default:
      return &NotesWindow;
  }
}

}  // namespace

// CmdAbout: the About box, modal.
void AboutCommand(int) {
  plat::RunModalDialog(AboutTemplate, MainWindow, AboutProc);
}

// CmdExit: asks the main window to close, as its close box does.
void ExitCommand(int) {
  plat::SendTo(MainWindow, plat::Message::Close);
}

// CmdHelpTopics: the help contents.
void HelpContentsCommand(int) {
  HelpContents();
}

// CmdHelpRange and CmdHelpPreface: the help topics of the Help menu.
void HelpTopicCommand(int id) {
  HelpTopic(id == CmdHelpRange ? "ID_SpecifyRange" : "ID_Preface");
}

// CmdFocusVerseList (Alt+1): shows the verse list pane if it is hidden and focuses the page of its
// selected tab.
void FocusVerseListCommand(int) {
  SendCommandIfClear(CmdViewVerseList);
  plat::SetFocusTo(VerseListPage == 0 ? VerseListView : ReferenceListBox);
}

// CmdFocusPassage (Alt+2): focuses the passage window, then shows its pane if it is hidden.
void FocusPassageCommand(int) {
  plat::SetFocusTo(PassageWindow);
  SendCommandIfClear(CmdViewPassage);
}

// CmdViewVerseList to CmdViewNotes: shows or hides a pane; its menu item and toolbar button show
// the new state, and the layout runs again.
void TogglePaneCommand(int id) {
  int* flag = PaneFlag(id);
  *flag = !*flag;
  SetCommandChecked(id, *flag != 0);
  RelayoutMain();
}

// CmdViewToolbar: shows or hides the toolbar. The toolbar window is shown either way; the layout
// hides it again while the flag is off.
void ToggleToolbarCommand(int) {
  ToolBar = !ToolBar;
  SetCommandChecked(CmdViewToolbar, ToolBar != 0);
  plat::ShowWindow(ToolbarWnd, plat::ShowMode::Normal);
  RelayoutMain();
}

// CmdContextMenuKey (Shift+F10): a right-button press at (1, 1) to the window with the focus, which
// opens its context menu.
void ContextMenuKeyCommand(int) {
  plat::Window focus = plat::FocusedWindow();
  if (focus == nullptr) return;
  plat::SendTo(focus, plat::Message::RightDown, 0, plat::PackWords(1, 1));
}
