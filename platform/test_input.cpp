// Input the tests send to windows, as the keyboard and mouse would deliver it,
// and grabbing a window's picture.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "platform/menu.h"
#include "platform/native.h"
#include "platform/testing.h"

namespace plat::testing {
namespace {

Qt::KeyboardModifiers QtModifiers(int mods) {
  return Qt::KeyboardModifiers::fromInt(QtModifiersOf(mods));
}

// The widget that receives input for a window: a scroll area's viewport for the
// mouse, the focus widget inside the window's client for keys.
QWidget* MouseTarget(Window w) {
  QWidget* c = ClientOf(w);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(c)) return area->viewport();
  return c;
}

void SendMouse(Window w, QEvent::Type type, int x, int y, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QWidget* target = MouseTarget(w);
  if (!target) return;
  QPointF local(x, y);
  QMouseEvent e(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &e);
}

}  // namespace

void SendKey(Window w, int key, int modifiers) {
  QWidget* target = ClientOf(w);
  if (!target) return;
  QString text;
  if (key >= 'A' && key <= 'Z' && !(modifiers & (ModControl | ModAlt))) {
    text = QChar((modifiers & ModShift) ? key : key - 'A' + 'a');
  } else if (key >= '0' && key <= '9' && !(modifiers & (ModControl | ModAlt))) {
    text = QChar(key);
  } else if (key == KeySpace) {
    text = QStringLiteral(" ");
  }
  QKeyEvent press(QEvent::KeyPress, QtKeyOf(key), QtModifiers(modifiers), text);
  QCoreApplication::sendEvent(target, &press);
  if (!ClientOf(w)) return;
  QKeyEvent release(QEvent::KeyRelease, QtKeyOf(key), QtModifiers(modifiers), text);
  QCoreApplication::sendEvent(target, &release);
}

// Types one cp1252 character into a window, as the keyboard would.
void SendChar(Window w, char cp1252) {
  QWidget* target = ClientOf(w);
  if (!target) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ToQt(std::string(1, cp1252)));
  QCoreApplication::sendEvent(target, &press);
}

// Presses and releases a mouse button at (x, y) of a window's client area.
void Click(Window w, int x, int y, Button b) {
  const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::BackButton,
                                     Qt::ForwardButton};
  Qt::MouseButton button = buttons[static_cast<int>(b)];
  SendMouse(w, QEvent::MouseButtonPress, x, y, button, button);
  SendMouse(w, QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
}

// Double-clicks the left button at (x, y) of a window's client area.
void DoubleClick(Window w, int x, int y) {
  Click(w, x, y);
  SendMouse(w, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
}

// Greyed items do nothing, as a click on them does nothing.
bool ChooseMenuItem(Window w, int id) {
  Menu m = MenuOf(w);
  int state = m ? ItemState(m, id) : -1;
  if (state < 0 || (state & MenuGreyed)) return false;
  SendTo(w, Message::Command, PackWords(id, 0), 0);
  return true;
}

}  // namespace plat::testing
