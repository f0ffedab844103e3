// What a screen reader reads of a window that paints its own text: the
// interface Qt's accessibility bridge finds on the window's client widget, its
// role, state and name, the text and selection handed over, and the boundaries
// a reader walks by. (Offscreen no bridge is active, so Qt drops the change
// events before anyone could hear them.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QToolTip>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/bars.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/menu_testing.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"

namespace {

using namespace plat;
namespace seams = plat::testing;

// A frame holds its menu bar, scroll bar and the client; the client is the one
// plain QWidget among its children.
QWidget* ClientOfFrame(const QWidget* frame) {
  for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (QLatin1String(c->metaObject()->className()) == QLatin1String("QWidget")) return c;
  }
  return nullptr;
}

// Frames of removed windows linger hidden until their deferred deletion, so only
// a shown one counts.
QWidget* ClientWidgetOf(const char* title) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == QLatin1String(title)) return ClientOfFrame(top);
  }
  return nullptr;
}

QString Latin1(const char* text) {
  return QString::fromLatin1(text);
}

class GuiAccessibility : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AddWindowClass({"A11YTEST", DefaultProc, SysColour::WindowBack, nullptr, {}});
  }
  void SetUp() override {
    seams::ResetSeams();
    window_ = MakeWindow({"A11YTEST", "Reading", StyleOverlapped | StyleVisible, 0, 0, 300, 200});
    ASSERT_NE(window_, nullptr);
    seams::PumpEvents();
    client_ = ClientWidgetOf("Reading");
    ASSERT_NE(client_, nullptr);
  }
  void TearDown() override {
    RemoveWindow(window_);
    seams::PumpEvents();
  }
  QAccessibleInterface* Face() { return QAccessible::queryAccessibleInterface(client_); }
  QAccessibleTextInterface* Text() { return Face() ? Face()->textInterface() : nullptr; }

  Window window_ = nullptr;
  QWidget* client_ = nullptr;
};

TEST_F(GuiAccessibility, AWindowGivenNoTextIsAPlainClientArea) {
  ASSERT_NE(Face(), nullptr);
  EXPECT_EQ(Face()->role(), QAccessible::Client);
  EXPECT_EQ(Face()->textInterface(), nullptr);
}

