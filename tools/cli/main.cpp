// quillmere-cli, the command-line companion: the entry point.
#include "tools/cli/cli.h"

int main(int argc, char** argv) {
  return RunCompanion(argc, argv, CliEnd::ProcessEnds);
}
