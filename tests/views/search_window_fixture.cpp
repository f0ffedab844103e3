// The search window fixture.
#include "search_window_fixture.h"

#include <cstring>

#include "app/shell_state.h"
#include "platform/bars.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/search_dialogs.h"
#include "search/search_state.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"
#include "views/view_options.h"

namespace pt = plat::testing;

// Fixed metrics and the shell over the real data, started from the search and view
// state of a first start (ShellTest::SetUp).
void SearchWindowTest::SetUp() {
  // The base fixture resets the state first, and the metrics are fixed before the shell starts so
  // that its windows measure text with them. The fatal assertion keeps the test body from running
  // when the shell did not start.
  ShellTest::SetUp();
  pt::UseFixedMetrics(CharWidth, LineHeight, 4);
  ASSERT_NE(StartWithData(), nullptr);
}

void SearchWindowTest::Search(int id, const Query& q) {
  // The query is captured by copy, so the driver does not depend on the caller's temporary.
  Drive(id, [q](plat::Window d) {
    plat::SetItemText(d, SearchTextCombo, q.text);
    // The mode button and the substring box are looked up first because a dialog may lack them.
    // The case box is set without a look-up.
    if (plat::DialogItemWindow(d, q.mode)) plat::CheckItem(d, q.mode, true);
    plat::CheckItem(d, SearchCaseBox, q.caseSensitive);
    if (plat::DialogItemWindow(d, SearchSubstringBox)) {
      plat::CheckItem(d, SearchSubstringBox, q.substring);
    }
    pt::PressButton(d, plat::AnswerOk);
  });
}

void SearchWindowTest::Drive(int id, const std::function<void(plat::Window)>& driver) {
  // The driver has to be registered before the command, since the dialog opens and closes while
  // the command is being handled.
  pt::DriveNextDialog(driver);
  Command(id);
}

void SearchWindowTest::SetRange(const std::string& range) {
  Drive(CmdSetRange, [range](plat::Window d) {
    plat::SetItemText(d, RangeField, range);
    pt::PressButton(d, plat::AnswerOk);
  });
}

void SearchWindowTest::Command(int id) {
  plat::SendTo(MainWindow, plat::Message::Command, plat::PackWords(id, 0), 0);
  pt::PumpEvents();
}

void SearchWindowTest::Key(int key, int modifiers) {
  // The key goes to whichever window has the focus, so a test must have the focus in the pane it
  // means.
  pt::SendKey(plat::FocusedWindow(), key, modifiers);
  pt::PumpEvents();
}

void SearchWindowTest::FocusList() {
  plat::SetFocusTo(VerseListView);
  pt::PumpEvents();
}

std::vector<pt::DrawnText> SearchWindowTest::PaintList() {
  // Clearing after the start leaves only the runs of this one forced repaint in the result.
  pt::StartRecording();
  pt::ClearRecording();
  plat::Invalidate(VerseListView, true);
  plat::UpdateNow(VerseListView);
  pt::StopRecording();
  return pt::RecordedTexts();
}

std::string SearchWindowTest::ReferenceLines() {
  std::string lines;
  for (int i = 0; i < plat::ListCount(ReferenceListBox); ++i) {
    lines += plat::ListItem(ReferenceListBox, i) + "\n";
  }
  return lines;
}

std::string SearchWindowTest::Status(int part) {
  return plat::StatusText(StatusBarWnd, part);
}

bool SearchWindowTest::Greyed(int id) {
  return (plat::ItemState(MainMenu, id) & plat::MenuGreyed) != 0;
}

std::string SearchWindowTest::Clipboard() {
  std::string text;
  plat::ClipboardGetText(text);
  return text;
}
