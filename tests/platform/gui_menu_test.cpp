// Pop-ups whose items carry column breaks, shown for real offscreen: the menu
// bar's submenu and a tracked pop-up show their items in those columns, the keys
// and the mouse move and choose as in a menu, and the chosen command reaches the
// owner; state by command ID and the scripted seams are as for any menu.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/menu_testing.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"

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
    {CmdGoToBook(1), "Genesis", MenuPlain, {}},
    {CmdGoToBook(2), "Exodus", MenuPlain, {}},
    {CmdGoToBook(3), "Leviticus", MenuPlain, {}},
    {CmdGoToBook(4), "Numbers", MenuPlain, {}},
    {CmdGoToBook(21), "Ecclesiastes", MenuNewColumn, {}},
    {CmdGoToBook(22), "Song of Solomon", MenuChecked, {}},
    {CmdGoToBook(23), "Isaiah", MenuPlain, {}},
    {CmdGoToBook(24), "Jeremiah", MenuPlain, {}},
    {CmdGoToBook(40), "Matthew", MenuNewColumn, {}},
    {CmdGoToBook(41), "Mark", MenuGreyed, {}},
    {CmdGoToBook(42), "Luke", MenuPlain, {}},
    {CmdGoToBook(43), "John", MenuPlain, {}},
    {CmdGoToBook(59), "James", MenuNewColumn, {}},
    {CmdGoToBook(65), "Jude", MenuPlain, {}},
};
constexpr MenuItem kGoTo[] = {
    {CmdGoToVerse, "&Go to Verse...\tAlt+G", MenuPlain, {}},
    {0, "Go to &Book", MenuPlain, kBooks},
    {CmdPreviousChapter, "Previous Chapte&r\tCtrl+PgUp", MenuPlain, {}},
};
constexpr MenuItem kMonths[] = {{CmdPreviousChapter, "This &Morning", MenuPlain, {}}};
constexpr MenuItem kMenu[] = {{0, "&Go To", MenuPlain, kGoTo},
                              {0, "&Devotional", MenuPlain, kMonths}};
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
  AppendItem(m, CmdGoToVerse, "Go to Verse...\tAlt+G");
  AppendPopup(m, books, "Go to Book");
  return m;
}

// A month of four days, each a pop-up of its morning and evening (the books of
// twice the day, as command IDs); the third day starts a second column. Filled as
// the month first opens.
void FillMonth(Menu month, int) {
  for (int day = 1; day <= 4; ++day) {
    Menu readings = MakePopupMenu();
    AppendItem(readings, CmdGoToBook(2 * day - 1), "Morning");
    AppendItem(readings, CmdGoToBook(2 * day), "Evening");
    AppendPopup(month, readings, std::to_string(day), day == 3 ? MenuNewColumn : MenuPlain);
  }
}

// Items that open pop-ups stand in their columns from the first opening, and each
// opens its pop-up as a menu item does: Right or Enter opens it with its first item
// highlighted, Left closes it and returns to the cell, and an item chosen in it
// closes every pop-up and sends its command.
TEST_F(GuiMenu, ItemsThatOpenPopupsStandInColumns) {
  Menu month = MakePopupMenu();
  AppendPopup(TopLevelPopup(MenuOf(main_), 1), month, "January");
  FillPopupOnFirstOpen(month, FillMonth, 1);
  ASSERT_TRUE(seams::OpenBarMenu(main_, 1));
  for (int key : {KeyDown, KeyDown, KeyRight}) seams::SendMenuKey(key);
  EXPECT_EQ(seams::ShownColumnHeads(), (std::vector<std::string>{"1", "3"}));
  for (int key : {KeyDown, KeyDown, KeyDown, KeyRight}) seams::SendMenuKey(key);  // the 3rd's
  EXPECT_TRUE(seams::ShownColumnHeads().empty());  // the readings are the top pop-up
  seams::SendMenuKey(KeyLeft);
  EXPECT_EQ(seams::ShownColumnHeads(), (std::vector<std::string>{"1", "3"}));
  seams::SendMenuKey(KeyDown);  // the 4th
  seams::SendMenuKey(KeyEnter);
  seams::SendMenuKey(KeyDown);  // Evening
  EXPECT_TRUE(g_commands.empty());
  seams::SendMenuKey(KeyEnter);
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToBook(8)});
  EXPECT_FALSE(seams::MenuShown());
}

struct KeyRow {
  int key;
  int highlight;  // the command ID highlighted after the key, or 0
};

