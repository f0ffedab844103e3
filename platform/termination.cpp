// SIGTERM and SIGINT turned into a Close message: the handler only writes a byte
// into a pipe (all a signal handler may safely do), and a socket notifier on the
// pipe's other end delivers the Close from the message loop.
#include "platform/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>

#include "platform/layer_state.h"
#include "platform/native.h"
#include "platform/window.h"

namespace plat {
namespace {

constexpr int RetryMs = 50;
constexpr int Signals[] = {SIGTERM, SIGINT};

// Async-signal-safe: one byte into the pipe. A full pipe already holds a request.
extern "C" void OnTerminationSignal(int) {
  int saved = errno;
  char byte = 1;
  ssize_t written = write(g_layer.termination.pipe[1], &byte, 1);
  static_cast<void>(written);
  errno = saved;
}

// Cancels an open message box by its Cancel or No button, or ends it by its only
// button; a box without such buttons is rejected.
void CancelMessageBox(QMessageBox* box) {
  for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
    if (QAbstractButton* button = box->button(b)) {
      button->click();
      return;
    }
  }
  box->reject();
}

// Closes the layer's modal dialogs whose loops run: Close is Cancel to them. True
// when there was one.
bool CancelLayerDialogs() {
  bool found = false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    Window w = HandleOfWidget(top);
    if (!w || w->kind != WindowKind::Dialog || !w->modal || !w->loop || w->dialogEnded) continue;
    SendTo(w, Message::Close);
    found = true;
  }
  return found;
}

// Closes the innermost menu, Qt's own modal dialogs (font, colour, message boxes)
// and the layer's modal dialogs; true when there was one.
bool CancelWhatHoldsTheLoop() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    return true;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      CancelMessageBox(box);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    return true;
  }
  return CancelLayerDialogs();
}

// Sends a forced Close to the target once nothing holds the loop; tries again shortly while
// something does, or while the target is disabled (a print job runs).
void DeliverClose() {
  if (!IsWindowAlive(g_layer.termination.target)) return;
  if (CancelWhatHoldsTheLoop() || !IsEnabled(g_layer.termination.target)) {
    QTimer::singleShot(RetryMs, qApp, DeliverClose);
    return;
  }
  SendTo(g_layer.termination.target, Message::Close, CloseForced);
}

// Empties the pipe, then asks for the close.
void OnPipeReadable() {
  char bytes[64];
  while (read(g_layer.termination.pipe[0], bytes, sizeof bytes) > 0) {
  }
  DeliverClose();
}

}  // namespace

bool CloseOnTerminationSignals(Window w) {
  if (!qApp) return false;
  StopTerminationSignals();
  if (pipe2(g_layer.termination.pipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  g_layer.termination.target = w;
  g_layer.termination.notifier =
      new QSocketNotifier(g_layer.termination.pipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(g_layer.termination.notifier, &QSocketNotifier::activated, qApp, OnPipeReadable);
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  bool ok = true;
  for (int s : Signals) ok = sigaction(s, &action, nullptr) == 0 && ok;
  if (!ok) StopTerminationSignals();
  return ok;
}

void StopTerminationSignals() {
  for (int s : Signals) std::signal(s, SIG_DFL);
  delete g_layer.termination.notifier;
  for (int& fd : g_layer.termination.pipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  g_layer.termination = TerminationWatch{};
}

}  // namespace plat
