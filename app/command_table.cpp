// The command table. Adding a command is adding a row.
#include "app/command_table.h"

#include <climits>

#include "app/bookmarks.h"
#include "app/devotional.h"
#include "app/edit_commands.h"
#include "app/settings.h"
#include "app/view_commands.h"
#include "notes/window/note_commands.h"
#include "output/dialogs/output_commands.h"
#include "res/commands.h"
#include "search/dialogs/search_dialogs.h"
#include "strongs/window/word_study_window.h"
#include "topics/window/topics_window.h"
#include "views/passage_commands.h"
#include "views/passage_history.h"
#include "views/verse_list_window.h"

namespace {

const CommandRange Ranges[] = {
    {CmdFirstDayItem, INT_MAX,
     DayReadingCommand},  // devotional entries: ID - CmdFirstDayItem is a verse
    {CmdFirstBook, CmdLastBook, GoToBookCommand},  // go to book ID - CmdBookBase
    {CmdFirstGoToBookmark, CmdLastGoToBookmark, GoToBookmarkCommand},  // go to bookmark 1-10
    {CmdFirstSetBookmark, CmdLastSetBookmark, SetBookmarkCommand},     // set bookmark 1-10
};

const CommandRow Rows[] = {
    {CmdAbout, AboutCommand},
    {CmdExit, ExitCommand},
    {CmdHelpTopics, HelpContentsCommand},
    {CmdWordSearch, WordSearchCommand},            // Word Search dialog
    {CmdPhraseSearch, PhraseSearchCommand},        // Phrase Search dialog
    {CmdReadContext, ReadContextCommand},          // Read Context
    {CmdParagraphFormat, ParagraphFormatCommand},  // Paragraph Format
    {CmdItalicsItalic, ItalicsCommand},            // italics in italic text
    {CmdItalicsBrackets, ItalicsCommand},          // italics in brackets
    {CmdItalicsNormal, ItalicsCommand},            // italics in normal text
    {CmdFocusVerseList, FocusVerseListCommand},
    {CmdFocusPassage, FocusPassageCommand},
    {CmdGoToVerse, GoToVerseCommand},            // Go To Verse dialog
    {CmdPreviousChapter, ChapterStepCommand},    // previous chapter
    {CmdNextChapter, ChapterStepCommand},        // next chapter
    {CmdPreviousBook, ChapterStepCommand},       // previous book
    {CmdNextBook, ChapterStepCommand},           // next book
    {CmdWordListSearch, WordListSearchCommand},  // Word List Search dialog
    {CmdViewVerseList, TogglePaneCommand},
    {CmdViewPassage, TogglePaneCommand},
    {CmdViewNotes, TogglePaneCommand},
    {CmdViewToolbar, ToggleToolbarCommand},
    {CmdCopyVerse, CopyVerseCommand},
    {CmdCopyRange, CopyRangeCommand},
    {CmdCopyVerseList, CopyVerseListCommand},
    {CmdCopyVerseReferences, CopyVerseReferencesCommand},
    {CmdSaveRange, SaveRangeCommand},
    {CmdSaveVerseList, SaveVerseListCommand},
    {CmdFontVerseList, VerseListFontCommand},
    {CmdFontPassage, PassageFontCommand},
    {CmdFontNotes, NotesFontCommand},
    {CmdFormat, FormatCommand},
    {CmdKeyHighlightColor, KeyHighlightCommand},
    {CmdCut, CutCommand},
    {CmdCopy, CopySelectionCommand},
    {CmdPaste, PasteCommand},
    {CmdContextMenuKey, ContextMenuKeyCommand},
    {CmdSetRange, SetRangeCommand},  // Set Search Range dialog
    {CmdHelpRange, HelpTopicCommand},
    {CmdHelpPreface, HelpTopicCommand},
    {CmdGoToNote, GoToNoteCommand},
    {CmdPreviousNote, NoteStepCommand},
    {CmdNextNote, NoteStepCommand},
    {CmdPreviousNoteSet, NoteSetStepCommand},
    {CmdNextNoteSet, NoteSetStepCommand},
    {CmdNoteForPassage, NoteForPassageCommand},
    {CmdNoteForVerseList, NoteForVerseListCommand},
    {CmdEditNote, EditNoteCommand},
    {CmdSearchNotes, SearchNotesCommand},
    {CmdCreateNoteSet, CreateNoteSetCommand},
    {CmdDeleteNoteSet, DeleteNoteSetCommand},
    {CmdRenameNoteSet, RenameNoteSetCommand},
    {CmdVerseForNote, VerseForNoteCommand},
    {CmdTodaysProverb, TodaysProverbCommand},  // Today's Proverb
    {CmdBindNotes, BindNotesCommand},
    {CmdPageSetup, PageSetupCommand},
    {CmdPrintRange, PrintRangeCommand},
    {CmdPrintVerseList, PrintVerseListCommand},
    {CmdWordSearchSelection, SearchWithNoteSelectionCommand},
    {CmdPhraseSearchSelection, SearchWithNoteSelectionCommand},
    {CmdNoteSearchSelection, SearchWithNoteSelectionCommand},
    {CmdThisMorning, TodaysReadingCommand},
    {CmdThisEvening, TodaysReadingCommand},
    {CmdHistoryBack, StepPassageHistory},
    {CmdHistoryForward, StepPassageHistory},
    {CmdPassageFontLarger, PassageFontStepCommand},
    {CmdPassageFontSmaller, PassageFontStepCommand},
    {CmdPassageFontChosen, PassageFontStepCommand},
    {CmdEditNoteForPassage, EditNoteForPassageCommand},
    {CmdStrongsNumber, StrongsNumberCommand},
    {CmdStrongsSearch, StrongsSearchCommand},  // Strong's Search dialog
    {CmdViewStrongsNumbers, StrongsNumbersCommand},
    {CmdTopics, TopicsCommand},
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