// Opened from the keyboard the grid highlights nothing, so Enter chooses nothing
// and the first arrow, whichever it is, highlights the first item.
TEST_F(GuiMenu, KeyboardOpensTheColumnsWithNothingHighlighted) {
  const KeyRow rows[] = {
      {KeyRight, CmdGoToBook(1)},
      {KeyDown, CmdGoToBook(1)},
      {KeyLeft, CmdGoToBook(1)},
      {KeyUp, CmdGoToBook(1)},
      {KeyEnter, 0},
      {KeySpace, 0},
  };
  for (const KeyRow& r : rows) {
    OpenBooks();
    EXPECT_EQ(seams::ShownHighlight(), 0) << "as it opens, before key " << r.key;
    seams::SendMenuKey(r.key);
    EXPECT_EQ(seams::ShownHighlight(), r.highlight) << "after key " << r.key;
    EXPECT_EQ(seams::ShownColumnHeads(), kHeads) << "the grid stays open after key " << r.key;
    seams::CloseMenus();
  }
  EXPECT_TRUE(g_commands.empty());
  // Right, Down, Enter: the second book.
  OpenBooks();
  for (int key : {KeyRight, KeyDown, KeyEnter}) seams::SendMenuKey(key);
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToBook(2)});
  EXPECT_FALSE(seams::MenuShown());
}

TEST_F(GuiMenu, BarSubmenuShowsColumnsAndKeysMoveAndChoose) {
  OpenBooks();
  EXPECT_EQ(seams::ShownColumnHeads(), kHeads);
  const KeyRow rows[] = {
      {KeyRight, CmdGoToBook(1)},  // the first arrow highlights the first item
      {KeyRight, CmdGoToBook(21)}, {KeyRight, CmdGoToBook(40)},
      {KeyDown, CmdGoToBook(42)},   // Mark is greyed: skipped
      {KeyRight, CmdGoToBook(65)},  // the last column is shorter: its nearest row
      {KeyLeft, CmdGoToBook(40)},   // Mark's row: the nearest item that is not greyed
      {KeyUp, CmdGoToBook(24)},     // up from a column's top: the foot of the one before
      {KeyDown, CmdGoToBook(40)},  {KeyEnd, CmdGoToBook(65)},
      {KeyDown, CmdGoToBook(1)},  // wraps
      {KeyUp, CmdGoToBook(65)},    {KeyHome, CmdGoToBook(1)},
      {'J', CmdGoToBook(24)},  // several mnemonics: each press the next
      {'J', CmdGoToBook(43)},      {'J', CmdGoToBook(59)},
      {'Q', CmdGoToBook(59)},  // no such item: nothing moves
  };
  for (const KeyRow& r : rows) {
    seams::SendMenuKey(r.key);
    EXPECT_EQ(seams::ShownHighlight(), r.highlight) << "after key " << r.key;
  }
  EXPECT_TRUE(g_commands.empty());
  seams::SendMenuKey(KeyEnter);
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToBook(59)});
  EXPECT_FALSE(seams::MenuShown());
  // A mnemonic only one item has chooses it at once.
  g_commands.clear();
  OpenBooks();
  seams::SendMenuKey('G');
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToBook(1)});
  EXPECT_FALSE(seams::MenuShown());
}

// A screen reader finds every book of the open columns as a menu item with its name
// below the pop-up, the highlighted one focused and a greyed one disabled, and
// pressing one chooses it.
TEST_F(GuiMenu, ScreenReadersFindEveryItemOfTheColumnsByName) {
  OpenBooks();
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(popup);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->childCount(), 1);
  QAccessibleInterface* grid = menu->child(0);
  ASSERT_EQ(grid->childCount(), 14);
  EXPECT_EQ(grid->parent(), menu);
  std::vector<std::string> focused;
  for (int i = 0; i < grid->childCount(); ++i) {
    QAccessibleInterface* item = grid->child(i);
    EXPECT_EQ(item->role(), QAccessible::MenuItem) << i;
    EXPECT_EQ(item->parent(), grid) << i;
    EXPECT_EQ(grid->indexOfChild(item), i);
    if (item->state().focused) focused.push_back(item->text(QAccessible::Name).toStdString());
  }
  EXPECT_EQ(grid->child(0)->text(QAccessible::Name), QStringLiteral("Genesis"));
  EXPECT_EQ(grid->child(13)->text(QAccessible::Name), QStringLiteral("Jude"));
  EXPECT_TRUE(grid->child(9)->state().disabled);  // Mark
  EXPECT_TRUE(focused.empty());                   // nothing is highlighted as it opens
  seams::SendMenuKey(KeyRight);
  EXPECT_TRUE(grid->child(0)->state().focused);  // Genesis
  seams::SendMenuKey(KeyRight);
  EXPECT_TRUE(grid->child(4)->state().focused);  // Ecclesiastes
  EXPECT_FALSE(grid->child(0)->state().focused);
  QAccessibleActionInterface* press = grid->child(1)->actionInterface();
  ASSERT_NE(press, nullptr);
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToBook(2)});
  EXPECT_FALSE(seams::MenuShown());
}

