// The clipboard: the system's in normal runs, an in-memory one in test mode.
// Listening windows hear of every change.
#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/layer_state.h"
#include "platform/native.h"

namespace plat {
namespace {

// Walks a copy of the list, so a window that starts or stops listening while it handles the
// message cannot upset the loop; such a change counts from the next notice on.
void TellListeners() {
  std::vector<Window> listeners = g_layer.clipboardListeners;
  for (Window w : listeners) SendTo(w, Message::ClipboardChanged);
}

// The flag is set only once a connection is made, so a call before the application object exists
// leaves the work to a later one, and no notice arrives twice.
void ConnectSystemClipboard() {
  if (g_layer.clipboardConnected || !qApp || TestModeOn()) return;
  g_layer.clipboardConnected = true;
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, qApp, TellListeners);
}

}  // namespace

bool ClipboardPutText(std::string_view cp1252) {
  if (ClipboardFailing()) return false;
  if (TestModeOn()) {
    PutMemoryClipboard(std::string(cp1252), std::nullopt);
    return true;
  }
  if (!qApp) return false;
  // Connected before the text is set, so that windows which registered before there was an
  // application hear of this change too.
  ConnectSystemClipboard();
  QGuiApplication::clipboard()->setText(ToQt(cp1252));
  return true;
}

bool ClipboardGetText(std::string& cp1252) {
  if (ClipboardFailing()) return false;
  if (TestModeOn()) {
    cp1252 = g_layer.memoryText;
    return g_layer.memoryHasText;
  }
  if (!qApp) return false;
  QString text = QGuiApplication::clipboard()->text();
  // A null string means no text, and the caller's string stays as it was; an empty but non-null
  // text still counts as text.
  if (text.isNull()) return false;
  cp1252 = FromQt(text);
  return true;
}

// True when the clipboard holds text it can hand over.
bool ClipboardHasText() {
  std::string ignored;
  return ClipboardGetText(ignored);
}

bool ClipboardEmpty() {
  if (ClipboardFailing()) return false;
  if (TestModeOn()) {
    ResetMemoryClipboard();
    // The reset itself tells nobody, unlike PutMemoryClipboard, so the notice is sent here.
    TellListeners();
    return true;
  }
  if (!qApp) return false;
  ConnectSystemClipboard();
  QGuiApplication::clipboard()->clear();
  return true;
}

void ListenToClipboard(Window w) {
  ConnectSystemClipboard();
  // Null and windows already listed are skipped, so a window registered twice still gets one
  // message per change.
  if (w && std::find(g_layer.clipboardListeners.begin(), g_layer.clipboardListeners.end(), w) ==
               g_layer.clipboardListeners.end()) {
    g_layer.clipboardListeners.push_back(w);
  }
}

// The window hears of clipboard changes no longer; a window not listening is ignored.
void StopListeningToClipboard(Window w) {
  g_layer.clipboardListeners.erase(
      std::remove(g_layer.clipboardListeners.begin(), g_layer.clipboardListeners.end(), w),
      g_layer.clipboardListeners.end());
}

void ResetMemoryClipboard() {
  g_layer.memoryHasText = false;
  g_layer.memoryText.clear();
  g_layer.memoryUtf8.reset();
}

void PutMemoryClipboard(std::string cp1252, std::optional<std::string> utf8) {
  g_layer.memoryHasText = true;
  g_layer.memoryText = std::move(cp1252);
  // Replaced even when absent, so an older UTF-8 form cannot outlive the text it belonged to.
  g_layer.memoryUtf8 = std::move(utf8);
  TellListeners();
}

}  // namespace plat
