// Calls through the passage window's link table to the shell.
#include "views/passage_links.h"

#include "platform/window.h"

// Sends Command(id) straight to the main window's procedure; nothing without one.
void SendToMain(int id) {
  if (PassageLinks.mainWindow) {
    plat::SendTo(PassageLinks.mainWindow, plat::Message::Command, plat::PackWords(id, 0), 0);
  }
}

// Greys or enables the command through the shell, which keeps menu and toolbar
// together; nothing before the shell has linked itself.
void EnableCommand(int id, bool enabled) {
  if (PassageLinks.setCommandEnabled) PassageLinks.setCommandEnabled(id, enabled);
}