// Escape as the grid opens, and Left once Genesis is highlighted.
TEST_F(GuiMenu, EscapeAndLeftFromTheFirstColumnCloseOnlyTheSubmenu) {
  for (const std::vector<int>& keys : {std::vector<int>{KeyEscape}, {KeyRight, KeyLeft}}) {
    OpenBooks();
    for (int key : keys) seams::SendMenuKey(key);
    EXPECT_TRUE(seams::ShownColumnHeads().empty()) << keys.back();
    EXPECT_TRUE(seams::MenuShown()) << keys.back();
    seams::CloseMenus();
  }
  EXPECT_TRUE(g_commands.empty());
}

TEST_F(GuiMenu, MouseHighlightsAndClicksAsInAMenu) {
  OpenBooks();
  ASSERT_TRUE(seams::HoverShownItem(CmdGoToBook(23)));
  EXPECT_EQ(seams::ShownHighlight(), CmdGoToBook(23));
  ASSERT_TRUE(seams::HoverShownItem(CmdGoToBook(41)));  // greyed: no highlight
  EXPECT_EQ(seams::ShownHighlight(), 0);
  ASSERT_TRUE(seams::ClickShownItem(CmdGoToBook(41)));  // greyed: nothing, the menu stays
  EXPECT_TRUE(g_commands.empty());
  EXPECT_EQ(seams::ShownColumnHeads(), kHeads);
  ASSERT_TRUE(seams::ClickShownItem(CmdGoToBook(40)));
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToBook(40)});
  EXPECT_FALSE(seams::MenuShown());
}

TEST_F(GuiMenu, StateByCommandIdHoldsWhetherTheColumnsShowOrNot) {
  Menu bar = MenuOf(main_);
  ASSERT_TRUE(SetItemGreyed(bar, CmdGoToBook(1), true));
  OpenBooks();
  seams::SendMenuKey(KeyDown);
  EXPECT_EQ(seams::ShownHighlight(), CmdGoToBook(2));  // the first item not greyed
  // Changed while open: the grid follows at once.
  EXPECT_TRUE(SetItemGreyed(bar, CmdGoToBook(41), false));
  seams::SendMenuKey(KeyEnd);
  seams::SendMenuKey(KeyLeft);
  EXPECT_EQ(seams::ShownHighlight(), CmdGoToBook(41));
  EXPECT_EQ(ItemState(bar, CmdGoToBook(22)), MenuChecked);
  EXPECT_EQ(ItemState(bar, CmdGoToBook(59)), 0);
  seams::CloseMenus();
  EXPECT_EQ(ItemState(bar, CmdGoToBook(22)), MenuChecked);
  EXPECT_EQ(ItemState(bar, CmdGoToBook(1)), MenuGreyed);
  EXPECT_EQ(ItemText(bar, CmdGoToBook(21)), "Ecclesiastes");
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
    for (int key : {KeyRight, KeyRight, KeyEnter}) seams::SendMenuKey(key);
  });
  EXPECT_EQ(TrackPopup(m, 10, 10, main_), CmdGoToBook(21));
  EXPECT_EQ(heads, kHeads);
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToBook(21)});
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
  seams::ScriptPopupChoice(CmdGoToBook(41));  // greyed: dismissed
  EXPECT_EQ(TrackPopup(m, 0, 0, main_), 0);
  seams::ScriptPopupChoice(CmdGoToBook(65));
  EXPECT_EQ(TrackPopup(m, 0, 0, main_), CmdGoToBook(65));
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToBook(65)});
  const std::vector<seams::PopupRow>& rows = seams::LastPopupRows();
  ASSERT_EQ(rows.size(), 2 + std::size(kBooks));
  EXPECT_EQ(rows[2].id, CmdGoToBook(1));
  EXPECT_EQ(rows.back().text, "Jude");
  EXPECT_TRUE(rows[2 + 5].checked);  // Song of Solomon
  DeleteMenu(m);
}

}  // namespace
