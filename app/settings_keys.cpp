// The table of the settings file's keys, section by section, in reading order.
#include "app/settings_keys.h"

#include "app/bookmarks.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane_state.h"
#include "output/format_options.h"
#include "search/search_state.h"
#include "text/verse_records.h"
#include "views/passage_window.h"
#include "views/verse_list_options.h"
#include "views/view_options.h"

namespace {

// Ties the key names of the settings file to the variables that hold their values, so that a row
// added here is both read at start-up and written at shutdown. Small builders make the rows, which
// form one array per section, and Sections gathers the arrays for ReadSettings and WriteSettings
// to walk. Both cast a row's untyped value pointer by its kind; the builders take typed pointers,
// so the compiler catches a variable that does not fit.
SettingKey Int(const char* key, int* value, int def, int min, int max) {
  return {key, KeyKind::Int, value, def, min, max};
}
// KeyValueInRange turns any non-zero number into 1 for this kind, so 5 and -1 both read as 1 and
// the bounds 0 and 1 are not consulted.
SettingKey Flag(const char* key, int* value, int def) {
  return {key, KeyKind::Flag, value, def, 0, 1};
}
// Keep max at 127 or less: KeyText writes the byte sign-extended, so 200 would go out as -56, fall
// below the minimum of 0 on the next read and become the default.
SettingKey Byte(const char* key, uint8_t* value, int def, int max) {
  return {key, KeyKind::Byte, value, def, 0, max};
}
// The default is handed back without a range check of its own, so a row may use 0 as its default
// whatever FirstVerse is.
SettingKey Verse(const char* key, int* value, int def) {
  return Int(key, value, def, FirstVerse, LastVerse);
}
// The size is that of the whole buffer, terminator included, because ReadKey passes it on as the
// limit of the read. The three zeros fill number fields that texts do not use.
SettingKey Text(const char* key, char* value, int size, const char* def) {
  return {key, KeyKind::Text, value, 0, 0, 0, def, size};
}
// The sign is dropped before the range check, so -16 reads as 16. A height of 250 becomes the
// default, not the nearest limit, whereas ChooseViewFont clamps it to 200.
SettingKey Height(const char* key, int* value, int def) {
  return {key, KeyKind::FontSize, value, def, MinFontHeight, MaxFontHeight};
}
SettingKey Weight(const char* key, int* value, int def) {
  return {key, KeyKind::FontSize, value, def, MinFontWeight, MaxFontWeight};
}

// Note is checked here only against the table's capacity; BringSettingsIntoRange later compares it
// with the sets found, so 3 with two sets becomes 0.
const SettingKey MiscKeys[] = {
    Verse("ReadVerse", &CurrentVerse, 0),
    Int("Note", &NoteSetTable.currentSet, 0, 0, MaxNoteSets - 1),
    Text("NoteSet", StoredSetName, StoredSetNameSize, ""),
    Verse("NoteVerse", &NoteSetTable.noteVerse, 0),
    Flag("BindNotes", &BindNotes, DefaultBindNotes),
};

// StartVerse and EndVerse are checked one by one, and a backwards pair is swapped only after all
// sections are read. Proximity spans the whole int range, so no number read for it is replaced.
const SettingKey SearchKeys[] = {
    Int("BooleanType", &BooleanType, DefaultBooleanType, BooleanAll, BooleanOne),
    Flag("CaseSensitive", &CaseSensitive, DefaultCaseSensitive),
    Flag("SubString", &SubString, DefaultSubString),
    Int("Proximity", &Proximity, DefaultProximity, INT32_MIN, INT32_MAX),
    Verse("StartVerse", &StartVerse, DefaultStartVerse),
    Verse("EndVerse", &EndVerse, DefaultEndVerse),
    Text("PreviousSearch0", SearchHistory[0], SearchTextSize, ""),
    Text("PreviousSearch1", SearchHistory[1], SearchTextSize, ""),
    Text("PreviousSearch2", SearchHistory[2], SearchTextSize, ""),
    Text("PreviousSearch3", SearchHistory[3], SearchTextSize, ""),
    Text("PreviousSearch4", SearchHistory[4], SearchTextSize, ""),
    Text("PreviousSearch5", SearchHistory[5], SearchTextSize, ""),
    Text("PreviousSearch6", SearchHistory[6], SearchTextSize, ""),
    Text("PreviousSearch7", SearchHistory[7], SearchTextSize, ""),
    Text("PreviousSearch8", SearchHistory[8], SearchTextSize, ""),
    Text("PreviousSearch9", SearchHistory[9], SearchTextSize, ""),
    Text("PreviousStrongs0", StrongsHistory[0], StrongsHistorySize, ""),
    Text("PreviousStrongs1", StrongsHistory[1], StrongsHistorySize, ""),
    Text("PreviousStrongs2", StrongsHistory[2], StrongsHistorySize, ""),
    Text("PreviousStrongs3", StrongsHistory[3], StrongsHistorySize, ""),
    Text("PreviousStrongs4", StrongsHistory[4], StrongsHistorySize, ""),
    Text("PreviousStrongs5", StrongsHistory[5], StrongsHistorySize, ""),
    Text("PreviousStrongs6", StrongsHistory[6], StrongsHistorySize, ""),
    Text("PreviousStrongs7", StrongsHistory[7], StrongsHistorySize, ""),
    Text("PreviousStrongs8", StrongsHistory[8], StrongsHistorySize, ""),
    Text("PreviousStrongs9", StrongsHistory[9], StrongsHistorySize, ""),
};

// The first three variables are single bytes and the rest are ints, so changing a variable's type
// means changing its builder too.
const SettingKey FormatKeys[] = {
    Byte("FirstVerseStyle", &FirstVerseStyle, DefaultFirstVerseStyle, LabelNone),
    Byte("SubsequentVerseStyle", &SubsequentVerseStyle, DefaultSubsequentVerseStyle, LabelNone),
    Byte("Location", &Location, DefaultLocation, LabelAfter),
    Flag("LineBreaks", &LineBreaks, DefaultLineBreaks),
    Flag("ParagraphMarks", &ParagraphMarks, DefaultParagraphMarks),
    Flag("Brackets", &Brackets, DefaultBrackets),
};

const SettingKey ViewKeys[] = {
    Flag("VerseListWindow", &VerseListWindow, DefaultViewFlag),
    Flag("ReadWindow", &ReadWindow, DefaultViewFlag),
    Flag("NotesWindow", &NotesWindow, DefaultViewFlag),
    Flag("ToolBar", &ToolBar, DefaultViewFlag),
};

// Key names count from 1 and the array from 0: key "10" fills Bookmarks[9].
const SettingKey BookmarkKeys[] = {
    Verse("1", &Bookmarks[0], 0),  Verse("2", &Bookmarks[1], 0), Verse("3", &Bookmarks[2], 0),
    Verse("4", &Bookmarks[3], 0),  Verse("5", &Bookmarks[4], 0), Verse("6", &Bookmarks[5], 0),
    Verse("7", &Bookmarks[6], 0),  Verse("8", &Bookmarks[7], 0), Verse("9", &Bookmarks[8], 0),
    Verse("10", &Bookmarks[9], 0),
};

// The colour row gives no default because ReadKey falls back to KeyColourOfSystem. Font faces are
// taken as read here and checked afterwards by BringSettingsIntoRange.
const SettingKey OptionKeys[] = {
    Flag("Paragraph Format", &ParagraphFormat, DefaultParagraphFormat),
    Int("Italics", &Italics, DefaultItalics, ItalicsItalic, ItalicsNormal),
    {"KeyHighlightColor", KeyKind::Colour, &KeyHighlightColor},
    Height("ReadWindowFontHeight", &ReadWindowFont.height, DefaultViewFont.height),
    Weight("ReadWindowFontWeight", &ReadWindowFont.weight, DefaultViewFont.weight),
    Text("ReadWindowFontName", ReadWindowFont.name, FontNameSize, DefaultViewFont.name),
    Int("ReadWindowFontStep", &PassageFontStep, 0, MinPassageFontStep, MaxPassageFontStep),
    Flag("StrongsNumbers", &StrongsNumbers, DefaultStrongsNumbers),
    Height("VerseListFontHeight", &VerseListFont.height, DefaultViewFont.height),
    Weight("VerseListFontWeight", &VerseListFont.weight, DefaultViewFont.weight),
    Text("VerseListFontName", VerseListFont.name, FontNameSize, DefaultViewFont.name),
    Height("NoteFontHeight", &NoteWindowFont.height, DefaultNoteFont.height),
    Weight("NoteFontWeight", &NoteWindowFont.weight, DefaultNoteFont.weight),
    Text("NoteFontName", NoteWindowFont.name, FontNameSize, DefaultNoteFont.name),
};

// MISC must stay first: WriteSettings writes the sections from index 1 on, then index 0, and adds
// the placement keys to MISC last.
const SettingSection Sections[] = {
    {"MISC", MiscKeys}, {"SEARCH", SearchKeys},      {"FORMAT", FormatKeys},
    {"VIEW", ViewKeys}, {"BOOKMARKS", BookmarkKeys}, {"OPTIONS", OptionKeys},
};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run and callers need not copy
// it.
std::span<const SettingSection> SettingSections() {
  return Sections;
}
