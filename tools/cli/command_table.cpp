#include "tools/cli/cli.h"

int RunRef(int argc, char** argv);
int RunText(int argc, char** argv);

const CliCommand CliCommands[] = {
    {"ref", RunRef, "ref [--one] TEXT"},
    {"text", RunText, "text FIRST [LAST]"},
};
const int CliCommandCount = sizeof(CliCommands) / sizeof(CliCommands[0]);
