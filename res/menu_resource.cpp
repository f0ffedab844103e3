// The main menu resource "Menu": every top-level menu with its items, IDs and texts.
#include "res/resources.h"

namespace {

using plat::MenuItem;
using plat::MenuNewColumn;
using plat::MenuSeparator;

constexpr MenuItem Separator{0, "", MenuSeparator, {}};

const MenuItem FileMenu[] = {
    {133, "&Save Range...", 0, {}},
    {134, "Save Verse &List...", 0, {}},
    Separator,
    {184, "Page Se&tup...", 0, {}},
    {185, "&Print Range...", 0, {}},
    {186, "Pr&int Verse List...", 0, {}},
    Separator,
    {102, "E&xit\tAlt+F4", 0, {}},
};

const MenuItem EditMenu[] = {
    {161, "Cu&t\tCtrl+X", 0, {}},
    {162, "&Copy\tCtrl+C", 0, {}},
    {163, "&Paste\tCtrl+V", 0, {}},
    Separator,
    {129, "Copy &Verse...\tF5", 0, {}},
    {130, "Copy &Range...\tF6", 0, {}},
    {131, "Copy Verse &List\tF7", 0, {}},
    {132, "Copy Verse Re&ferences\tF8", 0, {}},
    Separator,
    {159, "For&mat...", 0, {}},
};

const MenuItem SearchMenu[] = {
    {105, "&Word(s)...\tAlt+W", 0, {}},      {106, "&Phrase...\tAlt+P", 0, {}},
    {123, "Word &List...\tAlt+L", 0, {}},    Separator,
    {165, "Set &Range...", 0, {}},           Separator,
    {177, "Search &Notes...\tAlt+T", 0, {}},
};

// Four columns, starting at Genesis, Ecclesiastes, Matthew and James.
const MenuItem GoToBookMenu[] = {
    {1001, "Genesis", 0, {}},
    {1002, "Exodus", 0, {}},
    {1003, "Leviticus", 0, {}},
    {1004, "Numbers", 0, {}},
    {1005, "Deuteronomy", 0, {}},
    {1006, "Joshua", 0, {}},
    {1007, "Judges", 0, {}},
    {1008, "Ruth", 0, {}},
    {1009, "1 Samuel", 0, {}},
    {1010, "2 Samuel", 0, {}},
    {1011, "1 Kings", 0, {}},
    {1012, "2 Kings", 0, {}},
    {1013, "1 Chronicles", 0, {}},
    {1014, "2 Chronicles", 0, {}},
    {1015, "Ezra", 0, {}},
    {1016, "Nehemiah", 0, {}},
    {1017, "Esther", 0, {}},
    {1018, "Job", 0, {}},
    {1019, "Psalms", 0, {}},
    {1020, "Proverbs", 0, {}},
    {1021, "Ecclesiastes", MenuNewColumn, {}},
    {1022, "Song of Solomon", 0, {}},
    {1023, "Isaiah", 0, {}},
    {1024, "Jeremiah", 0, {}},
    {1025, "Lamentations", 0, {}},
    {1026, "Ezekiel", 0, {}},
    {1027, "Daniel", 0, {}},
    {1028, "Hosea", 0, {}},
    {1029, "Joel", 0, {}},
    {1030, "Amos", 0, {}},
    {1031, "Obadiah", 0, {}},
    {1032, "Jonah", 0, {}},
    {1033, "Micah", 0, {}},
    {1034, "Nahum", 0, {}},
    {1035, "Habakkuk", 0, {}},
    {1036, "Zephaniah", 0, {}},
    {1037, "Haggai", 0, {}},
    {1038, "Zechariah", 0, {}},
    {1039, "Malachi", 0, {}},
    {1040, "Matthew", MenuNewColumn, {}},
    {1041, "Mark", 0, {}},
    {1042, "Luke", 0, {}},
    {1043, "John", 0, {}},
    {1044, "Acts", 0, {}},
    {1045, "Romans", 0, {}},
    {1046, "1 Corinthians", 0, {}},
    {1047, "2 Corinthians", 0, {}},
    {1048, "Galatians", 0, {}},
    {1049, "Ephesians", 0, {}},
    {1050, "Philippians", 0, {}},
    {1051, "Colossians", 0, {}},
    {1052, "1 Thessalonians", 0, {}},
    {1053, "2 Thessalonians", 0, {}},
    {1054, "1 Timothy", 0, {}},
    {1055, "2 Timothy", 0, {}},
    {1056, "Titus", 0, {}},
    {1057, "Philemon", 0, {}},
    {1058, "Hebrews", 0, {}},
    {1059, "James", MenuNewColumn, {}},
    {1060, "1 Peter", 0, {}},
    {1061, "2 Peter", 0, {}},
    {1062, "1 John", 0, {}},
    {1063, "2 John", 0, {}},
    {1064, "3 John", 0, {}},
    {1065, "Jude", 0, {}},
    {1066, "Revelation", 0, {}},
};

const MenuItem ReadMenu[] = {
    {108, "Con&text\tF12", 0, {}},
    {181, "Verse for &Note\tF11", 0, {}},
    Separator,
    {116, "&Go to Verse...\tAlt+G", 0, {}},
    {0, "Go to &Book", 0, GoToBookMenu},
    Separator,
    {119, "Previous Chapte&r\tCtrl+PgUp", 0, {}},
    {120, "Next &Chapter\tCtrl+PgDn", 0, {}},
    {121, "Previous Boo&k\tCtrl+Home", 0, {}},
    {122, "Next &Book\tCtrl+End", 0, {}},
    Separator,
    {182, "Today's &Proverb", 0, {}},
};

const MenuItem NotesMenu[] = {
    {169, "&Go to Note for Verse...\tAlt+N", 0, {}},
    Separator,
    {170, "Previous Not&e\tAlt+Up", 0, {}},
    {171, "Next &Note\tAlt+Down", 0, {}},
    {172, "Previous Note Se&t\tAlt+Left", 0, {}},
    {173, "Next Note &Set\tAlt+Right", 0, {}},
    Separator,
    {175, "Note for Verse in Verse &List\tF9", 0, {}},
    {174, "Note for Verse in &Passage\tF10", 0, {}},
    Separator,
    {176, "E&dit Current Note\tAlt+E", 0, {}},
    Separator,
    {183, "&Bind Notes to Passage Window", 0, {}},
    Separator,
    {178, "&Create New Note Set...", 0, {}},
    {180, "&Rename Current Note Set...", 0, {}},
    {179, "&Delete Current Note Set...", 0, {}},
};

// The texts of 139-148 are replaced by the bookmarks' references at start-up.
const MenuItem BookmarksMenu[] = {
    {139, "&1\tCtrl+1", 0, {}},
    {140, "&2\tCtrl+2", 0, {}},
    {141, "&3\tCtrl+3", 0, {}},
    {142, "&4\tCtrl+4", 0, {}},
    {143, "&5\tCtrl+5", 0, {}},
    {144, "&6\tCtrl+6", 0, {}},
    {145, "&7\tCtrl+7", 0, {}},
    {146, "&8\tCtrl+8", 0, {}},
    {147, "&9\tCtrl+9", 0, {}},
    {148, "1&0\tCtrl+0", 0, {}},
    Separator,
    {149, "Set 1\tCtrl+Alt+1", 0, {}},
    {150, "Set 2\tCtrl+Alt+2", 0, {}},
    {151, "Set 3\tCtrl+Alt+3", 0, {}},
    {152, "Set 4\tCtrl+Alt+4", 0, {}},
    {153, "Set 5\tCtrl+Alt+5", 0, {}},
    {154, "Set 6\tCtrl+Alt+6", 0, {}},
    {155, "Set 7\tCtrl+Alt+7", 0, {}},
    {156, "Set 8\tCtrl+Alt+8", 0, {}},
    {157, "Set 9\tCtrl+Alt+9", 0, {}},
    {158, "Set 10\tCtrl+Alt+0", 0, {}},
};

// The month submenus with their day items are added with the devotional calendar.
const MenuItem DevotionalMenu[] = {
    {191, "This &Morning", 0, {}},
    {192, "This &Evening", 0, {}},
    Separator,
};

const MenuItem FontsMenu[] = {
    {135, "&Verse List...", 0, {}},
    {137, "&Passage Window...", 0, {}},
    {138, "&Notes Window...", 0, {}},
};

const MenuItem OptionsMenu[] = {
    {109, "&Paragraph Format", 0, {}},
    Separator,
    {110, "Italicized words in &Italic text", 0, {}},
    {111, "Italicized words in &Brackets", 0, {}},
    {112, "Italicized words in &Normal text", 0, {}},
    Separator,
    {0, "&Fonts", 0, FontsMenu},
    Separator,
    {160, "Key Highlight &Color...", 0, {}},
};

const MenuItem ViewMenu[] = {
    {125, "&Verse List Window\tF2", 0, {}},
    {126, "&Passage Window\tF3", 0, {}},
    {127, "&Notes Window\tF4", 0, {}},
    {128, "&Toolbar", 0, {}},
};

const MenuItem HelpMenu[] = {
    {103, "&Topics\tF1", 0, {}},
    {166, "Specifying a &Range of Verses", 0, {}},
    Separator,
    {101, "&About", 0, {}},
    Separator,
    {167, "&Preface to the AV1611", 0, {}},
};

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
  return MainMenu;
}
