#pragma once
// Private to the layer's .cpp files: all of the GUI layer's process-wide state in
// one structure, g_layer, defined in layer_state.cpp. Each member says which file
// changes it; no other file writes it. (The core's few test switches, which the
// command-line tools link without Qt, stay in their own files.)
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/application.h"
#include "platform/help_file.h"
#include "platform/native.h"
#include "platform/testing.h"

class QApplication;
class QButtonGroup;
class QEvent;
class QEventLoop;
class QObject;
class QSocketNotifier;
class QTextBrowser;

namespace plat {

// A registered window class (window.cpp).
struct ClassEntry {
  std::string name;
  WindowClass cls;
};

// A menu bar or pop-up behind a Menu handle (menu.cpp).
struct MenuObject {
  QPointer<QMenuBar> bar;   // a menu bar, or
  QPointer<QMenu> popup;    // a pop-up
  Window window = nullptr;  // the window it is attached to
  bool owned = false;       // a pop-up inside another menu
};

// A pop-up whose items are made when it first opens (menu.cpp, FillPopupOnFirstOpen).
struct PendingFill {
  QPointer<QMenu> menu;
  Menu handle = nullptr;
  PopupFill fill = nullptr;
  int tag = 0;
  bool done = false;
};

// An input event on its way through a subclassing procedure (controls.cpp).
struct PendingInput {
  Window w = nullptr;
  Message m = Message::Create;
  QObject* receiver = nullptr;
  QEvent* event = nullptr;
};

// The help window and what it shows (help.cpp).
struct HelpState {
  QPointer<QMainWindow> window;
  QPointer<QTextBrowser> browser;  // null once Qt deleted it with its window
  std::string file;
  HelpFile topics;
  std::string shown;
  std::vector<std::string> back;  // topics shown before, the latest last
  QPointer<QWidget> returnTo;     // the window that was active when help opened
};

// The pop-up menu TrackPopup has open for a window (accessibility.cpp).
struct TrackedPopup {
  Window owner = nullptr;
  QPointer<QWidget> menu;
};

// The watch set up by CloseOnTerminationSignals (termination.cpp).
struct TerminationWatch {
  int pipe[2] = {-1, -1};
  QSocketNotifier* notifier = nullptr;
  Window target = nullptr;
};

// The scripts, records and switches of the test seams (testing.cpp).
struct Seams {
  bool testMode = false;
  bool recording = false;
  std::vector<testing::DrawnText> texts;
  bool fixedOn = false;
  FixedMetrics fixed;
  std::deque<int> messageAnswers;
  std::vector<testing::ShownMessage> messages;
  std::deque<std::optional<FontSpec>> fonts;
  std::deque<std::optional<Colour>> colours;
  std::deque<std::optional<std::string>> saveNames;
  std::deque<std::optional<std::string>> prints;
  std::deque<std::optional<testing::Margins>> pageSetups;
  int failingPage = 0;
  std::vector<testing::CommonDialog> commonDialogs;
  std::deque<testing::DialogDriver> drivers;
  std::vector<std::string> dialogNames;
  bool clipboardFails = false;
  int popupChoice = 0;
  std::vector<testing::PopupRow> popupRows;
  bool applicationFont = false;  // UseApplicationFont set one
};

struct LayerState {
  // application.cpp: the application object, the accelerator table and the window
  // it serves, the quit code once PostQuit ran, the loop RunMessageLoop runs.
  std::unique_ptr<QApplication> app;
  std::vector<Accelerator> accels;
  Window accelTarget = nullptr;
  bool quitPosted = false;
  int quitCode = 0;
  QEventLoop* mainLoop = nullptr;

  // window.cpp: registered classes, every handle ever made (freed by FreeAllHandles
  // only), widget to handle for event delivery, the focus before a menu took it,
  // the last widget outside the menus that had the focus.
  std::vector<std::unique_ptr<ClassEntry>> classes;
  std::vector<std::unique_ptr<WindowObject>> handles;
  std::unordered_map<const QWidget*, Window> widgets;
  QPointer<QWidget> focusBeforeMenu;
  QPointer<QWidget> lastFocusOutsideMenus;

  // window_widgets.cpp: the widget that paints right now inside a Paint message.
  QWidget* painting = nullptr;

  // caret_cursor.cpp: the one caret, the window holding the mouse capture, the
  // unmatched BeginWaitCursor calls.
  QPointer<QWidget> caret;
  Window captor = nullptr;
  int waitDepth = 0;

  // controls.cpp: the radio group now being filled for each parent, the input event
  // passing through a subclassing procedure, and whether the built-in procedure is
  // handing it to Qt right now.
  std::unordered_map<QWidget*, QButtonGroup*> radioGroups;
  PendingInput pending;
  bool bypass = false;

  // menu.cpp: every menu made, the menu bar of each window and back, the test's
  // live tracking hook, the pop-ups filled on first opening.
  std::vector<std::unique_ptr<MenuObject>> menus;
  std::unordered_map<Window, Menu> bars;
  std::unordered_map<const QObject*, Window> barOwners;
  std::function<void()> liveTrack;
  std::vector<std::unique_ptr<PendingFill>> fills;

  // menu_columns.cpp: the item last chosen in a grid of columns.
  QPointer<QAction> columnChoice;

  // dc.cpp: the word pictures held in every style of the text cache.
  size_t wordPictures = 0;

  // clipboard.cpp: windows listening for changes, the in-memory clipboard of test
  // mode, whether the system clipboard's change signal is connected.
  std::vector<Window> clipboardListeners;
  bool memoryHasText = false;
  std::string memoryText;
  std::optional<std::string> memoryUtf8;  // the UTF-8 text it was given, if it was
  bool clipboardConnected = false;

  // help.cpp
  HelpState help;

  // accessibility.cpp: the tracked pop-up, and whether the factory is installed.
  TrackedPopup tracked;
  bool factoryInstalled = false;

  // termination.cpp
  TerminationWatch termination;

  // testing.cpp: the seams, and the arguments the test application starts with.
  Seams seams;
  int testArgc = 1;
  char testArg0[16] = "quillmere-test";
  char* testArgv[2] = {testArg0, nullptr};
};

extern LayerState g_layer;

}  // namespace plat
