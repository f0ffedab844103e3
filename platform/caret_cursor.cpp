// The caret, mouse capture and the wait cursor.
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/layer_state.h"
#include "platform/native.h"
#include "platform/window.h"

namespace plat {

// Replaces any caret; the new one starts hidden at (0, 0).
void CaretCreate(Window w, int width, int height) {
  CaretDestroy();
  QWidget* client = ClientOf(w);
  if (!client) return;
  g_layer.caret = new QWidget(client);
  g_layer.caret->setAttribute(Qt::WA_TransparentForMouseEvents);
  g_layer.caret->setAutoFillBackground(true);
  QPalette pal = g_layer.caret->palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Text));
  g_layer.caret->setPalette(pal);
  g_layer.caret->setGeometry(0, 0, std::max(1, width), std::max(1, height));
  g_layer.caret->hide();
}

// Moves the caret to (x, y) of the window that made it; nothing without a caret.
void CaretMove(int x, int y) {
  if (g_layer.caret) g_layer.caret->move(x, y);
}

// Shows the caret; nothing without one.
void CaretShow() {
  if (g_layer.caret) g_layer.caret->show();
}

// Destroys the caret; there is none afterwards.
void CaretDestroy() {
  if (g_layer.caret) delete g_layer.caret.data();
  g_layer.caret = nullptr;
}

// The real grab is left out in test mode, where input is sent to widgets directly.
void CaptureMouse(Window w) {
  QWidget* c = ClientOf(w);
  if (!c) return;
  g_layer.captor = w;
  if (!TestModeOn() && c->isVisible()) c->grabMouse();
}

// Ends the mouse capture, if any window holds it.
void ReleaseMouse() {
  if (QWidget* c = ClientOf(g_layer.captor); c && !TestModeOn()) c->releaseMouse();
  g_layer.captor = nullptr;
}

// The live window holding the mouse capture, or null.
Window MouseCaptor() {
  return IsWindowAlive(g_layer.captor) ? g_layer.captor : nullptr;
}

void BeginWaitCursor() {
  if (!qApp) return;
  if (g_layer.waitDepth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

// An unmatched call is ignored, so the cursor can never stay stuck.
void EndWaitCursor() {
  if (!qApp || g_layer.waitDepth == 0) return;
  if (--g_layer.waitDepth == 0) QApplication::restoreOverrideCursor();
}

}  // namespace plat
