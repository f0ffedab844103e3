// The program's entry point: starts the application object, runs Quillmere and
// returns its exit code. Without a display it says so and ends.
#include <cstdio>

#include "app/shell.h"
#include "platform/application.h"
#include "platform/file_mapping.h"
#include "platform/startup_marks.h"

// The command line is not read; argc and argv only reach the application object.
int main(int argc, char** argv) {
  plat::MarkStartupStep("main");
  if (!plat::HasDisplay() || !plat::StartApplication(argc, argv)) {
    std::fprintf(stderr, "quillmere: no display to open the main window on\n");
    return ExitNoDisplay;
  }
  plat::MarkStartupStep("application object");
  // The text stays mapped for the whole run and is read a few verses at a time.
  plat::SetMapPlacement(plat::MapPlacement::PagesOnly);
  const int code = RunQuillmere(plat::ShowMode::Normal);
  plat::StopApplication();
  return code;
}
