// The floor of the program's own start: plain Qt Widgets making the windows the
// program makes before its main window is shown, in the same order, with nothing of
// the program's: a main window with a menu bar of ten menus and 170 items, then a
// splash window showing a 436 x 97 picture, then a toolbar of 22 buttons with
// pictures, a status bar of three parts, three tab bars with their tabs, two panes,
// a hidden list, a read-only rich edit and a hidden editor with three buttons.
// Built with the same compiler and options; its window is titled "Widget floor".
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A picture of width x height in 16 colours, as the program's resources are.
QPixmap Picture(int width, int height) {
  QImage image(width, height, QImage::Format_Indexed8);
  image.setColorCount(16);
  for (int i = 0; i < 16; ++i) image.setColor(i, qRgb(i * 16, 255 - i * 16, 128));
  image.fill(3);
  return QPixmap::fromImage(image);
}

// Ten menus of 17 items each, a separator after every fifth.
void FillMenuBar(QMenuBar* bar) {
  const char* titles[] = {"&File",      "&Edit",       "&Search",  "&Read", "&Notes",
                          "&Bookmarks", "&Devotional", "&Options", "&View", "&Help"};
  for (const char* title : titles) {
    QMenu* menu = bar->addMenu(title);
    for (int i = 0; i < 17; ++i) {
      menu->addAction(QString("Item &%1\tCtrl+%1").arg(i))->setData(i);
      if (i % 5 == 4) menu->addSeparator();
    }
  }
}

void AddToolbar(QWidget* main, QVBoxLayout* column) {
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  const QPixmap strip = Picture(16 * 24, 15);
  for (int i = 0; i < 22; ++i) {
    auto* button = new QToolButton(main);
    button->setIcon(QIcon(strip.copy(i * 16, 0, 16, 15)));
    button->setAutoRaise(true);
    button->setToolTip("Button");
    row->addWidget(button);
  }
  row->addStretch();
}

QTabBar* AddTabs(QWidget* main, QVBoxLayout* column, std::initializer_list<const char*> tabs) {
  auto* bar = new QTabBar(main);
  for (const char* tab : tabs) bar->addTab(tab);
  column->addWidget(bar);
  return bar;
}

void AddPanes(QWidget* main, QVBoxLayout* column) {
  auto* panes = new QHBoxLayout();
  column->addLayout(panes, 1);
  auto* left = new QVBoxLayout();
  panes->addLayout(left, 1);
  AddTabs(main, left, {"Verse List", "Reference List"});
  left->addWidget(new QWidget(main), 1);
  auto* list = new QListWidget(main);
  list->hide();
  left->addWidget(list);
  auto* right = new QVBoxLayout();
  panes->addLayout(right, 2);
  AddTabs(main, right, {"Passage"});
  right->addWidget(new QWidget(main), 1);
  AddTabs(main, right, {"My Notes", "Readings Through the Year"});
  auto* view = new QTextEdit(main);
  view->setReadOnly(true);
  right->addWidget(view);
  auto* editor = new QWidget(main);
  auto* editorRow = new QHBoxLayout(editor);
  for (const char* name : {"Save", "Cancel", "Help"}) editorRow->addWidget(new QPushButton(name));
  editorRow->addWidget(new QTextEdit(editor));
  editor->hide();
  right->addWidget(editor);
}

void AddStatusBar(QWidget* main, QVBoxLayout* column) {
  auto* bar = new QStatusBar(main);
  bar->addWidget(new QLabel("Ge 1:1"));
  bar->addWidget(new QLabel("Genesis 1:1"));
  bar->addPermanentWidget(new QLabel("Ge 1:1 - Re 22:21"));
  column->addWidget(bar);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget main;
  main.setWindowTitle("Widget floor");
  main.resize(1000, 700);
  auto* column = new QVBoxLayout(&main);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* menuBar = new QMenuBar(&main);
  menuBar->setNativeMenuBar(false);
  FillMenuBar(menuBar);
  column->setMenuBar(menuBar);
  QWidget splash(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
  auto* title = new QLabel(&splash);
  title->setPixmap(Picture(436, 97));
  title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  title->setGeometry(4, 4, 440, 101);
  splash.resize(448, 109);
  splash.show();
  AddToolbar(&main, column);
  AddPanes(&main, column);
  AddStatusBar(&main, column);
  main.show();
  splash.hide();
  return app.exec();
}
