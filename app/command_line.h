#pragma once
// The program's own command line: --help, --version and a reference to open, read
// before the application object takes Qt's own options.
#include <string>

struct ProgramArguments {
  bool help = false;
  bool version = false;
  std::string reference;  // the passage to open ("" for the last one read)
  std::string bad;        // an option of neither the program nor Qt ("" for none)
};

// Reads argv: --help and -h, --version, "--" (what follows is the reference),
// Qt's own options with their values (left for the application object), and the
// other arguments joined by single spaces into the reference, so that both
// quillmere "Joh 3:16" and quillmere Joh 3:16 open John 3:16.
ProgramArguments ReadProgramArguments(int argc, char** argv);

// The text --help prints: how to start the program, one line per option.
std::string ProgramHelpText();
