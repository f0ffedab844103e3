#pragma once
// Every command ID of the program, named once: the numbers of the menu, accelerator
// and toolbar resources, the pane context menus and the dispatcher. Include nothing
// here, so that any file of any folder may use these names.

enum CommandId : int {
  CmdAbout = 101,
  CmdExit = 102,
  CmdHelpTopics = 103,
  CmdWordSearch = 105,
  CmdPhraseSearch = 106,
  CmdReadContext = 108,
  CmdParagraphFormat = 109,
  CmdItalicsItalic = 110,    // italicized words in italic text (mode 0)
  CmdItalicsBrackets = 111,  // in brackets (mode 1)
  CmdItalicsNormal = 112,    // in normal text (mode 2)
  CmdFocusVerseList = 113,   // Alt+1, no menu item
  CmdFocusPassage = 114,     // Alt+2, no menu item
  CmdGoToVerse = 116,
  CmdPreviousChapter = 119,
  CmdNextChapter = 120,
  CmdPreviousBook = 121,
  CmdNextBook = 122,
  CmdWordListSearch = 123,
  CmdViewVerseList = 125,
  CmdViewPassage = 126,
  CmdViewNotes = 127,
  CmdViewToolbar = 128,
  CmdCopyVerse = 129,
  CmdCopyRange = 130,
  CmdCopyVerseList = 131,
  CmdCopyVerseReferences = 132,
  CmdSaveRange = 133,
  CmdSaveVerseList = 134,
  CmdFontVerseList = 135,
  CmdFontPassage = 137,
  CmdFontNotes = 138,
  CmdFormat = 159,
  CmdKeyHighlightColor = 160,
  CmdCut = 161,
  CmdCopy = 162,
  CmdPaste = 163,
  CmdContextMenuKey = 164,  // Shift+F10, no menu item
  CmdSetRange = 165,
  CmdHelpRange = 166,
  CmdHelpPreface = 167,
  CmdGoToNote = 169,
  CmdPreviousNote = 170,
  CmdNextNote = 171,
  CmdPreviousNoteSet = 172,
  CmdNextNoteSet = 173,
  CmdNoteForPassage = 174,
  CmdNoteForVerseList = 175,
  CmdEditNote = 176,
  CmdSearchNotes = 177,
  CmdCreateNoteSet = 178,
  CmdDeleteNoteSet = 179,
  CmdRenameNoteSet = 180,
  CmdVerseForNote = 181,
  CmdTodaysProverb = 182,
  CmdBindNotes = 183,
  CmdPageSetup = 184,
  CmdPrintRange = 185,
  CmdPrintVerseList = 186,
  CmdDeleteFromList = 187,       // verse list context menu and its Delete key
  CmdWordSearchSelection = 188,  // note view context menu
  CmdPhraseSearchSelection = 189,
  CmdNoteSearchSelection = 190,
  CmdThisMorning = 191,
  CmdThisEvening = 192,
  CmdHistoryBack = 193,        // Read menu: the place before the last jump
  CmdHistoryForward = 194,     // and the place after it
  CmdPassageFontLarger = 195,  // View menu: the passage text one step larger
  CmdPassageFontSmaller = 196,
  CmdPassageFontChosen = 197,   // back to the size chosen in the font dialog
  CmdEditNoteForPassage = 198,  // passage context menu: edit the target verse's note
  CmdStrongsNumber = 199,       // the word study window of a word's Strong's number
  CmdStrongsSearch = 200,       // Search menu: the verses of a Strong's number
  CmdViewStrongsNumbers = 201,  // View menu: each Strong's number after its words
  CmdTopics = 202,              // Search menu: the Topics window
  CmdTopicsForVerse = 203,      // passage context menu: the topics citing the verse

  // The fixed commands span this range; the ranges below sit inside or after it.
  CmdFirstFixed = 101,
  CmdLastFixed = 203,

  // Bookmarks 1 to 10: go to is first + n - 1, set is first + n - 1.
  CmdFirstGoToBookmark = 139,
  CmdLastGoToBookmark = 148,
  CmdFirstSetBookmark = 149,
  CmdLastSetBookmark = 158,

  // Go to book 1 to 66: the ID minus CmdBookBase is the book number.
  CmdBookBase = 1000,
  CmdFirstBook = 1001,
  CmdLastBook = 1066,

  // Devotional day items: the ID minus CmdFirstDayItem is a verse index.
  CmdFirstDayItem = 2000,
};

// The go-to and set commands of bookmark n (1..10).
constexpr int CmdGoToBookmark(int n) {
  return CmdFirstGoToBookmark + n - 1;
}
constexpr int CmdSetBookmark(int n) {
  return CmdFirstSetBookmark + n - 1;
}
// The Go to Book command of book 1..66.
constexpr int CmdGoToBook(int book) {
  return CmdBookBase + book;
}
