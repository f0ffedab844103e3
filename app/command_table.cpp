// The command table. Adding a command is adding a row; a row whose function is null
// is a command of a part not built yet.
#include "app/command_table.h"

#include <climits>

#include "app/bookmarks.h"
#include "app/view_commands.h"
#include "views/passage_commands.h"

namespace {

const CommandRange Ranges[] = {
    {2000, INT_MAX, nullptr},         // devotional entries: ID - 2000 is a verse
    {1001, 1066, GoToBookCommand},    // go to book ID - 1000
    {139, 148, GoToBookmarkCommand},  // go to bookmark 1-10
    {149, 158, SetBookmarkCommand},   // set bookmark 1-10
};

const CommandRow Rows[] = {
    {101, AboutCommand},
    {102, ExitCommand},
    {103, HelpContentsCommand},
    {105, nullptr},                 // Word Search dialog
    {106, nullptr},                 // Phrase Search dialog
    {108, nullptr},                 // Read Context
    {109, ParagraphFormatCommand},  // Paragraph Format
    {110, ItalicsCommand},          // italics in italic text
    {111, ItalicsCommand},          // italics in brackets
    {112, ItalicsCommand},          // italics in normal text
    {113, FocusVerseListCommand},
    {114, FocusPassageCommand},
    {116, GoToVerseCommand},    // Go To Verse dialog
    {119, ChapterStepCommand},  // previous chapter
    {120, ChapterStepCommand},  // next chapter
    {121, ChapterStepCommand},  // previous book
    {122, ChapterStepCommand},  // next book
    {123, nullptr},             // Word List Search dialog
    {125, TogglePaneCommand},
    {126, TogglePaneCommand},
    {127, TogglePaneCommand},
    {128, ToggleToolbarCommand},
    {129, nullptr},      // Copy Verse dialog
    {130, nullptr},      // Copy Range dialog
    {131, nullptr},      // Copy Verse List
    {132, nullptr},      // Copy Verse References
    {133, nullptr},      // Save Range dialog
    {134, nullptr},      // Save Verse List
    {135, nullptr},      // verse list font
    {137, nullptr},      // passage font
    {138, nullptr},      // notes font
    {159, nullptr},      // Copy/Save Format dialog
    {160, nullptr},      // key highlight colour
    {161, nullptr},      // Cut
    {162, CopyCommand},  // Copy
    {163, nullptr},      // Paste
    {164, ContextMenuKeyCommand},
    {165, nullptr},  // Set Search Range dialog
    {166, HelpTopicCommand},
    {167, HelpTopicCommand},
    {169, nullptr},               // Go to Note dialog
    {170, nullptr},               // previous note
    {171, nullptr},               // next note
    {172, nullptr},               // previous note set
    {173, nullptr},               // next note set
    {174, nullptr},               // note for verse in passage
    {175, nullptr},               // note for verse in verse list
    {176, nullptr},               // edit current note
    {177, nullptr},               // Search Notes dialog
    {178, nullptr},               // Create New Note Set dialog
    {179, nullptr},               // delete current note set
    {180, nullptr},               // Rename Note Set dialog
    {181, nullptr},               // verse for note
    {182, TodaysProverbCommand},  // Today's Proverb
    {183, nullptr},               // Bind Notes to Passage Window
    {184, nullptr},               // Page Setup
    {185, nullptr},               // Print Range dialog
    {186, nullptr},               // print verse list
    {188, nullptr},               // word search with the note view's selection
    {189, nullptr},               // phrase search with the note view's selection
    {190, nullptr},               // note search with the note view's selection
    {191, nullptr},               // this morning's devotional reading
    {192, nullptr},               // this evening's devotional reading
};

}  // namespace

// The ID ranges, in dispatch order.
std::span<const CommandRange> CommandRanges() {
  return Ranges;
}

// The fixed commands, one row each, in ID order.
std::span<const CommandRow> CommandRows() {
  return Rows;
}
