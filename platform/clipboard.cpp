// The clipboard: the system's in normal runs, an in-memory one in test mode.
// Listening windows hear of every change.
#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <vector>

#include "platform/native.h"

namespace plat {
namespace {

// Windows listening for changes; changed by (Stop)ListenToClipboard.
std::vector<Window> g_listeners;
// The in-memory clipboard of test mode; changed by ClipboardPutText and the seams.
bool g_memoryHasText = false;
std::string g_memoryText;
bool g_connected = false;

void TellListeners() {
  std::vector<Window> listeners = g_listeners;
  for (Window w : listeners) SendTo(w, Message::ClipboardChanged);
}

void ConnectSystemClipboard() {
  if (g_connected || !qApp || TestModeOn()) return;
  g_connected = true;
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, qApp, TellListeners);
}

}  // namespace

bool ClipboardPutText(std::string_view cp1252) {
  if (ClipboardFailing()) return false;
  if (TestModeOn()) {
    g_memoryHasText = true;
    g_memoryText = std::string(cp1252);
    TellListeners();
    return true;
  }
  if (!qApp) return false;
  ConnectSystemClipboard();
  QGuiApplication::clipboard()->setText(ToQt(cp1252));
  return true;
}

bool ClipboardGetText(std::string& cp1252) {
  if (ClipboardFailing()) return false;
  if (TestModeOn()) {
    cp1252 = g_memoryText;
    return g_memoryHasText;
  }
  if (!qApp) return false;
  QString text = QGuiApplication::clipboard()->text();
  if (text.isNull()) return false;
  cp1252 = FromQt(text);
  return true;
}

bool ClipboardHasText() {
  std::string ignored;
  return ClipboardGetText(ignored);
}

bool ClipboardEmpty() {
  if (ClipboardFailing()) return false;
  if (TestModeOn()) {
    ResetMemoryClipboard();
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
  if (w && std::find(g_listeners.begin(), g_listeners.end(), w) == g_listeners.end()) {
    g_listeners.push_back(w);
  }
}

void StopListeningToClipboard(Window w) {
  g_listeners.erase(std::remove(g_listeners.begin(), g_listeners.end(), w), g_listeners.end());
}

void ResetMemoryClipboard() {
  g_memoryHasText = false;
  g_memoryText.clear();
}

}  // namespace plat
