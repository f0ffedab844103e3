// Reading the program's command line, apart from Qt's options.
#include "app/command_line.h"

#include <cstring>

namespace {

// Qt's options that take the next argument as their value; the others Qt knows
// take none. Both the one-dash and the two-dash forms reach Qt.
const char* const QtOptionsWithValue[] = {"display",       "platform",     "platformpluginpath",
                                          "platformtheme", "plugin",       "style",
                                          "stylesheet",    "session",      "qwindowgeometry",
                                          "qwindowicon",   "qwindowtitle", "geometry",
                                          "title",         "name",         "qmljsdebugger",
                                          "dpiawareness",  "fontengine",   "graphicssystem"};
// Names stand here without dashes, as the lookup strips them. A match only keeps the option from
// being reported as bad; the argument after it is still read normally.
const char* const QtOptionsAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

bool InList(const char* name, const char* const* list, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (std::strcmp(name, list[i]) == 0) return true;
  return false;
}

// The space goes in only when the reference already has text, so "Joh" then "3:16" gives "Joh
// 3:16" with no leading space.
void AddWord(std::string* reference, const char* word) {
  if (!reference->empty()) *reference += ' ';
  *reference += word;
}

}  // namespace

// One pass over argv, which is left unchanged. No option ends the scan, so help, version and bad
// can all be set together and the caller decides which counts first.
ProgramArguments ReadProgramArguments(int argc, char** argv) {
  ProgramArguments arguments;
  bool words = false;  // after "--" everything belongs to the reference
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // An empty argument and a lone "-" count as words. arg[1] is read only after arg[0] proved to
    // be a dash, so an empty string is not read past its end.
    if (words || arg[0] != '-' || arg[1] == '\0') {
      AddWord(&arguments.reference, arg);
    } else if (std::strcmp(arg, "--") == 0) {
      words = true;
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      arguments.help = true;
    } else if (std::strcmp(arg, "--version") == 0) {
      arguments.version = true;
    } else {
      const char* name = arg + (arg[1] == '-' ? 2 : 1);
      // The part before "=" is looked up, so "--style=x" is found as "style".
      std::string bare(name, std::strcspn(name, "="));
      bool valued = InList(bare.c_str(), QtOptionsWithValue, std::size(QtOptionsWithValue));
      // The value is skipped here, or "-style x Joh 3:16" would give the reference "x Joh 3:16".
      // As the last argument, the option just moves i to argc and the loop ends.
      if (valued && std::strchr(name, '=') == nullptr) ++i;
      // The first unknown option is kept, as typed with its dashes; later ones do not replace it.
      if (!valued && !InList(bare.c_str(), QtOptionsAlone, std::size(QtOptionsAlone)) &&
          arguments.bad.empty())
        arguments.bad = arg;
    }
  }
  return arguments;
}

std::string ProgramHelpText() {
  return "usage: quillmere [OPTION]... [REFERENCE]\n"
         "Reads, searches and annotates the King James Bible.\n"
         "\n"
         "  REFERENCE     the passage to open, as in \"Joh 3:16\" or \"Ps 23\"\n"
         "  --help        print this help and exit\n"
         "  --version     print the version and exit\n"
         "  Qt's own options (-display, -platform, -style, ...) are passed to Qt.\n"
         "\n"
         "The data files are read from the current folder when it holds them, else\n"
         "from the installed data folder; the note sets live in the user's data\n"
         "folder, $XDG_DATA_HOME/quillmere (by default ~/.local/share/quillmere).\n";
}
