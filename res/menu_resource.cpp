// The main menu resource "Menu": every top-level menu with its items, IDs and texts.
#include "res/commands.h"
#include "res/resources.h"

namespace {

using plat::MenuItem;
using plat::MenuNewColumn;
using plat::MenuSeparator;

// Rows hold a command ID, a text, flags and child rows. A separator has neither command nor
// children, so its ID is 0 and its text empty, and the flag alone marks it. The menus below copy
// this one row wherever they need a line. Arrays are defined from the inside out, submenus before
// the menus that name them, because a parent row refers to its child array by name.
constexpr MenuItem Separator{0, "", MenuSeparator, {}};

// The part of a text after the tab only displays the keys. What makes them work is the table in
// res/accel_resource.cpp, where Ctrl+P maps to CmdPrintRange and Ctrl+Q to CmdExit, so a changed
// key must be changed in both places. Alt+F4 has no row there, being the desktop's usual key for
// closing a window.
const MenuItem FileMenu[] = {
    {CmdSaveRange, "&Save Range...", 0, {}},
    {CmdSaveVerseList, "Save Verse &List...", 0, {}},
    Separator,
    {CmdPageSetup, "Page Se&tup...", 0, {}},
    {CmdPrintRange, "&Print Range...\tCtrl+P", 0, {}},
    {CmdPrintVerseList, "Pr&int Verse List...", 0, {}},
    Separator,
    {CmdExit, "E&xit\tAlt+F4, Ctrl+Q", 0, {}},
};

// F5 to F8 run down the four copy commands in the same order as their rows in the accelerator
// table. An ellipsis marks a command that asks for something before it acts, so Copy Verse and
// Copy Range carry one while the two verse list copies do not.
const MenuItem EditMenu[] = {
    {CmdCut, "Cu&t\tCtrl+X", 0, {}},
    {CmdCopy, "&Copy\tCtrl+C", 0, {}},
    {CmdPaste, "&Paste\tCtrl+V", 0, {}},
    Separator,
    {CmdCopyVerse, "Copy &Verse...\tF5", 0, {}},
    {CmdCopyRange, "Copy &Range...\tF6", 0, {}},
    {CmdCopyVerseList, "Copy Verse &List\tF7", 0, {}},
    {CmdCopyVerseReferences, "Copy Verse Re&ferences\tF8", 0, {}},
    Separator,
    {CmdFormat, "For&mat...", 0, {}},
};

// Word and phrase search each have two accelerator rows, and their texts name both keys with a
// comma between them. The letter L depends on its modifier: Alt+L is the word list search here,
// but Ctrl+L is Go to Verse in the Read menu.
const MenuItem SearchMenu[] = {
    {CmdWordSearch, "&Word(s)...\tAlt+W, Ctrl+F", 0, {}},
    {CmdPhraseSearch, "&Phrase...\tAlt+P, Ctrl+Shift+F", 0, {}},
    {CmdWordListSearch, "Word &List...\tAlt+L", 0, {}},
    {CmdStrongsNumber, "Strong's Num&ber...\tCtrl+J", 0, {}},
    {CmdStrongsSearch, "&Strong's Search...", 0, {}},
    {CmdTopics, "&Topics...", 0, {}},
    Separator,
    {CmdSetRange, "Set &Range...", 0, {}},
    Separator,
    {CmdSearchNotes, "Search &Notes...\tAlt+T", 0, {}},
};

// Four columns, starting at Genesis, Ecclesiastes, Matthew and James.
const MenuItem GoToBookMenu[] = {
    {CmdGoToBook(1), "Genesis", 0, {}},
    {CmdGoToBook(2), "Exodus", 0, {}},
    {CmdGoToBook(3), "Leviticus", 0, {}},
    {CmdGoToBook(4), "Numbers", 0, {}},
    {CmdGoToBook(5), "Deuteronomy", 0, {}},
    {CmdGoToBook(6), "Joshua", 0, {}},
    {CmdGoToBook(7), "Judges", 0, {}},
    {CmdGoToBook(8), "Ruth", 0, {}},
    {CmdGoToBook(9), "1 Samuel", 0, {}},
    {CmdGoToBook(10), "2 Samuel", 0, {}},
    {CmdGoToBook(11), "1 Kings", 0, {}},
    {CmdGoToBook(12), "2 Kings", 0, {}},
    {CmdGoToBook(13), "1 Chronicles", 0, {}},
    {CmdGoToBook(14), "2 Chronicles", 0, {}},
    {CmdGoToBook(15), "Ezra", 0, {}},
    {CmdGoToBook(16), "Nehemiah", 0, {}},
    {CmdGoToBook(17), "Esther", 0, {}},
    {CmdGoToBook(18), "Job", 0, {}},
    {CmdGoToBook(19), "Psalms", 0, {}},
    {CmdGoToBook(20), "Proverbs", 0, {}},
    {CmdGoToBook(21), "Ecclesiastes", MenuNewColumn, {}},
    {CmdGoToBook(22), "Song of Solomon", 0, {}},
    {CmdGoToBook(23), "Isaiah", 0, {}},
    {CmdGoToBook(24), "Jeremiah", 0, {}},
    {CmdGoToBook(25), "Lamentations", 0, {}},
    {CmdGoToBook(26), "Ezekiel", 0, {}},
    {CmdGoToBook(27), "Daniel", 0, {}},
    {CmdGoToBook(28), "Hosea", 0, {}},
    {CmdGoToBook(29), "Joel", 0, {}},
    {CmdGoToBook(30), "Amos", 0, {}},
    {CmdGoToBook(31), "Obadiah", 0, {}},
    {CmdGoToBook(32), "Jonah", 0, {}},
    {CmdGoToBook(33), "Micah", 0, {}},
    {CmdGoToBook(34), "Nahum", 0, {}},
    {CmdGoToBook(35), "Habakkuk", 0, {}},
    {CmdGoToBook(36), "Zephaniah", 0, {}},
    {CmdGoToBook(37), "Haggai", 0, {}},
    {CmdGoToBook(38), "Zechariah", 0, {}},
    {CmdGoToBook(39), "Malachi", 0, {}},
    {CmdGoToBook(40), "Matthew", MenuNewColumn, {}},
    {CmdGoToBook(41), "Mark", 0, {}},
    {CmdGoToBook(42), "Luke", 0, {}},
    {CmdGoToBook(43), "John", 0, {}},
    {CmdGoToBook(44), "Acts", 0, {}},
    {CmdGoToBook(45), "Romans", 0, {}},
    {CmdGoToBook(46), "1 Corinthians", 0, {}},
    {CmdGoToBook(47), "2 Corinthians", 0, {}},
    {CmdGoToBook(48), "Galatians", 0, {}},
    {CmdGoToBook(49), "Ephesians", 0, {}},
    {CmdGoToBook(50), "Philippians", 0, {}},
    {CmdGoToBook(51), "Colossians", 0, {}},
    {CmdGoToBook(52), "1 Thessalonians", 0, {}},
    {CmdGoToBook(53), "2 Thessalonians", 0, {}},
    {CmdGoToBook(54), "1 Timothy", 0, {}},
    {CmdGoToBook(55), "2 Timothy", 0, {}},
    {CmdGoToBook(56), "Titus", 0, {}},
    {CmdGoToBook(57), "Philemon", 0, {}},
    {CmdGoToBook(58), "Hebrews", 0, {}},
    {CmdGoToBook(59), "James", MenuNewColumn, {}},
    {CmdGoToBook(60), "1 Peter", 0, {}},
    {CmdGoToBook(61), "2 Peter", 0, {}},
    {CmdGoToBook(62), "1 John", 0, {}},
    {CmdGoToBook(63), "2 John", 0, {}},
    {CmdGoToBook(64), "3 John", 0, {}},
    {CmdGoToBook(65), "Jude", 0, {}},
    {CmdGoToBook(66), "Revelation", 0, {}},
};

// Go to Book has ID 0 because it only opens GoToBookMenu; the commands belong to the book rows,
// for example 1000 + 40 = 1040 for Matthew. Back and Forward show Alt+Shift with the arrows, since
// Alt with the arrows alone steps through note sets. The accelerator table also gives them the
// keyboard's Back and Forward keys, which these texts leave out.
const MenuItem ReadMenu[] = {
    {CmdReadContext, "Con&text\tF12", 0, {}},
    {CmdVerseForNote, "Verse for &Note\tF11", 0, {}},
    Separator,
    {CmdGoToVerse, "&Go to Verse...\tAlt+G, Ctrl+L", 0, {}},
    {0, "Go to &Book", 0, GoToBookMenu},
    Separator,
    {CmdHistoryBack, "B&ack\tAlt+Shift+Left", 0, {}},
    {CmdHistoryForward, "&Forward\tAlt+Shift+Right", 0, {}},
    Separator,
    {CmdPreviousChapter, "Previous Chapte&r\tCtrl+PgUp", 0, {}},
    {CmdNextChapter, "Next &Chapter\tCtrl+PgDn", 0, {}},
    {CmdPreviousBook, "Previous Boo&k\tCtrl+Home", 0, {}},
    {CmdNextBook, "Next &Book\tCtrl+End", 0, {}},
    Separator,
    {CmdTodaysProverb, "Today's &Proverb", 0, {}},
};

// Alt with the arrows moves in two directions: Up and Down step through notes, Left and Right
// through note sets. Edit Current Note sends CmdEditNote (176), not CmdEditNoteForPassage (198),
// which the passage context menu uses for the verse it was opened on. Keep the two apart when
// changing either one.
const MenuItem NotesMenu[] = {
    {CmdGoToNote, "&Go to Note for Verse...\tAlt+N", 0, {}},
    Separator,
    {CmdPreviousNote, "Previous Not&e\tAlt+Up", 0, {}},
    {CmdNextNote, "Next &Note\tAlt+Down", 0, {}},
    {CmdPreviousNoteSet, "Previous Note Se&t\tAlt+Left", 0, {}},
    {CmdNextNoteSet, "Next Note &Set\tAlt+Right", 0, {}},
    Separator,
    {CmdNoteForVerseList, "Note for Verse in Verse &List\tF9", 0, {}},
    {CmdNoteForPassage, "Note for Verse in &Passage\tF10", 0, {}},
    Separator,
    {CmdEditNote, "E&dit Current Note\tAlt+E", 0, {}},
    Separator,
    {CmdBindNotes, "&Bind Notes to Passage Window", 0, {}},
    Separator,
    {CmdCreateNoteSet, "&Create New Note Set...", 0, {}},
    {CmdRenameNoteSet, "&Rename Current Note Set...", 0, {}},
    {CmdDeleteNoteSet, "&Delete Current Note Set...", 0, {}},
};

// The texts of the go-to items are replaced by the bookmarks' references at start-up.
const MenuItem BookmarksMenu[] = {
    {CmdGoToBookmark(1), "&1\tCtrl+1", 0, {}},
    {CmdGoToBookmark(2), "&2\tCtrl+2", 0, {}},
    {CmdGoToBookmark(3), "&3\tCtrl+3", 0, {}},
    {CmdGoToBookmark(4), "&4\tCtrl+4", 0, {}},
    {CmdGoToBookmark(5), "&5\tCtrl+5", 0, {}},
    {CmdGoToBookmark(6), "&6\tCtrl+6", 0, {}},
    {CmdGoToBookmark(7), "&7\tCtrl+7", 0, {}},
    {CmdGoToBookmark(8), "&8\tCtrl+8", 0, {}},
    {CmdGoToBookmark(9), "&9\tCtrl+9", 0, {}},
    {CmdGoToBookmark(10), "1&0\tCtrl+0", 0, {}},
    Separator,
    {CmdSetBookmark(1), "Set 1\tCtrl+Alt+1", 0, {}},
    {CmdSetBookmark(2), "Set 2\tCtrl+Alt+2", 0, {}},
    {CmdSetBookmark(3), "Set 3\tCtrl+Alt+3", 0, {}},
    {CmdSetBookmark(4), "Set 4\tCtrl+Alt+4", 0, {}},
    {CmdSetBookmark(5), "Set 5\tCtrl+Alt+5", 0, {}},
    {CmdSetBookmark(6), "Set 6\tCtrl+Alt+6", 0, {}},
    {CmdSetBookmark(7), "Set 7\tCtrl+Alt+7", 0, {}},
    {CmdSetBookmark(8), "Set 8\tCtrl+Alt+8", 0, {}},
    {CmdSetBookmark(9), "Set 9\tCtrl+Alt+9", 0, {}},
    {CmdSetBookmark(10), "Set 10\tCtrl+Alt+0", 0, {}},
};

// The month submenus with their day items are added with the devotional calendar.
const MenuItem DevotionalMenu[] = {
    {CmdThisMorning, "This &Morning", 0, {}},
    {CmdThisEvening, "This &Evening", 0, {}},
    Separator,
};

// This is a submenu of Options, so it must stand before OptionsMenu. The IDs are 135, 137 and 138,
// with a gap after the first, so a command can't be worked out from an item's position. The size
// picked for the passage is the one that CmdPassageFontChosen in the View menu returns to.
const MenuItem FontsMenu[] = {
    {CmdFontVerseList, "&Verse List...", 0, {}},
    {CmdFontPassage, "&Passage Window...", 0, {}},
    {CmdFontNotes, "&Notes Window...", 0, {}},
};

// The three italics items are alternatives, listed in the order of their mode numbers. Their IDs
// are consecutive, so an ID minus CmdItalicsItalic gives the mode: 112 - 110 = 2 for normal text.
// Renumbering one of them breaks that relation. Fonts has ID 0 because it only opens its submenu.
const MenuItem OptionsMenu[] = {
    {CmdParagraphFormat, "&Paragraph Format", 0, {}},
    Separator,
    {CmdItalicsItalic, "Italicized words in &Italic text", 0, {}},
    {CmdItalicsBrackets, "Italicized words in &Brackets", 0, {}},
    {CmdItalicsNormal, "Italicized words in &Normal text", 0, {}},
    Separator,
    {0, "&Fonts", 0, FontsMenu},
    Separator,
    {CmdKeyHighlightColor, "Key Highlight &Color...", 0, {}},
};

// In "Ctrl++" and "Ctrl+-" the last character is the key itself. The accelerator table lists plus
// both with and without Shift, so that either kind of keyboard reaches CmdPassageFontLarger.
// Strong's Numbers here is CmdViewStrongsNumbers (201), which concerns the numbers shown in the
// text; the similarly named CmdStrongsNumber (199) in the Search menu opens the word study.
const MenuItem ViewMenu[] = {
    {CmdViewVerseList, "&Verse List Window\tF2", 0, {}},
    {CmdViewPassage, "&Passage Window\tF3", 0, {}},
    {CmdViewNotes, "&Notes Window\tF4", 0, {}},
    {CmdViewToolbar, "&Toolbar", 0, {}},
    Separator,
    {CmdPassageFontLarger, "&Larger Passage Text\tCtrl++", 0, {}},
    {CmdPassageFontSmaller, "&Smaller Passage Text\tCtrl+-", 0, {}},
    {CmdPassageFontChosen, "Passage Text at Chosen Si&ze\tCtrl+N", 0, {}},
    Separator,
    {CmdViewStrongsNumbers, "Strong's N&umbers", 0, {}},
};

// Topics here is CmdHelpTopics (103), the help contents on F1. The Search menu has an item with
// the same word, CmdTopics (202), which opens the Topics window, so go by the ID and not by the
// text when looking for either.
const MenuItem HelpMenu[] = {
    {CmdHelpTopics, "&Topics\tF1", 0, {}},
    {CmdHelpRange, "Specifying a &Range of Verses", 0, {}},
    Separator,
    {CmdAbout, "&About", 0, {}},
    Separator,
    {CmdHelpPreface, "&Preface to the AV1611", 0, {}},
};

// A row's place in this array is its menu position, counted from 0: File is 0, Bookmarks 5 and
// Devotional 6. A menu inserted before Devotional would shift it, and any code that finds it by
// position would have to follow. All rows have ID 0, as they open menus and send no command.
const MenuItem MainMenu[] = {
    {0, "&File", 0, FileMenu},
    {0, "&Edit", 0, EditMenu},
    {0, "&Search", 0, SearchMenu},
    {0, "&Read", 0, ReadMenu},
    {0, "&Notes", 0, NotesMenu},
    {0, "&Bookmarks", 0, BookmarksMenu},
    {0, "&Devotional", 0, DevotionalMenu},
    {0, "&Options", 0, OptionsMenu},
    {0, "&View", 0, ViewMenu},
    {0, "&Help", 0, HelpMenu},
};

}  // namespace

// The ten top-level menus, left to right; the Devotional menu is position 6.
std::span<const plat::MenuItem> MainMenuResource() {
  // The span takes its length from the array, so a new top-level row is counted without further
  // change. It is a view and not a copy: the rows have static storage and stay valid for the whole
  // run of the program.
  return MainMenu;
}
