// The keyboard handed back to the window that had it before a box or dialog.
#include "platform/keyboard_return.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/layer_state.h"

namespace plat {
namespace {

// The widget that has the keyboard for the program: while the menu bar or a menu
// holds it (a command chosen from the keyboard), the one that had it before.
QWidget* ProgramFocus() {
  QWidget* focus = QApplication::focusWidget();
  bool menu = focus && (qobject_cast<QMenuBar*>(focus) || qobject_cast<QMenu*>(focus->window()));
  return menu ? g_layer.lastFocusOutsideMenus.data() : focus;
}

}  // namespace

KeyboardReturn::KeyboardReturn() : focus_(ProgramFocus()) {
  window_ = focus_ ? focus_->window() : QApplication::activeWindow();
}

// Only when no other visible window has taken the keyboard meanwhile (a window
// manager's choice, the help window, the next dialog); once given, never again.
void KeyboardReturn::Give() {
  QWidget* window = window_.data();
  QWidget* focus = focus_.data();
  window_ = nullptr;
  focus_ = nullptr;
  if (!window || !window->isVisible()) return;
  QWidget* active = QApplication::activeWindow();
  if (active && active != window && active->isVisible()) return;
  window->activateWindow();
  if (focus && focus->isVisible() && focus->window() == window) {
    focus->setFocus(Qt::ActiveWindowFocusReason);
  }
}

}  // namespace plat
