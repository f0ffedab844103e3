#pragma once
// The command-line companion: a table of commands, each run with the arguments
// after its name and returning the process's exit code.
#include <getopt.h>

#include <cstddef>
#include <string>

struct CliCommand {
  const char* name;
  int (*run)(int argc, char** argv);
  const char* usage;  // the arguments, e.g. "ref [--one] TEXT"
  const char* help;   // what it does, in one line of --help
};

// One row per command (command_table.cpp).
extern const CliCommand CliCommands[];
extern const int CliCommandCount;

// The commands of the table, one in each cmd_*.cpp (ref and text in ref_command.cpp
// and text_command.cpp): each takes the arguments after its name.
int RunRef(int argc, char** argv);
int RunText(int argc, char** argv);
int RunSearch(int argc, char** argv);
int RunPhrase(int argc, char** argv);
int RunRender(int argc, char** argv);
int RunRefs(int argc, char** argv);
int RunList(int argc, char** argv);
int RunXrefs(int argc, char** argv);
int RunNotes(int argc, char** argv);
int RunStrongs(int argc, char** argv);
int RunTopic(int argc, char** argv);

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

// Loads the data files: from --data DIR, else from where the program finds them
// (the current folder when it holds data files, else the installed data folder).
// False after telling standard error what failed and, when no folder held the
// data, which folders were looked in.
bool LoadCliData();
// Loads the Strong's files from the folder LoadCliData loaded the data from (which
// must have succeeded). False after telling standard error which file failed.
bool LoadCliStrongs();
// Loads the topic file from the same folder. False after telling standard error
// what failed.
bool LoadCliTopics();

// The notes commands' folder: the current folder when --data was given or the
// current folder holds data files, else the user's data folder, made and given
// its first sets (PrepareNoteFolder) on first use. EnterNotesFolder makes it the
// current folder and returns a handle of the folder to come back to (-2 when it
// stays the same); -1 after telling standard error why it could not.
int EnterNotesFolder();
void LeaveNotesFolder(int back);
// A file name the user gave, made absolute against the current folder, so that it
// names the same file after EnterNotesFolder.
std::string UserPath(const char* name);

// A command's options, read with getopt_long: long options only, stopping at the
// first operand and after "--". argv is what the command got (argv[-1] is its
// name, as RunCompanion passes it).
struct CliOptions {
  int argc;
  char** argv;
  const char* command;
  const option* longs;
  int operand = 0;              // after the end: the index of the first operand
  const char* value = nullptr;  // the value of the option just read
  bool started = false;
};
// The next option's val; -1 at the end; '?' after printing the usage and a line
// naming the unknown option or the option without its value.
int NextOption(CliOptions* o);
// For a command without options: the index of its first operand (after a "--"),
// or -1 after naming an option it was given.
int OperandsStart(int argc, char** argv, const char* command);
// Prints the usage and a line naming the option and its bad value; returns
// ExitUsage.
int BadValue(const char* command, const char* option, const char* value);
// The lines of --help: the usage, every command on a line of its own, the options.
void PrintHelp();
// Writes text of the program (cp1252) to standard output: as UTF-8, or as it is
// with --cp1252.
void WriteOut(const char* cp1252, size_t length);
void WriteOut(const char* cp1252);
int PrintUsage(const char* command);
