// What the companion's commands share: loading the data files and the usage lines.
#include "tools/cli/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "text/data_files.h"

const char* CliDataFolder = nullptr;

// Loads the five data files from CliDataFolder, or the current folder when none
// was given, and comes back to the current folder. Returns false after telling
// standard error which file or folder failed.
bool LoadCliData() {
  int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (CliDataFolder && (here < 0 || chdir(CliDataFolder) != 0)) {
    std::fprintf(stderr, "quillmere-cli: cannot open the data folder %s\n", CliDataFolder);
    if (here >= 0) close(here);
    return false;
  }
  const char* failed = "";
  bool loaded = LoadDataFiles(&failed);
  if (here >= 0) {
    if (CliDataFolder && fchdir(here) != 0) loaded = false;
    close(here);
  }
  if (!loaded) std::fprintf(stderr, "quillmere-cli: cannot load %s\n", failed);
  return loaded;
}

// Prints the one-line usage of a command (or, for a name not in the table or
// null, of the program) on standard error. Returns ExitUsage.
int PrintUsage(const char* command) {
  for (int i = 0; command && i < CliCommandCount; ++i) {
    if (std::strcmp(CliCommands[i].name, command) != 0) continue;
    std::fprintf(stderr, "usage: quillmere-cli [--data DIR] %s\n", CliCommands[i].usage);
    return ExitUsage;
  }
  std::fprintf(stderr, "usage: quillmere-cli [--data DIR] COMMAND ARGS... (commands:");
  for (int i = 0; i < CliCommandCount; ++i) std::fprintf(stderr, " %s", CliCommands[i].name);
  std::fprintf(stderr, ")\n");
  return ExitUsage;
}
