// The companion's command table: each command's name, function and usage line.
#include "tools/cli/cli.h"

// Ties each command name to the function that runs it; RunCompanion scans the rows for an exact
// name match and passes on only the arguments after the name, so argv[0] here is the first
// argument, not the command. The handlers are defined in other files, so a changed parameter list
// there must be repeated here.
int RunRef(int argc, char** argv);
int RunText(int argc, char** argv);
int RunSearch(int argc, char** argv);
int RunPhrase(int argc, char** argv);
int RunRender(int argc, char** argv);
int RunRefs(int argc, char** argv);
int RunList(int argc, char** argv);
int RunXrefs(int argc, char** argv);
int RunNotes(int argc, char** argv);

// The commands in the order the usage lists them.
const CliCommand CliCommands[] = {
    {"ref", RunRef, "ref [--one] TEXT"},
    {"text", RunText, "text FIRST [LAST]"},
    {"search", RunSearch,
     "search [--mode all|any|one] [--case] [--substring] [--range TEXT] [--marked] TEXT"},
    {"phrase", RunPhrase, "phrase [--case] [--substring] [--range TEXT] [--marked] TEXT"},
    {"render", RunRender,
     "render [--first full|partial|none] [--subsequent full|partial|none] [--after] "
     "[--no-line-breaks] [--no-paragraph-marks] [--brackets] RANGE"},
    {"refs", RunRefs, "refs INDEX..."},
    {"list", RunList, "list [--brackets] INDEX..."},
    {"xrefs", RunXrefs, "xrefs --note-verse INDEX [--at N] TEXT"},
    {"notes", RunNotes, "notes export SET [FILE] | notes import SET FILE"},
};
// Taken from the initialiser, so a new row is counted by itself; nine rows give 9, the bound of
// RunCompanion's search.
const int CliCommandCount = sizeof(CliCommands) / sizeof(CliCommands[0]);
