// The three calls to the help engine, always with the main window as owner.
#include <cstdio>
#include <string>

#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/help.h"
#include "text/data_places.h"

namespace {
constexpr const char* HelpFileName = "quill97.hlp";

// The help file beside the data files.
const char* HelpFilePath() {
  static std::string path;
  path = DataFilePath(HelpFileName);
  return path.c_str();
}
}  // namespace

// Shows the help contents. Returns the engine's result, which callers ignore.
bool HelpContents() {
  return plat::CallHelp(MainWindow, HelpFilePath(), plat::HelpCommand::Contents);
}

// Shows the topic with this identifier (e.g. "ID_Preface") through the JumpID macro.
// Returns the engine's result, which callers ignore.
bool HelpTopic(const char* topic) {
  char macro[128];
  std::snprintf(macro, sizeof macro, "JumpID(\"%s\",\"%s\")", HelpFileName, topic);
  return plat::CallHelp(MainWindow, HelpFilePath(), plat::HelpCommand::Macro, macro);
}

// Closes the help window of the program's help file, if it is open.
void HelpQuit() {
  plat::CallHelp(MainWindow, HelpFilePath(), plat::HelpCommand::Quit);
}
