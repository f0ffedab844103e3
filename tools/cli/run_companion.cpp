// The companion's whole run over its arguments, callable as a function so that a
// test can hand it any arguments without starting a process.
#include <cstdio>
#include <cstring>

#include "text/data_files.h"
#include "tools/cli/cli.h"

// quillmere-cli [--data DIR] [--cp1252] COMMAND ARGS...: runs the command of the
// table with the arguments after its name; the two options come in any order. No
// command, an unknown one or a --data without its folder prints the usage and
// returns ExitUsage. Damage that a command met in the data files is told on
// standard error and returns ExitNoData. What a command loaded is released before
// the return, unless the process ends with the run (CliEnd::ProcessEnds).
int RunCompanion(int argc, char** argv, CliEnd end) {
  CliCp1252 = false;
  CliDataFolder = nullptr;
  int i = 1;
  while (i < argc &&
         (std::strcmp(argv[i], "--data") == 0 || std::strcmp(argv[i], "--cp1252") == 0)) {
    if (std::strcmp(argv[i], "--cp1252") == 0) {
      CliCp1252 = true;
      ++i;
      continue;
    }
    if (i + 1 >= argc) return PrintUsage(nullptr);
    CliDataFolder = argv[i + 1];
    i += 2;
  }
  if (i >= argc) return PrintUsage(nullptr);
  for (int c = 0; c < CliCommandCount; ++c) {
    if (std::strcmp(CliCommands[c].name, argv[i]) != 0) continue;
    int code = CliCommands[c].run(argc - i - 1, argv + i + 1);
    if (UseFaultFile != nullptr) {
      std::fprintf(stderr, "quillmere-cli: damaged data: %s %s\n", UseFaultFile, UseFaultProblem);
      code = ExitNoData;
    }
    if (end == CliEnd::ReleaseData) ReleaseDataFiles();
    return code;
  }
  return PrintUsage(nullptr);
}
