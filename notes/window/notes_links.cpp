// The notes pane's link to the shell, and the small calls made through it.
#include "notes/window/notes_links.h"

#include "platform/window.h"

NotesLinkTable NotesLinks;

// Command(id) straight to the main window's procedure; nothing without one.
void SendNotesCommand(int id) {
  if (NotesLinks.mainWindow) {
    plat::SendTo(NotesLinks.mainWindow, plat::Message::Command, plat::PackWords(id, 0), 0);
  }
}

void EnableNotesCommand(int id, bool enabled) {
  if (NotesLinks.setCommandEnabled) NotesLinks.setCommandEnabled(id, enabled);
}

void SetNotesStatus(int part, const char* text) {
  if (NotesLinks.setStatusText) NotesLinks.setStatusText(part, text);
}

// The View command only acts when its item is clear (the pane is hidden).
void ShowPaneIfHidden(int viewCommand) {
  if (NotesLinks.sendCommandIfClear) NotesLinks.sendCommandIfClear(viewCommand);
}

void CenterNotesDialog(plat::Window dialog) {
  if (NotesLinks.centerDialog) NotesLinks.centerDialog(dialog);
}

void NotesHelp(const char* topic) {
  if (NotesLinks.helpTopic) NotesLinks.helpTopic(topic);
}
