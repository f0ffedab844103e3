// Pop-ups whose items carry column breaks, shown for real offscreen: the menu
// bar's submenu and a tracked pop-up show their items in those columns, the keys
// and the mouse move and choose as in a menu, and the chosen command reaches the
// owner; state by command ID and the scripted seams are as for any menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/menu_testing.h"
#include "platform/testing.h"
#include "platform/window.h"

namespace {

using namespace plat;
namespace seams = plat::testing;

std::vector<int> g_commands;  // what the test window heard; reset by the fixture

// Records each command; everything else is the default's.
Result TestProc(Window w, Message m, Param first, Param second) {
  if (m == Message::Command) {
    g_commands.push_back(LowWord(first));
    return 0;
  }
  return DefaultProc(w, m, first, second);
}

// Four columns of unequal length; Mark is greyed, Song of Solomon checked.
constexpr MenuItem kBooks[] = {
    {1001, "Genesis", MenuPlain, {}},
    {1002, "Exodus", MenuPlain, {}},
    {1003, "Leviticus", MenuPlain, {}},
    {1004, "Numbers", MenuPlain, {}},
    {1021, "Ecclesiastes", MenuNewColumn, {}},
    {1022, "Song of Solomon", MenuChecked, {}},
    {1023, "Isaiah", MenuPlain, {}},
    {1024, "Jeremiah", MenuPlain, {}},
    {1040, "Matthew", MenuNewColumn, {}},
    {1041, "Mark", MenuGreyed, {}},
    {1042, "Luke", MenuPlain, {}},
    {1043, "John", MenuPlain, {}},
    {1059, "James", MenuNewColumn, {}},
    {1065, "Jude", MenuPlain, {}},
};
constexpr MenuItem kGoTo[] = {
    {116, "&Go to Verse...\tAlt+G", MenuPlain, {}},
    {0, "Go to &Book", MenuPlain, kBooks},
    {119, "Previous Chapte&r\tCtrl+PgUp", MenuPlain, {}},
};
constexpr MenuItem kMenu[] = {{0, "&Go To", MenuPlain, kGoTo}};
const std::vector<std::string> kHeads = {"Genesis", "Ecclesiastes", "Matthew", "James"};

class GuiMenu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AddWindowClass({"MENUTEST", TestProc, SysColour::WindowBack, nullptr, kMenu});
  }
  void SetUp() override {
    seams::ResetSeams();
    g_commands.clear();
    main_ = MakeWindow({"MENUTEST", "Test", StyleOverlapped | StyleVisible, 0, 0, 400, 300});
    ASSERT_NE(main_, nullptr);
    seams::PumpEvents();
  }
  void TearDown() override {
    seams::CloseMenus();
    RemoveWindow(main_);
    seams::PumpEvents();
  }
  // Opens Go To, then Go to Book from the keyboard: down twice and right.
  void OpenBooks() {
    ASSERT_TRUE(seams::OpenBarMenu(main_, 0));
    for (int key : {KeyDown, KeyDown, KeyRight}) seams::SendMenuKey(key);
  }
  Window main_ = nullptr;
};

// The tracked pop-up of the passage window: two items and the books appended
// one by one, as the context menu builds them.
Menu ContextPopup() {
  Menu books = MakePopupMenu();
  for (const MenuItem& b : kBooks) AppendItem(books, b.id, b.text, b.flags);
  Menu m = MakePopupMenu();
  AppendItem(m, 116, "Go to Verse...\tAlt+G");
  AppendPopup(m, books, "Go to Book");
  return m;
}

TEST_F(GuiMenu, BarSubmenuShowsColumnsAndKeysMoveAndChoose) {
  OpenBooks();
  EXPECT_EQ(seams::ShownColumnHeads(), kHeads);
  EXPECT_EQ(seams::ShownHighlight(), 1001);  // opened from the keyboard
  struct Row {
    int key;
    int highlight;
  };
  const Row rows[] = {
      {KeyRight, 1021}, {KeyRight, 1040}, {KeyDown, 1042},  // Mark is greyed: skipped
      {KeyRight, 1065},  // the last column is shorter: its nearest row
      {KeyLeft, 1040},   // Mark's row: the nearest item that is not greyed
      {KeyUp, 1024},     // up from a column's top: the foot of the one before
      {KeyDown, 1040},  {KeyEnd, 1065},   {KeyDown, 1001},  // wraps
      {KeyUp, 1065},    {KeyHome, 1001},  {'J', 1024},  // several mnemonics: each press the next
      {'J', 1043},      {'J', 1059},      {'Q', 1059},  // no such item: nothing moves
  };
  for (const Row& r : rows) {
    seams::SendMenuKey(r.key);
    EXPECT_EQ(seams::ShownHighlight(), r.highlight) << "after key " << r.key;
  }
  EXPECT_TRUE(g_commands.empty());
  seams::SendMenuKey(KeyEnter);
  EXPECT_EQ(g_commands, std::vector<int>{1059});
  EXPECT_FALSE(seams::MenuShown());
  // A mnemonic only one item has chooses it at once.
  g_commands.clear();
  OpenBooks();
  seams::SendMenuKey('G');
  EXPECT_EQ(g_commands, std::vector<int>{1001});
  EXPECT_FALSE(seams::MenuShown());
}

