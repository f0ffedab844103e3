// Focus messages: a move between the program's windows reaches both, while the
// keyboard taking the menu bar leaves the focused window as it was, so a pane
// keeps its selection and its focus-dependent menu items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <string>

#include "platform/menu.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"

namespace {

using namespace plat;
namespace seams = plat::testing;

std::string g_log;  // "+a" for each focus window a gained, "-a" for each it lost
Window g_a = nullptr, g_b = nullptr;

Result FocusProc(Window w, Message m, Param first, Param second) {
  if (m == Message::SetFocus || m == Message::KillFocus) {
    g_log += m == Message::SetFocus ? '+' : '-';
    g_log += w == g_a ? "a" : w == g_b ? "b" : "?";
    return 0;
  }
  return DefaultProc(w, m, first, second);
}

constexpr MenuItem kItems[] = {{CmdPreviousChapter, "Previous Chapte&r\tCtrl+PgUp", MenuPlain, {}}};
constexpr MenuItem kMenu[] = {{0, "&Read", MenuPlain, kItems}};

QMenuBar* MenuBarOf(const char* title) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == QLatin1String(title)) {
      return top->findChild<QMenuBar*>();
    }
  }
  return nullptr;
}

TEST(GuiFocus, TheMenuBarTakingTheKeyboardLeavesTheFocusedWindowAlone) {
  AddWindowClass({"FOCUSMAIN", FocusProc, SysColour::WindowBack, nullptr, kMenu});
  AddWindowClass({"FOCUSPANE", FocusProc, SysColour::WindowBack, nullptr, {}});
  Window main = MakeWindow({"FOCUSMAIN", "Focus", StyleOverlapped | StyleVisible, 0, 0, 400, 300});
  Window a = g_a =
      MakeWindow({"FOCUSPANE", "a", StyleChild | StyleVisible, 0, 0, 100, 100, main, 1});
  Window b = g_b =
      MakeWindow({"FOCUSPANE", "b", StyleChild | StyleVisible, 100, 0, 100, 100, main, 2});
  seams::PumpEvents();
  SetFocusTo(a);
  seams::PumpEvents();
  g_log.clear();

  QMenuBar* bar = MenuBarOf("Focus");
  ASSERT_NE(bar, nullptr);
  bar->setFocus(Qt::MenuBarFocusReason);
  seams::PumpEvents();
  EXPECT_EQ(g_log, "") << "the menu bar took the keyboard";
  SetFocusTo(a);
  seams::PumpEvents();
  EXPECT_EQ(g_log, "") << "back from the menu bar to the same window";

  bar->setFocus(Qt::MenuBarFocusReason);
  seams::PumpEvents();
  SetFocusTo(b);
  seams::PumpEvents();
  EXPECT_EQ(g_log, "-a+b") << "from the menu bar to another window";
  g_log.clear();
  SetFocusTo(a);
  seams::PumpEvents();
  EXPECT_EQ(g_log, "-b+a");
  RemoveWindow(main);
  seams::PumpEvents();
}

// A pane hidden while it has the keyboard gives it to its top-level window, so
// keys do not go on moving a pane nobody sees; hiding another pane leaves it alone.
TEST(GuiFocus, HidingTheFocusedPaneGivesTheFocusToTheMainWindow) {
  AddWindowClass({"HIDEMAIN", FocusProc, SysColour::WindowBack, nullptr, {}});
  AddWindowClass({"HIDEPANE", FocusProc, SysColour::WindowBack, nullptr, {}});
  Window main = MakeWindow({"HIDEMAIN", "Hide", StyleOverlapped | StyleVisible, 0, 0, 400, 300});
  Window a = g_a =
      MakeWindow({"HIDEPANE", "a", StyleChild | StyleVisible, 0, 0, 100, 100, main, 1});
  Window b = g_b =
      MakeWindow({"HIDEPANE", "b", StyleChild | StyleVisible, 100, 0, 100, 100, main, 2});
  seams::PumpEvents();
  SetFocusTo(a);
  seams::PumpEvents();
  ShowWindow(b, ShowMode::Hide);
  seams::PumpEvents();
  EXPECT_EQ(FocusedWindow(), a);
  g_log.clear();
  ShowWindow(a, ShowMode::Hide);
  seams::PumpEvents();
  EXPECT_EQ(FocusedWindow(), main);
  EXPECT_EQ(g_log, "-a+?");  // the main window is neither pane
  RemoveWindow(main);
  seams::PumpEvents();
}

// The Command notices a parent hears of its controls, as "id:code ".
std::string g_notices;
Result NoticeProc(Window w, Message m, Param first, Param second) {
  if (m == Message::Command) {
    g_notices += std::to_string(LowWord(first)) + ':' + std::to_string(HighWord(first)) + ' ';
    return 0;
  }
  return DefaultProc(w, m, first, second);
}

// Buttons take the focus silently, so a procedure that reads only the ID of a
// Command does not take the focus reaching OK for a press; edit fields report it.
TEST(GuiFocus, OnlyFieldsAndListsReportTheFocusToTheirParent) {
  AddWindowClass({"NOTICEMAIN", NoticeProc, SysColour::WindowBack, nullptr, {}});
  Window main =
      MakeWindow({"NOTICEMAIN", "Notices", StyleOverlapped | StyleVisible, 0, 0, 300, 200});
  Window ok = MakeControl(main, ControlKind::DefaultButton, 1, "OK", {10, 10, 60, 30});
  Window check = MakeControl(main, ControlKind::CheckBox, 3, "Check", {10, 40, 90, 60});
  Window edit = MakeControl(main, ControlKind::Edit, 10, "", {10, 70, 110, 90});
  seams::PumpEvents();
  const int got = static_cast<int>(CommandCode::GotFocus);
  const int lost = static_cast<int>(CommandCode::LostFocus);
  struct Row {
    Window to;
    std::string heard;
  } rows[] = {
      {ok, ""},
      {check, ""},
      {edit, "10:" + std::to_string(got) + " "},
      {ok, "10:" + std::to_string(lost) + " "},
  };
  for (const Row& row : rows) {
    g_notices.clear();
    SetFocusTo(row.to);
    seams::PumpEvents();
    EXPECT_EQ(g_notices, row.heard) << "focus to control " << IdOf(row.to);
  }
  RemoveWindow(main);
  seams::PumpEvents();
}

}  // namespace
