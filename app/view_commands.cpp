// The commands the shell carries out itself.
#include "app/view_commands.h"

#include "app/menu_state.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/dialog.h"
#include "res/resources.h"

namespace {

// The view flag of the pane of command 125, 126 or 127.
int* PaneFlag(int id) {
  switch (id) {
    case 125:
      return &VerseListWindow;
    case 126:
      return &ReadWindow;
    default:
      return &NotesWindow;
  }
}

}  // namespace

// 101: the About box, modal.
void AboutCommand(int) {
  plat::RunModalDialog(AboutTemplate, MainWindow, AboutProc);
}

// 102: asks the main window to close, as its close box does.
void ExitCommand(int) {
  plat::SendTo(MainWindow, plat::Message::Close);
}

// 103: the help contents.
void HelpContentsCommand(int) {
  HelpContents();
}

// 166 and 167: the help topics of the Help menu.
void HelpTopicCommand(int id) {
  HelpTopic(id == 166 ? "ID_SpecifyRange" : "ID_Preface");
}

// 113 (Alt+1): shows the verse list pane if it is hidden and focuses the page of its
// selected tab.
void FocusVerseListCommand(int) {
  SendCommandIfClear(125);
  plat::SetFocusTo(VerseListPage == 0 ? VerseListWnd : ReferenceListBox);
}

// 114 (Alt+2): focuses the passage window, then shows its pane if it is hidden.
void FocusPassageCommand(int) {
  plat::SetFocusTo(PassageWnd);
  SendCommandIfClear(126);
}

// 125 to 127: shows or hides a pane; its menu item and toolbar button show the new
// state, and the layout runs again.
void TogglePaneCommand(int id) {
  int* flag = PaneFlag(id);
  *flag = !*flag;
  SetCommandChecked(id, *flag != 0);
  RelayoutMain();
}

// 128: shows or hides the toolbar. The toolbar window is shown either way; the layout
// hides it again while the flag is off.
void ToggleToolbarCommand(int) {
  ToolBar = !ToolBar;
  SetCommandChecked(128, ToolBar != 0);
  plat::ShowWindow(ToolbarWnd, plat::ShowMode::Normal);
  RelayoutMain();
}

// 164 (Shift+F10): a right-button press at (1, 1) to the window with the focus, which
// opens its context menu.
void ContextMenuKeyCommand(int) {
  plat::Window focus = plat::FocusedWindow();
  if (focus == nullptr) return;
  plat::SendTo(focus, plat::Message::RightDown, 0, plat::PackWords(1, 1));
}
