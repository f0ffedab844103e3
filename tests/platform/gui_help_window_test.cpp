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

TEST(GuiHelpWindow, LinksBackAndEscapeAsAReaderMeetsThem) {
  seams::TestFolders folders;
  testsupport::WriteFile(folders.work() + "/test.hlp",
                         "@topic ID_Contents\n@title Test Help\n[[ID_B]]\n"
                         "@topic ID_B\n@title Bee\n[[ID_C]]\n"
                         "@topic ID_C\n@title Sea\nText.\n");
  ASSERT_TRUE(CallHelp(nullptr, "test.hlp", HelpCommand::Contents));
  seams::PumpEvents();  // it takes the keyboard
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

}  // namespace
