// The help window as a user and a screen reader meet it: a frame named by the help
// and its topic, links and Contents that move on, Back (Alt+Left) that returns,
// Escape that closes it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "platform/help.h"
#include "platform/testing.h"
#include "support/temp_folder.h"

namespace {

using namespace plat;
namespace seams = plat::testing;

QWidget* ShownHelpWindow() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->findChild<QTextBrowser*>()) return top;
  }
  return nullptr;
}

// Writes test.hlp (three topics, linked) into the working folder and opens its
// contents, which take the keyboard; false when the help does not open.
bool OpenTestHelp(const seams::TestFolders& folders) {
  testsupport::WriteFile(folders.work() + "/test.hlp",
                         "@topic ID_Contents\n@title Test Help\nSee [[ID_B]] or [[ID_C]].\n"
                         "@topic ID_B\n@title Bee\n[[ID_C]]\n"
                         "@topic ID_C\n@title Sea\nText.\n");
  const bool opened = CallHelp(nullptr, "test.hlp", HelpCommand::Contents);
  seams::PumpEvents();
  return opened;
}

TEST(GuiHelpWindow, LinksBackAndEscapeAsAReaderMeetsThem) {
  seams::TestFolders folders;
  ASSERT_TRUE(OpenTestHelp(folders));
  QWidget* help = ShownHelpWindow();
  ASSERT_NE(help, nullptr);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(help);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Window);  // the bus's frame
  EXPECT_EQ(help->windowTitle(), QLatin1String("Test Help"));

  QTextBrowser* browser = help->findChild<QTextBrowser*>();
  emit browser->anchorClicked(QUrl(QStringLiteral("topic:ID_B")));
  emit browser->anchorClicked(QUrl(QStringLiteral("topic:ID_C")));
  EXPECT_EQ(ShownHelpTopic(), "ID_C");
  EXPECT_EQ(help->windowTitle(), QLatin1String("Sea - Test Help"));
  struct Row {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* shown;
  } rows[] = {
      {Qt::Key_Left, Qt::AltModifier, "ID_B"},
      {Qt::Key_Left, Qt::AltModifier, "ID_Contents"},
      {Qt::Key_Left, Qt::AltModifier, "ID_Contents"},  // nothing further back
      {Qt::Key_Escape, Qt::NoModifier, ""},
  };
  for (const Row& row : rows) {
    QTest::keyClick(browser, row.key, row.modifiers);
    seams::PumpEvents();
    EXPECT_EQ(ShownHelpTopic(), row.shown) << "after key " << row.key;
  }
  EXPECT_EQ(ShownHelpWindow(), nullptr);
  // Opened again, it starts afresh: nothing to go back to.
  ASSERT_TRUE(CallHelp(nullptr, "test.hlp", HelpCommand::Macro, "JumpID(\"test.hlp\",\"ID_C\")"));
  seams::PumpEvents();
  QTest::keyClick(ShownHelpWindow()->findChild<QTextBrowser*>(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(ShownHelpTopic(), "ID_C");
  CallHelp(nullptr, "test.hlp", HelpCommand::Quit);
}

// The links of the topic text reach a screen reader as children of the text, with
// the link role and their text as name: Tab and Shift+Tab move the focus from link
// to link, and a link's press follows it to a topic whose own links take their
// place.
TEST(GuiHelpWindow, LinksAreNamedFocusedByTabAndFollowed) {
  seams::TestFolders folders;
  ASSERT_TRUE(OpenTestHelp(folders));
  QTextBrowser* browser = ShownHelpWindow()->findChild<QTextBrowser*>();
  browser->setFocus();
  seams::PumpEvents();
  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(browser->viewport());
  ASSERT_EQ(text->childCount(), 2);
  EXPECT_EQ(text->text(QAccessible::Name), QLatin1String("Test Help"));
  struct Row {
    Qt::KeyboardModifiers modifiers;
    int focused;
    const char* name;
  } rows[] = {
      {Qt::NoModifier, 0, "Bee"},
      {Qt::NoModifier, 1, "Sea"},
      {Qt::ShiftModifier, 0, "Bee"},
  };
  for (const Row& row : rows) {
    QTest::keyClick(browser, Qt::Key_Tab, row.modifiers);
    seams::PumpEvents();
    for (int i = 0; i < text->childCount(); ++i) {
      QAccessibleInterface* link = text->child(i);
      EXPECT_EQ(link->role(), QAccessible::Link);
      EXPECT_EQ(link->state().focused, i == row.focused) << row.name << " link " << i;
    }
    EXPECT_EQ(text->focusChild(), text->child(row.focused));
    EXPECT_EQ(text->child(row.focused)->text(QAccessible::Name), QLatin1String(row.name));
  }
  QAccessibleActionInterface* press = text->child(1)->actionInterface();
  ASSERT_NE(press, nullptr);
  press->doAction(QAccessibleActionInterface::pressAction());
  seams::PumpEvents();
  EXPECT_EQ(ShownHelpTopic(), "ID_C");
  EXPECT_EQ(text->childCount(), 0);
  QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(ShownHelpTopic(), "ID_Contents");
  ASSERT_EQ(text->childCount(), 2);
  EXPECT_EQ(text->child(1)->text(QAccessible::Name), QLatin1String("Sea"));
  CallHelp(nullptr, "test.hlp", HelpCommand::Quit);
}

}  // namespace
