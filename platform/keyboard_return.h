#pragma once
// Private to the layer: gives the keyboard back to the window that had it once a
// box or dialog in front of it has closed.
#include <QPointer>
#include <QWidget>

namespace plat {

// Notes the widget that has the keyboard and its window when made; Give (or the end of
// its scope) hands both back when the window that followed has gone. A desktop
// without a window manager gives the keyboard to nobody when a window closes, so
// the program's keys would go nowhere until the user clicks.
class KeyboardReturn {
 public:
  KeyboardReturn();
  ~KeyboardReturn() { Give(); }
  KeyboardReturn(const KeyboardReturn&) = delete;
  KeyboardReturn& operator=(const KeyboardReturn&) = delete;
  void Give();
  // True when there was a widget with the keyboard to give it back to.
  bool HasFocus() const { return !focus_.isNull(); }

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

}  // namespace plat