TEST_F(GuiAccessibility, TheTextHandedOverIsReadAsAReadOnlyTextArea) {
  // \x93 and \x94 are cp1252 quotation marks: one character each, as offsets count.
  SetAccessibleText(window_,
                    "Gen 1:1 In the \x93"
                    "beginning\x94\nGod created",
                    "Passage");
  QAccessibleTextInterface* text = Text();
  ASSERT_NE(text, nullptr);
  QString want = QString::fromUtf8("Gen 1:1 In the \u201cbeginning\u201d\nGod created");
  EXPECT_EQ(text->characterCount(), want.size());
  EXPECT_EQ(text->text(0, text->characterCount()), want);
  EXPECT_EQ(text->text(8, 14), Latin1("In the"));
  EXPECT_EQ(Face()->role(), QAccessible::EditableText);
  EXPECT_TRUE(Face()->state().readOnly);
  EXPECT_TRUE(Face()->state().multiLine);
  EXPECT_EQ(Face()->text(QAccessible::Name), Latin1("Passage"));
  // The frame's accessible children lead a reader to the same interface.
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(client_->parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_GE(frame->indexOfChild(Face()), 0);
}

TEST_F(GuiAccessibility, AChildWindowReadsAsATopLevelOneDoes) {
  Window child = MakeWindow({"A11YTEST", "", StyleChild | StyleVisible, 0, 0, 100, 50, window_, 3});
  ASSERT_NE(child, nullptr);
  SetAccessibleText(child, "In the beginning", "Passage");
  QFrame* frame = client_->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(frame, nullptr);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(ClientOfFrame(frame));
  ASSERT_NE(face, nullptr);
  ASSERT_NE(face->textInterface(), nullptr);
  EXPECT_EQ(face->textInterface()->text(0, 16), Latin1("In the beginning"));
  EXPECT_EQ(face->text(QAccessible::Name), Latin1("Passage"));
}

TEST_F(GuiAccessibility, WithoutAGivenNameTheTitleNamesTheWindow) {
  SetAccessibleText(window_, "In the beginning", "");
  EXPECT_EQ(Face()->text(QAccessible::Name), Latin1("Reading"));
  SetWindowText(window_, "Renamed");
  EXPECT_EQ(Face()->text(QAccessible::Name), Latin1("Renamed"));
}

TEST_F(GuiAccessibility, AReaderWalksByWordAndByLine) {
  SetAccessibleText(window_, "Gen 1:1 In the beginning\nGod created the heaven", "Passage");
  struct Row {
    int offset;
    QAccessible::TextBoundaryType boundary;
    int start, end;
  };
  const Row rows[] = {
      {9, QAccessible::WordBoundary, 8, 10},    // "In"
      {17, QAccessible::WordBoundary, 15, 24},  // "beginning"
      {26, QAccessible::WordBoundary, 25, 28},  // "God", after the line end
      {3, QAccessible::LineBoundary, 0, 25},    // the first line with its line end
      {30, QAccessible::LineBoundary, 25, 47},  // the last line
      {0, QAccessible::CharBoundary, 0, 1},
  };
  QAccessibleTextInterface* text = Text();
  ASSERT_NE(text, nullptr);
  for (const Row& r : rows) {
    int start = -1, end = -1;
    text->textAtOffset(r.offset, r.boundary, &start, &end);
    EXPECT_EQ(start, r.start) << "offset " << r.offset << " boundary " << r.boundary;
    EXPECT_EQ(end, r.end) << "offset " << r.offset << " boundary " << r.boundary;
  }
}

TEST_F(GuiAccessibility, TheSelectionIsARangeOfTheText) {
  SetAccessibleText(window_, "In the beginning", "Passage");  // 16 characters
  struct Row {
    int start, end;          // as handed over
    int wantStart, wantEnd;  // selection(0); 0, 0 when there is none
  };
  const Row rows[] = {
      {3, 6, 3, 6},     // "the"
      {6, 3, 3, 6},     // handed over backwards
      {7, 99, 7, 16},   // past the end: up to the end
      {-5, 2, 0, 2},    // before the start: from the start
      {5, 5, 0, 0},     // empty: nothing selected
      {99, 120, 0, 0},  // wholly past the end: nothing
  };
  QAccessibleTextInterface* text = Text();
  ASSERT_NE(text, nullptr);
  for (const Row& r : rows) {
    SetAccessibleSelection(window_, r.start, r.end);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, r.wantStart) << r.start << ".." << r.end;
    EXPECT_EQ(end, r.wantEnd) << r.start << ".." << r.end;
    EXPECT_EQ(text->selectionCount(), r.wantStart < r.wantEnd ? 1 : 0) << r.start;
  }
  // Shorter text cuts the selection back to what is left of it.
  SetAccessibleSelection(window_, 7, 16);
  SetAccessibleText(window_, "In the begin", "Passage");
  int start = -1, end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 7);
  EXPECT_EQ(end, 12);
}

TEST_F(GuiAccessibility, ADeadWindowIsIgnored) {
  RemoveWindow(window_);
  SetAccessibleText(window_, "In the beginning", "Passage");
  SetAccessibleSelection(window_, 0, 2);
  SetAccessibleText(nullptr, "In the beginning", "Passage");
  ASSERT_NE(Face(), nullptr);  // the widget itself goes with the next deferred deletion
  EXPECT_EQ(Face()->textInterface(), nullptr);
}

}  // namespace

