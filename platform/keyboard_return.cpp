// The keyboard handed back to the window that had it before a box or dialog.
#include "platform/keyboard_return.h"

#include <QApplication>

namespace plat {

KeyboardReturn::KeyboardReturn()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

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
