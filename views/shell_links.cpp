// The link table to the shell, and the calls made through it.
#include "views/shell_links.h"

#include "platform/window.h"
#include "text/data_files.h"

ShellLinkTable ShellLinks;

// Sends Command(id) straight to the main window's procedure; nothing without one.
void SendToMain(int id) {
  if (ShellLinks.mainWindow) {
    plat::SendTo(ShellLinks.mainWindow, plat::Message::Command, plat::PackWords(id, 0), 0);
  }
}

// Greys or enables the command through the shell, which keeps menu and toolbar
// together; nothing before the shell has linked itself.
void EnableCommand(int id, bool enabled) {
  if (ShellLinks.setCommandEnabled) ShellLinks.setCommandEnabled(id, enabled);
}

void CheckCommand(int id, bool checked) {
  if (ShellLinks.setCommandChecked) ShellLinks.setCommandChecked(id, checked);
}

void SetStatus(int part, const char* text) {
  if (ShellLinks.setStatusText) ShellLinks.setStatusText(part, text);
}

// The View command only acts when its item is clear (the pane is hidden).
void ShowPaneIfHidden(int viewCommand) {
  if (ShellLinks.sendCommandIfClear) ShellLinks.sendCommandIfClear(viewCommand);
}

void CenterDialog(plat::Window dialog) {
  if (ShellLinks.centerDialog) ShellLinks.centerDialog(dialog);
}

void NoticeDataDamage() {
  if (UseFaultFile != nullptr && ShellLinks.dataDamageMet) ShellLinks.dataDamageMet();
}

void OpenHelpTopic(const char* topic) {
  if (ShellLinks.helpTopic) ShellLinks.helpTopic(topic);
}

// The mouse is captured for the main window, and released again, only when there is
// one.
void BeginBusy() {
  if (ShellLinks.mainWindow) plat::CaptureMouse(ShellLinks.mainWindow);
  plat::BeginWaitCursor();
}

void EndBusy() {
  plat::EndWaitCursor();
  if (ShellLinks.mainWindow) plat::ReleaseMouse();
}
