// The three calls to the help engine, always with the main window as owner.
#include <cstdio>

#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/help.h"

namespace {
constexpr const char* HelpFileName = "quill97.hlp";
}

// Shows the help contents. Returns the engine's result, which callers ignore.
bool HelpContents() {
  return plat::CallHelp(MainWindow, HelpFileName, plat::HelpCommand::Contents);
}

// Shows the topic with this identifier (e.g. "ID_Preface") through the JumpID macro.
// Returns the engine's result, which callers ignore.
bool HelpTopic(const char* topic) {
  char macro[128];
  std::snprintf(macro, sizeof macro, "JumpID(\"%s\",\"%s\")", HelpFileName, topic);
  return plat::CallHelp(MainWindow, HelpFileName, plat::HelpCommand::Macro, macro);
}

// Closes the help window of the program's help file, if it is open.
void HelpQuit() {
  plat::CallHelp(MainWindow, HelpFileName, plat::HelpCommand::Quit);
}
