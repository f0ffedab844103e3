// The application object, the message loop, and the key filter that gives the
// accelerator table the first look at every key of its window.
#include "platform/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/layer_state.h"
#include "platform/layer_style.h"
#include "platform/menu.h"
#include "platform/native.h"

namespace plat {
namespace {

// Our key code for the keys an accelerator can name, -1 for any other key.
int AcceleratorKey(int qtKey) {
  int key = KeyOf(qtKey);
  return key == KeyOther || key == KeyShift || key == KeyControl || key == KeyAlt ? -1 : key;
}

// The row of the table for a key with modifier bits, or null.
const Accelerator* RowOf(int key, int mods) {
  for (const Accelerator& a : g_layer.accels) {
    if (a.key == key && a.modifiers == mods) return &a;
  }
  return nullptr;
}

// True when the widget lies in the accelerator target's top-level window.
bool InTargetWindow(QObject* receiver) {
  QWidget* target = OuterOf(g_layer.accelTarget);
  auto* widget = qobject_cast<QWidget*>(receiver);
  return target && widget && widget->window() == target;
}

// The table row for a key event aimed at the target's top-level window, or null. A
// text field or editor that has the keyboard keeps its own editing keys (Ctrl+End
// moves its caret rather than the passage); when it declines one, the key comes
// back here through its parent and the table may take it then.
const Accelerator* Match(QObject* receiver, const QKeyEvent* e) {
  if (!InTargetWindow(receiver)) return nullptr;
  if (TextFieldTakesKey(static_cast<QWidget*>(receiver), e)) return nullptr;
  return RowOf(AcceleratorKey(e->key()), ModifiersOf(e->modifiers()));
}

// The row that the mouse's back or forward button stands for: that of the keyboard's
// Back or Forward key. Null for any other button.
const Accelerator* MatchButton(QObject* receiver, const QMouseEvent* e) {
  if (!InTargetWindow(receiver)) return nullptr;
  if (e->button() == Qt::BackButton) return RowOf(KeyBrowserBack, ModNone);
  if (e->button() == Qt::ForwardButton) return RowOf(KeyBrowserForward, ModNone);
  return nullptr;
}

// Sends the command unless the target's menu greys its item; a greyed item's key
// is still taken, so it does nothing at all.
void Fire(const Accelerator& a) {
  Menu menu = MenuOf(g_layer.accelTarget);
  int state = menu ? ItemState(menu, a.command) : -1;
  if (state != -1 && (state & MenuGreyed)) return;
  SendTo(g_layer.accelTarget, Message::Command, PackWords(a.command, 0), 0);
}

class KeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // ShortcutOverride is claimed so that menu mnemonics and widget shortcuts do
  // not take a key the table owns; the KeyPress that follows fires the command.
  bool eventFilter(QObject* receiver, QEvent* e) override {
    // A quick second press of the back button arrives as a double click.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
      const Accelerator* a = MatchButton(receiver, static_cast<QMouseEvent*>(e));
      if (a) Fire(*a);
      return a != nullptr;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    const Accelerator* a = Match(receiver, static_cast<QKeyEvent*>(e));
    if (!a) return false;
    if (e->type() == QEvent::ShortcutOverride) {
      e->accept();
      return true;
    }
    Fire(*a);
    return true;
  }
};

}  // namespace

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void InstallKeyFilter() {
  qApp->installEventFilter(new KeyFilter(qApp));
}

// Makes the application object once, with the font substitutions the program's
// face names need, the layer's style and the focus changes wired to the windows. The font
// configuration (some sixty files to parse, several milliseconds) is read on a
// thread of its own while the application object connects to the display and loads
// its plugins, time it spends mostly waiting; fontconfig's start is safe beside
// other calls, and the thread is done before the first window asks for a font.
bool StartApplication(int& argc, char** argv) {
  if (qApp) return true;
  if (!HasDisplay()) return false;
  std::thread fonts([] { FcInit(); });
  g_layer.app = std::make_unique<QApplication>(argc, argv);
  fonts.join();
  QApplication::setStyle(NewLayerStyle(nullptr));
  QFont::insertSubstitution("MS Serif", "Liberation Serif");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QApplication::setQuitOnLastWindowClosed(false);
  InstallKeyFilter();
  QObject::connect(g_layer.app.get(), &QApplication::focusChanged, g_layer.app.get(),
                   DeliverFocusChange);
  return true;
}

void StopApplication() {
  g_layer.accels.clear();
  g_layer.accelTarget = nullptr;
  if (!qApp) return;
  ForgetDialogUnits();
  // Deleting one window may delete others it owns, so each is checked first.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
  for (const QPointer<QWidget>& w : windows) delete w.data();
  FreeAllMenus();
  FreeAllHandles();
  g_layer.app.reset();
}

// True when the user's desktop named an application font (its settings give a size or
// face of their own), which then goes into `font`, so that dialogs follow it as the
// menus do. False when the font is the one Qt gives every program without such
// settings, "Sans Serif" at 9 points: dialogs keep their templates' fonts then.
bool UsersApplicationFont(QFont* font) {
  if (!qApp) return false;
  const QFont app = QApplication::font();
  if (app.family() == QLatin1String("Sans Serif") && app.pointSize() == 9) return false;
  *font = app;
  return true;
}

void SetAccelerators(Window target, std::span<const Accelerator> table) {
  g_layer.accels.assign(table.begin(), table.end());
  g_layer.accelTarget = table.empty() ? nullptr : target;
}

int RunMessageLoop() {
  if (!qApp) return 0;
  if (!g_layer.quitPosted) {
    QEventLoop loop;
    g_layer.mainLoop = &loop;
    loop.exec();
    g_layer.mainLoop = nullptr;
  }
  g_layer.quitPosted = false;
  return g_layer.quitCode;
}

// Queued, so the message being handled finishes first, as with a quit message. It
// ends the message loop only: a message box or dialog open meanwhile (the start-up
// failure box comes after the main window is gone) stays until it is answered, and
// the loop ends when it returns to it.
void PostQuit(int code) {
  g_layer.quitPosted = true;
  g_layer.quitCode = code;
  if (qApp) {
    QTimer::singleShot(0, qApp, [code] {
      if (g_layer.mainLoop) g_layer.mainLoop->exit(code);
    });
  }
}

void PumpWaitingMessages() {
  if (!qApp) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace plat