TEST_F(GuiMenu, EscapeAndLeftFromTheFirstColumnCloseOnlyTheSubmenu) {
  for (int key : {KeyEscape, KeyLeft}) {
    OpenBooks();
    seams::SendMenuKey(key);
    EXPECT_TRUE(seams::ShownColumnHeads().empty()) << key;
    EXPECT_TRUE(seams::MenuShown()) << key;
    seams::CloseMenus();
  }
  EXPECT_TRUE(g_commands.empty());
}

TEST_F(GuiMenu, MouseHighlightsAndClicksAsInAMenu) {
  OpenBooks();
  ASSERT_TRUE(seams::HoverShownItem(1023));
  EXPECT_EQ(seams::ShownHighlight(), 1023);
  ASSERT_TRUE(seams::HoverShownItem(1041));  // greyed: no highlight
  EXPECT_EQ(seams::ShownHighlight(), 0);
  ASSERT_TRUE(seams::ClickShownItem(1041));  // greyed: nothing, the menu stays
  EXPECT_TRUE(g_commands.empty());
  EXPECT_EQ(seams::ShownColumnHeads(), kHeads);
  ASSERT_TRUE(seams::ClickShownItem(1040));
  EXPECT_EQ(g_commands, std::vector<int>{1040});
  EXPECT_FALSE(seams::MenuShown());
}

TEST_F(GuiMenu, StateByCommandIdHoldsWhetherTheColumnsShowOrNot) {
  Menu bar = MenuOf(main_);
  ASSERT_TRUE(SetItemGreyed(bar, 1001, true));
  OpenBooks();
  EXPECT_EQ(seams::ShownHighlight(), 1002);  // the first item not greyed
  // Changed while open: the grid follows at once.
  EXPECT_TRUE(SetItemGreyed(bar, 1041, false));
  seams::SendMenuKey(KeyEnd);
  seams::SendMenuKey(KeyLeft);
  EXPECT_EQ(seams::ShownHighlight(), 1041);
  EXPECT_EQ(ItemState(bar, 1022), MenuChecked);
  EXPECT_EQ(ItemState(bar, 1059), 0);
  seams::CloseMenus();
  EXPECT_EQ(ItemState(bar, 1022), MenuChecked);
  EXPECT_EQ(ItemState(bar, 1001), MenuGreyed);
  EXPECT_EQ(ItemText(bar, 1021), "Ecclesiastes");
  // A greyed item is out of reach of its mnemonic too.
  OpenBooks();
  seams::SendMenuKey('G');
  EXPECT_TRUE(g_commands.empty());
  EXPECT_TRUE(seams::MenuShown());
}

TEST_F(GuiMenu, TrackedPopupSendsTheItemChosenInItsColumns) {
  Menu m = ContextPopup();
  std::vector<std::string> heads;
  seams::TrackNextPopupLive([&heads] {
    for (int key : {KeyDown, KeyDown, KeyRight}) seams::SendMenuKey(key);
    heads = seams::ShownColumnHeads();
    seams::SendMenuKey(KeyRight);
    seams::SendMenuKey(KeyEnter);
  });
  EXPECT_EQ(TrackPopup(m, 10, 10, main_), 1021);
  EXPECT_EQ(heads, kHeads);
  EXPECT_EQ(g_commands, std::vector<int>{1021});
  EXPECT_FALSE(seams::MenuShown());
  // Dismissed: nothing is sent.
  g_commands.clear();
  seams::TrackNextPopupLive([] { seams::CloseMenus(); });
  EXPECT_EQ(TrackPopup(m, 10, 10, main_), 0);
  EXPECT_TRUE(g_commands.empty());
  DeleteMenu(m);
}

TEST_F(GuiMenu, ScriptedChoiceAndRecordedRowsAreUnchangedAfterShowing) {
  Menu m = ContextPopup();
  seams::TrackNextPopupLive([] { seams::CloseMenus(); });
  TrackPopup(m, 10, 10, main_);
  seams::ScriptPopupChoice(1041);  // greyed: dismissed
  EXPECT_EQ(TrackPopup(m, 0, 0, main_), 0);
  seams::ScriptPopupChoice(1065);
  EXPECT_EQ(TrackPopup(m, 0, 0, main_), 1065);
  EXPECT_EQ(g_commands, std::vector<int>{1065});
  const std::vector<seams::PopupRow>& rows = seams::LastPopupRows();
  ASSERT_EQ(rows.size(), 2 + std::size(kBooks));
  EXPECT_EQ(rows[2].id, 1001);
  EXPECT_EQ(rows.back().text, "Jude");
  EXPECT_TRUE(rows[2 + 5].checked);  // Song of Solomon
  DeleteMenu(m);
}

}  // namespace