namespace {

plat::Result QuietDialogProc(plat::Window, plat::Message m, plat::Param, plat::Param) {
  return m == plat::Message::InitDialog ? 1 : 0;
}

constexpr plat::DialogItem kOkOnly[] = {
    {plat::ControlKind::DefaultButton, plat::AnswerOk, "OK", 4, 4, 40, 14},
};
constexpr plat::DialogTemplate kNamed{
    "Named", "Go To Verse", 60, 30, 10, "MS Serif", plat::DialogCaption | plat::DialogModalFrame,
    kOkOnly};

// A dialog made from a template is announced as a dialog, by its title.
TEST(GuiAccessibilityDialogs, ADialogHasTheDialogRoleAndItsTitleAsName) {
  plat::Window dialog = plat::OpenModelessDialog(kNamed, nullptr, QuietDialogProc);
  ASSERT_NE(dialog, nullptr);
  plat::testing::PumpEvents();
  QWidget* frame = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == QLatin1String("Go To Verse")) frame = top;
  }
  ASSERT_NE(frame, nullptr);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frame);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Dialog);
  EXPECT_EQ(face->text(QAccessible::Name), QLatin1String("Go To Verse"));
  plat::EndDialog(dialog, 0);
  plat::testing::PumpEvents();
}

}  // namespace

namespace {

std::vector<int> g_barCommands;  // commands the bar owner heard
plat::Result BarOwnerProc(plat::Window w, plat::Message m, plat::Param first, plat::Param second) {
  if (m == plat::Message::Command) {
    g_barCommands.push_back(plat::LowWord(first));
    return 0;
  }
  if (m == plat::Message::Notify) {
    auto* h = reinterpret_cast<plat::NotifyHeader*>(second);
    if (h->code == plat::NotifyCode::TooltipText) {
      std::snprintf(reinterpret_cast<plat::TooltipRequest*>(second)->text, 80, "Show Pane (F3)");
    }
    return 0;
  }
  return plat::DefaultProc(w, m, first, second);
}

const char* const kTwoImages[] = {"32 16 1 1",
                                  ". c #0000FF",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................",
                                  "................................"};

QAccessibleInterface* FindFace(QAccessibleInterface* root, QAccessible::Role role) {
  if (root->role() == role) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* found = FindFace(root->child(i), role)) return found;
  }
  return nullptr;
}

// A screen reader pressing a check button of the toolbar runs its command once,
// as a click does; the status bar reads as a status bar with a label per part.
TEST(GuiAccessibilityBars, ToggleRunsTheCommandAndTheStatusBarHasItsParts) {
  plat::AddWindowClass({"BAROWNER", BarOwnerProc, plat::SysColour::WindowBack, nullptr, {}});
  plat::Window main = plat::MakeWindow(
      {"BAROWNER", "Bars", plat::StyleOverlapped | plat::StyleVisible, 0, 0, 400, 300});
  const plat::ToolButton buttons[] = {
      {0, 126, plat::ToolEnabled | plat::ToolChecked, plat::ToolStyle::CheckButton}};
  ASSERT_NE(plat::MakeToolbar(main, 6, kTwoImages, 2, 16, buttons), nullptr);
  plat::Window status = plat::MakeStatusBar(main, 7);
  const int edges[] = {100, -1};
  plat::SetStatusParts(status, edges);
  plat::SetStatusText(status, 1, "Genesis 1:1");
  plat::testing::PumpEvents();
  QWidget* frame = ClientWidgetOf("Bars")->window();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(frame);

  QAccessibleInterface* check = FindFace(window, QAccessible::CheckBox);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text(QAccessible::Name), QLatin1String("Show Pane (F3)"));
  QAccessibleActionInterface* actions = check->actionInterface();
  ASSERT_NE(actions, nullptr);
  g_barCommands.clear();
  if (actions) actions->doAction(actions->actionNames().value(0));  // what a reader's click does
  plat::testing::PumpEvents();
  EXPECT_EQ(g_barCommands, std::vector<int>{126});

  QAccessibleInterface* statusFace = FindFace(window, QAccessible::StatusBar);
  ASSERT_NE(statusFace, nullptr);
  ASSERT_EQ(statusFace->childCount(), 2);
  EXPECT_EQ(statusFace->child(1)->role(), QAccessible::StaticText);
  EXPECT_EQ(statusFace->child(1)->text(QAccessible::Name), QLatin1String("Genesis 1:1"));
  EXPECT_EQ(statusFace->child(1)->text(QAccessible::Description), QString());
  plat::RemoveWindow(main);
  plat::testing::PumpEvents();
}

