// The link table of copying, saving and printing, and its small helpers.
#include "output/dialogs/output_links.h"

OutputLinkTable OutputLinks;

void CenterOutputDialog(plat::Window dialog) {
  if (OutputLinks.centerDialog) OutputLinks.centerDialog(dialog);
}

void OutputHelp(const char* topic) {
  if (OutputLinks.helpTopic) OutputLinks.helpTopic(topic);
}

void BeginBusy() {
  if (OutputLinks.mainWindow) plat::CaptureMouse(OutputLinks.mainWindow);
  plat::BeginWaitCursor();
}

void EndBusy() {
  plat::EndWaitCursor();
  if (OutputLinks.mainWindow) plat::ReleaseMouse();
}
