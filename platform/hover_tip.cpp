// Hover tips of class windows: the desktop's tooltip, asked of the window's
// procedure when the mouse has rested on its client area, and the test seams that
// rest the mouse and read the tip.
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "platform/native.h"
#include "platform/testing.h"
#include "platform/window.h"

namespace plat {
namespace {

// Hides the tip shown at once (Qt's own hiding waits a moment, for a mouse that
// comes back).
void HideTipNow() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel") && top->isVisible()) top->hide();
  }
}

// Hides the tip at any key but a modifier alone: a reader's or a typist's key
// means the tip has done its work. Installed on the application with the first tip.
class TipKeyWatch : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && QToolTip::isVisible()) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key < Qt::Key_Shift || key > Qt::Key_ScrollLock) HideTipNow();
    }
    return false;
  }
};

void WatchKeys() {
  static TipKeyWatch* watch = nullptr;
  if (watch) return;
  watch = new TipKeyWatch;
  watch->setParent(qApp);
  qApp->installEventFilter(watch);
}

}  // namespace

// Asks the window for its tip at the event's point (Message::HoverTip) and shows
// it over the area it names, so that it goes when the mouse leaves that area; a
// window that gives none hides any tip shown, and so does a key. The tip is Qt's
// own, a window of the tooltip role that screen readers announce when it appears.
void AnswerHoverTip(Window w, QWidget* client, QHelpEvent* e) {
  HoverTipRequest request;
  const QPoint at = e->pos();
  const bool given = SendTo(w, Message::HoverTip, PackWords(at.x(), at.y()),
                            reinterpret_cast<Param>(&request)) != 0;
  if (!IsWindowAlive(w)) return;
  request.text[sizeof request.text - 1] = '\0';
  if (!given || request.text[0] == '\0') {
    HideTipNow();
    e->ignore();
    return;
  }
  const Rect& r = request.area;
  const QRect area(r.left, r.top, r.Width(), r.Height());
  WatchKeys();
  QToolTip::showText(e->globalPos(), QString::fromUtf8(request.text), client, area);
}

namespace testing {

std::string HoverAt(Window w, int x, int y) {
  QWidget* client = ClientOf(w);
  if (!client) return std::string();
  const QPoint at(x, y);
  QHelpEvent e(QEvent::ToolTip, at, client->mapToGlobal(at));
  QCoreApplication::sendEvent(client, &e);
  return ShownHoverTip();
}

void MoveMouseTo(Window w, int x, int y) {
  QWidget* client = ClientOf(w);
  if (!client) return;
  const QPointF at(x, y);
  QMouseEvent e(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(client, &e);
}

std::string ShownHoverTip() {
  return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

}  // namespace testing
}  // namespace plat
