// The companion's command table: each command's name, function, usage line and
// line of help.
#include "tools/cli/cli.h"

// The commands in the order the usage lists them.
const CliCommand CliCommands[] = {
    {"ref", RunRef, "ref [--one] TEXT", "the first and last verse index of a reference"},
    {"text", RunText, "text [--strongs] FIRST [LAST]",
     "the texts of verses by index, with their Strong's numbers"},
    {"search", RunSearch,
     "search [--mode all|any|one] [--case] [--substring] [--range TEXT] [--marked] TEXT",
     "a word search"},
    {"strongs", RunStrongs,
     "strongs [--range TEXT] [--marked] NUMBER | strongs --renderings NUMBER | strongs --entry "
     "NUMBER",
     "the verses of a Strong's number, its renderings or its lexicon entry"},
    {"topic", RunTopic,
     "topic --list [PREFIX] | topic NAME | topic --verses NAME [SUBTOPIC-NUMBER]",
     "the topics of Nave's Topical Bible, a topic's subtopics or its verses"},
    {"phrase", RunPhrase, "phrase [--case] [--substring] [--range TEXT] [--marked] TEXT",
     "a phrase search"},
    {"render", RunRender,
     "render [--first full|partial|none] [--subsequent full|partial|none] [--after] "
     "[--no-line-breaks] [--no-paragraph-marks] [--brackets] RANGE",
     "what Copy Range would copy"},
    {"refs", RunRefs, "refs INDEX...", "the Copy Verse References line of verses"},
    {"list", RunList, "list [--brackets] INDEX...", "the Copy Verse List lines of verses"},
    {"xrefs", RunXrefs, "xrefs --note-verse INDEX [--at N] TEXT",
     "the verses a \"#\" line of a note lists"},
    {"notes", RunNotes, "notes export SET [FILE] | notes import [--replace] SET FILE",
     "a note set to and from plain text"},
};
// The count comes from the array itself, so an entry added to the table is counted with no second
// edit; the eleven entries above make it 11. The table has no closing null entry, so a loop over
// it has to stop here, as RunCompanion's does: it compares the typed name with each entry in turn
// and runs the first that is equal, so a second entry of the same name would not be reached. The
// division belongs beside the table, because sizeof needs the array's full size.
const int CliCommandCount = sizeof(CliCommands) / sizeof(CliCommands[0]);
