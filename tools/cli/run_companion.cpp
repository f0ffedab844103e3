// The companion's whole run over its arguments, callable as a function so that a
// test can hand it any arguments without starting a process.
#include <cstdio>
#include <cstring>

#include "strongs/strongs_data.h"
#include "text/data_files.h"
#include "tools/cli/cli.h"
#include "topics/topics_data.h"

namespace {

// The options before the command.
enum GlobalOption { OptData = 1, OptCp1252, OptHelp, OptVersion };
const option GlobalOptions[] = {{"data", required_argument, nullptr, OptData},
                                {"cp1252", no_argument, nullptr, OptCp1252},
                                {"help", no_argument, nullptr, OptHelp},
                                {"version", no_argument, nullptr, OptVersion},
                                {nullptr, 0, nullptr, 0}};

}  // namespace

// quillmere-cli [--data DIR] [--cp1252] COMMAND ARGS...: runs the command of the
// table with the arguments after its name; the options come in any order, as
// --data DIR or --data=DIR, and "--" ends them. --help prints every command and
// --version the version, each returning 0. No command, an unknown one or a bad
// option prints the usage (and names what was wrong) and returns ExitUsage.
// Damage that a command met in the data files is told on standard error and
// returns ExitNoData. What a command loaded is released before the return, unless
// the process ends with the run (CliEnd::ProcessEnds).
int RunCompanion(int argc, char** argv, CliEnd end) {
  CliCp1252 = false;
  CliDataFolder = nullptr;
  CliOptions options{argc - 1, argv + 1, nullptr, GlobalOptions};
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return ExitUsage;
    if (c == OptData) CliDataFolder = options.value;
    if (c == OptCp1252) CliCp1252 = true;
    if (c == OptHelp) return PrintHelp(), 0;
    if (c == OptVersion) return std::printf("quillmere-cli " QUILL_VERSION "\n"), 0;
  }
  int i = options.operand + 1;
  if (i >= argc) return PrintUsage(nullptr);
  for (int c = 0; c < CliCommandCount; ++c) {
    if (std::strcmp(CliCommands[c].name, argv[i]) != 0) continue;
    int code = CliCommands[c].run(argc - i - 1, argv + i + 1);
    if (UseFaultFile != nullptr) {
      std::fprintf(stderr, "quillmere-cli: damaged data: %s %s\n", UseFaultFile, UseFaultProblem);
      code = ExitNoData;
    }
    if (StrongsUseFault() != nullptr) {
      std::fprintf(stderr, "quillmere-cli: damaged data: %s\n", StrongsUseFault());
      code = ExitNoData;
    }
    if (TopicUseFault() != nullptr) {
      std::fprintf(stderr, "quillmere-cli: damaged data: %s\n", TopicUseFault());
      code = ExitNoData;
    }
    if (end == CliEnd::ReleaseData) ReleaseTopicData(), ReleaseStrongsData(), ReleaseDataFiles();
    return code;
  }
  PrintUsage(nullptr);
  std::fprintf(stderr, "quillmere-cli: unknown command %s\n", argv[i]);
  return ExitUsage;
}
