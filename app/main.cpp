// The program's entry point: starts the application object, runs Quillmere and
// returns its exit code. Without a display it says so and ends.
#include <cstdio>

#include "app/command_line.h"
#include "app/data_start.h"
#include "app/shell.h"
#include "platform/application.h"
#include "platform/file_mapping.h"
#include "platform/startup_marks.h"

// Reads the program's own options (--help and --version answer at once, with no
// display needed), finds the data, and passes Qt's options on to the application
// object; a reference on the command line is the passage the window opens at.
int main(int argc, char** argv) {
  plat::MarkStartupStep("main");
  const ProgramArguments arguments = ReadProgramArguments(argc, argv);
  if (!arguments.bad.empty()) {
    std::fprintf(stderr, "quillmere: unknown option %s\nTry 'quillmere --help'.\n",
                 arguments.bad.c_str());
    return ExitUsage;
  }
  if (arguments.help || arguments.version) {
    std::fputs(arguments.help ? ProgramHelpText().c_str() : "quillmere " QUILL_VERSION "\n",
               stdout);
    return ExitOk;
  }
  if (!EnterDataPlaces()) return ExitStartupFailed;
  if (!plat::HasDisplay() || !plat::StartApplication(argc, argv)) {
    std::fprintf(stderr, "quillmere: no display to open the main window on\n");
    return ExitNoDisplay;
  }
  plat::MarkStartupStep("application object");
  // The text stays mapped for the whole run and is read a few verses at a time.
  plat::SetMapPlacement(plat::MapPlacement::PagesOnly);
  const int code = RunQuillmere(plat::ShowMode::Normal, arguments.reference);
  plat::StopApplication();
  return code;
}
