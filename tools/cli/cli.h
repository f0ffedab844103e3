#pragma once
// The command-line companion: a table of commands, each run with the arguments
// after its name and returning the process's exit code.
#include <cstddef>

struct CliCommand {
  const char* name;
  int (*run)(int argc, char** argv);
  const char* usage;  // the arguments, e.g. "ref [--one] TEXT"
};

// One row per command (command_table.cpp).
extern const CliCommand CliCommands[];
extern const int CliCommandCount;

constexpr int ExitFailure = 1;  // the command ran and failed (e.g. no reference)
constexpr int ExitUsage = 2;    // a bad argument
constexpr int ExitNoData = 3;   // the data files could not be loaded

// The folder given with --data, or null for the current folder; set only by main.
extern const char* CliDataFolder;

// True after --cp1252: standard output gets the stored bytes instead of UTF-8; set
// only by main.
extern bool CliCp1252;

// What the end of a run does with the data files a command loaded: release them,
// for a caller that goes on, or leave them to the end of the process, which takes
// all its mappings down at once, faster than unmapping them one by one.
enum class CliEnd { ReleaseData, ProcessEnds };

// The companion's run over its arguments (argv[0] is the program's name); returns
// the exit code.
int RunCompanion(int argc, char** argv, CliEnd end = CliEnd::ReleaseData);

bool LoadCliData();
// Writes text of the program (cp1252) to standard output: as UTF-8, or as it is
// with --cp1252.
void WriteOut(const char* cp1252, size_t length);
void WriteOut(const char* cp1252);
int PrintUsage(const char* command);