// A text wider than its part is cut with an ellipsis on the screen; the part's
// tooltip and its name on the bus keep the whole text, also after the bar widens
// and when the text fits again.
TEST(GuiAccessibilityBars, AStatusTextTooWideForItsPartIsWholeInTheTooltipAndTheName) {
  plat::AddWindowClass({"BAROWNER", BarOwnerProc, plat::SysColour::WindowBack, nullptr, {}});
  plat::Window main = plat::MakeWindow(
      {"BAROWNER", "Status", plat::StyleOverlapped | plat::StyleVisible, 0, 0, 400, 300});
  ASSERT_NE(main, nullptr);
  plat::Window status = plat::MakeStatusBar(main, 7);
  const int narrow[] = {60, -1};
  plat::SetStatusParts(status, narrow);
  const QString summary = QStringLiteral("24123 verses, 64013 occurrences");
  plat::SetStatusText(status, 0, summary.toStdString());
  plat::testing::PumpEvents();
  QWidget* frame = ClientWidgetOf("Status")->window();
  QAccessibleInterface* part =
      FindFace(QAccessible::queryAccessibleInterface(frame), QAccessible::StatusBar)->child(0);
  EXPECT_EQ(part->text(QAccessible::Name), summary);
  EXPECT_EQ(part->text(QAccessible::Description), summary);
  auto* label = qobject_cast<QLabel*>(part->object());
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
  EXPECT_EQ(plat::StatusText(status, 0), summary.toStdString());

  const int wide[] = {390, -1};
  plat::SetStatusParts(status, wide);
  plat::testing::PumpEvents();
  EXPECT_EQ(label->text(), summary);
  EXPECT_EQ(part->text(QAccessible::Name), summary);
  EXPECT_EQ(label->toolTip(), QString());
  plat::RemoveWindow(main);
  plat::testing::PumpEvents();
}

