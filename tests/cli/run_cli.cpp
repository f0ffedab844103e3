#include "run_cli.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/temp_folder.h"

namespace clitest {

Outcome Run(const std::string& args) {
  testsupport::TempFolder folder;
  return RunIn(folder.path(), args);
}

// Standard error goes to a file beside the folder, so that the folder holds only
// what the program made. A run that does not end within a minute is stopped (its
// code is then 124), so that a command that hangs fails its test, not the suite.
Outcome RunIn(const std::string& folder, const std::string& args) {
  testsupport::TempFolder errors;
  std::string command = "cd '" + folder + "' && timeout 60 '" QUILL_BINARY_DIR "/quillmere-cli' " +
                        args + " 2>'" + errors.file("err") + "'";
  Outcome outcome{-1, "", ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) outcome.out.append(buffer, n);
  int status = pclose(pipe);
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.err = testsupport::ReadFile(errors.file("err"));
  return outcome;
}

}  // namespace clitest
