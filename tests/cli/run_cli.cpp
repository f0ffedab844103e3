#include "run_cli.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/temp_folder.h"

namespace clitest {

Outcome Run(const std::string& args) {
  testsupport::TempFolder folder;
  std::string command = "cd '" + folder.path() + "' && '" QUILL_BINARY_DIR "/quillmere-cli' " +
                        args + " 2>'" + folder.file("err") + "'";
  Outcome outcome{-1, "", ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) outcome.out.append(buffer, n);
  int status = pclose(pipe);
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.err = testsupport::ReadFile(folder.file("err"));
  return outcome;
}

}  // namespace clitest
