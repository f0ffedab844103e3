// The caret, mouse capture and the wait cursor.
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/native.h"
#include "platform/window.h"

namespace plat {
namespace {

// The one caret: a solid block child of the window that made it. Changed only here.
QPointer<QWidget> g_caret;
// The window holding the mouse capture, or null. Changed only here.
Window g_captor = nullptr;
// Unmatched BeginWaitCursor calls. Changed only here.
int g_waitDepth = 0;

}  // namespace

// Replaces any caret; the new one starts hidden at (0, 0).
void CaretCreate(Window w, int width, int height) {
  CaretDestroy();
  QWidget* client = ClientOf(w);
  if (!client) return;
  g_caret = new QWidget(client);
  g_caret->setAttribute(Qt::WA_TransparentForMouseEvents);
  g_caret->setAutoFillBackground(true);
  QPalette pal = g_caret->palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Text));
  g_caret->setPalette(pal);
  g_caret->setGeometry(0, 0, std::max(1, width), std::max(1, height));
  g_caret->hide();
}

void CaretMove(int x, int y) {
  if (g_caret) g_caret->move(x, y);
}

void CaretShow() {
  if (g_caret) g_caret->show();
}

void CaretHide() {
  if (g_caret) g_caret->hide();
}

void CaretDestroy() {
  if (g_caret) delete g_caret.data();
  g_caret = nullptr;
}

// The real grab is left out in test mode, where input is sent to widgets directly.
void CaptureMouse(Window w) {
  QWidget* c = ClientOf(w);
  if (!c) return;
  g_captor = w;
  if (!TestModeOn() && c->isVisible()) c->grabMouse();
}

void ReleaseMouse() {
  if (QWidget* c = ClientOf(g_captor); c && !TestModeOn()) c->releaseMouse();
  g_captor = nullptr;
}

Window MouseCaptor() {
  return IsWindowAlive(g_captor) ? g_captor : nullptr;
}

void BeginWaitCursor() {
  if (!qApp) return;
  if (g_waitDepth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

// An unmatched call is ignored, so the cursor can never stay stuck.
void EndWaitCursor() {
  if (!qApp || g_waitDepth == 0) return;
  if (--g_waitDepth == 0) QApplication::restoreOverrideCursor();
}

}  // namespace plat
