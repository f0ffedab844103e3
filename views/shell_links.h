#pragma once
// What the windows and dialogs below the shell (views/, search/dialogs/, notes/window/,
// output/dialogs/) need of it: the main window, the status bar, the menu state, the
// View commands, dialog centring and the help. Defined in shell_links.cpp, all empty;
// app/links.cpp fills it at start-up and empties it at shutdown. An empty entry means
// the shell is not there (a test of one pane): the calls below then do nothing.
#include "platform/messages.h"

struct ShellLinkTable {
  plat::Window mainWindow = nullptr;  // commands are sent, dialogs and message boxes owned here
  void (*setStatusText)(int part, const char* text) = nullptr;
  void (*setCommandEnabled)(int id, bool enabled) = nullptr;  // menu item and button
  void (*setCommandChecked)(int id, bool checked) = nullptr;
  bool (*sendCommandIfClear)(int id) = nullptr;
  void (*centerDialog)(plat::Window dialog) = nullptr;
  bool (*helpTopic)(const char* topic) = nullptr;
  // A paint met damage in a data file (UseFaultFile): the shell tells the user, once,
  // after the paint.
  void (*dataDamageMet)() = nullptr;
};

extern ShellLinkTable ShellLinks;

// Sends a command to the main window.
void SendToMain(int id);
// Enables or greys a command's menu item and toolbar button.
void EnableCommand(int id, bool enabled);
// Checks or clears a command's menu item.
void CheckCommand(int id, bool checked);
// Writes a part of the status bar.
void SetStatus(int part, const char* text);
// Shows a pane through its View command (CmdViewVerseList, CmdViewPassage,
// CmdViewNotes) when it is hidden.
void ShowPaneIfHidden(int viewCommand);
// Centres a dialog on the main window.
void CenterDialog(plat::Window dialog);
// Opens a help topic.
void OpenHelpTopic(const char* topic);
// Called after a paint: when a read met damage in a data file, the shell is told, so
// that it can tell the user.
void NoticeDataDamage();
// A long piece of work runs with the mouse captured for the main window and the wait
// cursor shown; EndBusy undoes BeginBusy.
void BeginBusy();
void EndBusy();
