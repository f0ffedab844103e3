// quillmere-cli, the command-line companion: the entry point.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/cli/cli.h"

// Runs the companion; then makes sure its output reached standard output, since a
// full disk or a closed pipe must not pass for a command that worked. A command
// that failed has said why already.
int main(int argc, char** argv) {
  int code = RunCompanion(argc, argv, CliEnd::ProcessEnds);
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && code == 0) {
    std::fprintf(stderr, "quillmere-cli: could not write the output: %s\n", std::strerror(errno));
    code = ExitFailure;
  }
  return code;
}