// Nine tabs in a row too narrow for their labels all stay in sight, their labels
// elided. A reader hears each tab by the name given apart from its label, with the
// description; the current tab of a row is selected, and focused only while that
// row has the keyboard.
TEST(GuiAccessibilityBars, TabsStayInSightAndOnlyTheFocusedRowHasAFocusedTab) {
  plat::AddWindowClass({"BAROWNER", BarOwnerProc, plat::SysColour::WindowBack, nullptr, {}});
  plat::Window main = plat::MakeWindow(
      {"BAROWNER", "Tabs", plat::StyleOverlapped | plat::StyleVisible, 0, 0, 800, 300});
  ASSERT_NE(main, nullptr);
  plat::Window tabs = plat::MakeTabControl(main, 7);
  plat::Window other = plat::MakeTabControl(main, 2);
  plat::PlaceWindow(tabs, 0, 0, 800, 100);
  plat::PlaceWindow(other, 0, 150, 800, 100);
  for (int i = 0; i < 9; ++i) plat::TabInsert(tabs, i, "A long note set name " + std::to_string(i));
  plat::TabInsert(other, 0, "Passage");
  plat::TabSetText(tabs, 2, "\xBB A long note set name 2");
  ASSERT_TRUE(plat::TabSetAccessible(tabs, 2, "A long note set name 2", "has a note"));
  plat::TabSelect(tabs, 2);
  plat::testing::PumpEvents();

  QWidget* frame = ClientWidgetOf("Tabs")->window();
  auto* bar = frame->findChildren<QTabBar*>().value(0);
  ASSERT_NE(bar, nullptr);
  QAccessibleInterface* row = QAccessible::queryAccessibleInterface(bar);
  ASSERT_EQ(row->role(), QAccessible::PageTabList);
  ASSERT_EQ(row->childCount(), 9);
  for (int i = 0; i < 9; ++i) {
    QRect r = row->child(i)->rect();
    EXPECT_LE(bar->mapFromGlobal(r.bottomRight()).x(), bar->width()) << i;
    EXPECT_EQ(row->child(i)->role(), QAccessible::PageTab);
  }
  QAccessibleInterface* marked = row->child(2);
  EXPECT_EQ(marked->text(QAccessible::Name), QStringLiteral("A long note set name 2"));
  EXPECT_EQ(marked->text(QAccessible::Description), QStringLiteral("has a note"));
  EXPECT_EQ(row->child(3)->text(QAccessible::Name), QStringLiteral("A long note set name 3"));
  // The tooltip of an elided tab gives its whole name, and the description after it.
  for (int i : {2, 3}) {
    const QPoint at = bar->tabRect(i).center();
    QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QCoreApplication::sendEvent(bar, &help);
    EXPECT_EQ(QToolTip::text(), i == 2 ? QStringLiteral("A long note set name 2\nhas a note")
                                       : QStringLiteral("A long note set name 3"));
    QToolTip::hideText();
  }
  EXPECT_TRUE(marked->state().selected);
  EXPECT_FALSE(row->child(3)->state().selected);
  QTabBar* otherBar = nullptr;
  for (QTabBar* b : frame->findChildren<QTabBar*>()) {
    if (b != bar) otherBar = b;
  }
  ASSERT_NE(otherBar, nullptr);
  QAccessibleInterface* passage = QAccessible::queryAccessibleInterface(otherBar)->child(0);
  ASSERT_NE(passage, nullptr);
  EXPECT_TRUE(passage->state().selected);
  for (QTabBar* focus : {otherBar, bar}) {
    focus->setFocus();
    plat::testing::PumpEvents();
    EXPECT_EQ(marked->state().focused, bar->hasFocus());
    EXPECT_EQ(passage->state().focused, otherBar->hasFocus());
    EXPECT_FALSE(marked->state().focused && passage->state().focused);
  }
  plat::RemoveWindow(main);
  plat::testing::PumpEvents();
}

}  // namespace

namespace {

constexpr plat::MenuItem kContext[] = {
    {CmdCopy, "&Copy\tCtrl+C", plat::MenuGreyed, {}},
    {CmdGoToVerse, "&Go to Verse...\tAlt+G", plat::MenuPlain, {}},
};

// While a tracked pop-up is open a reader finds it as the last child of the window
// it was opened for, and pressing one of its items there chooses that item.
TEST_F(GuiAccessibility, ATrackedPopupIsInTheTreeAndItsItemsPress) {
  plat::Menu popup = plat::MakePopupMenu(kContext);
  QAccessible::Role role = QAccessible::NoRole;
  seams::TrackNextPopupLive([this, &role] {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(client_);
    QAccessibleInterface* last = face->child(face->childCount() - 1);
    ASSERT_NE(last, nullptr);
    role = last->role();
    QAccessibleInterface* item = last->child(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), QLatin1String("Go to Verse...\tAlt+G"));
    if (QAccessibleActionInterface* press = item->actionInterface()) {
      press->doAction(QAccessibleActionInterface::pressAction());
    }
  });
  EXPECT_EQ(plat::TrackPopup(popup, 10, 10, window_), CmdGoToVerse);
  EXPECT_EQ(role, QAccessible::PopupMenu);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(client_)->childCount(), 0) << "closed";
  plat::DeleteMenu(popup);
}

}  // namespace
