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

SettingKey Int(const char* key, int* value, int def, int min, int max) {
  return {key, KeyKind::Int, value, def, min, max};
}
SettingKey Flag(const char* key, int* value, int def) {
  return {key, KeyKind::Flag, value, def, 0, 1};
}
SettingKey Byte(const char* key, uint8_t* value, int def, int max) {
  return {key, KeyKind::Byte, value, def, 0, max};
}
SettingKey Verse(const char* key, int* value, int def) {
  return Int(key, value, def, FirstVerse, LastVerse);
}
SettingKey Text(const char* key, char* value, int size, const char* def) {
  return {key, KeyKind::Text, value, 0, 0, 0, def, size};
}
SettingKey Height(const char* key, int* value, int def) {
  return {key, KeyKind::FontSize, value, def, MinFontHeight, MaxFontHeight};
}
SettingKey Weight(const char* key, int* value) {
  return {key, KeyKind::FontSize, value, 400, MinFontWeight, MaxFontWeight};
}

const SettingKey MiscKeys[] = {
    Verse("ReadVerse", &CurrentVerse, 0),
    Int("Note", &NoteSetTable.currentSet, 0, 0, MaxNoteSets - 1),
    Verse("NoteVerse", &NoteSetTable.noteVerse, 0),
    Flag("BindNotes", &BindNotes, 1),
};

const SettingKey SearchKeys[] = {
    Int("BooleanType", &BooleanType, BooleanAll, BooleanAll, BooleanOne),
    Flag("CaseSensitive", &CaseSensitive, 0),
    Flag("SubString", &SubString, 0),
    Int("Proximity", &Proximity, 0, INT32_MIN, INT32_MAX),
    Verse("StartVerse", &StartVerse, FirstVerse),
    Verse("EndVerse", &EndVerse, LastVerse),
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
};

const SettingKey FormatKeys[] = {
    Byte("FirstVerseStyle", &FirstVerseStyle, LabelFull, LabelNone),
    Byte("SubsequentVerseStyle", &SubsequentVerseStyle, LabelPartial, LabelNone),
    Byte("Location", &Location, LabelBefore, LabelAfter),
    Flag("LineBreaks", &LineBreaks, 1),
    Flag("ParagraphMarks", &ParagraphMarks, 1),
    Flag("Brackets", &Brackets, 0),
};

const SettingKey ViewKeys[] = {
    Flag("VerseListWindow", &VerseListWindow, 1),
    Flag("ReadWindow", &ReadWindow, 1),
    Flag("NotesWindow", &NotesWindow, 1),
    Flag("ToolBar", &ToolBar, 1),
};

const SettingKey BookmarkKeys[] = {
    Verse("1", &Bookmarks[0], 0),  Verse("2", &Bookmarks[1], 0), Verse("3", &Bookmarks[2], 0),
    Verse("4", &Bookmarks[3], 0),  Verse("5", &Bookmarks[4], 0), Verse("6", &Bookmarks[5], 0),
    Verse("7", &Bookmarks[6], 0),  Verse("8", &Bookmarks[7], 0), Verse("9", &Bookmarks[8], 0),
    Verse("10", &Bookmarks[9], 0),
};

const SettingKey OptionKeys[] = {
    Flag("Paragraph Format", &ParagraphFormat, 0),
    Int("Italics", &Italics, ItalicsItalic, ItalicsItalic, ItalicsNormal),
    {"KeyHighlightColor", KeyKind::Colour, &KeyHighlightColor},
    Height("ReadWindowFontHeight", &ReadWindowFont.height, 16),
    Weight("ReadWindowFontWeight", &ReadWindowFont.weight),
    Text("ReadWindowFontName", ReadWindowFont.name, FontNameSize, DefaultViewFace),
    Height("VerseListFontHeight", &VerseListFont.height, 16),
    Weight("VerseListFontWeight", &VerseListFont.weight),
    Text("VerseListFontName", VerseListFont.name, FontNameSize, DefaultViewFace),
    Height("NoteFontHeight", &NoteWindowFont.height, 12),
    Weight("NoteFontWeight", &NoteWindowFont.weight),
    Text("NoteFontName", NoteWindowFont.name, FontNameSize, DefaultNoteFace),
};

const SettingSection Sections[] = {
    {"MISC", MiscKeys}, {"SEARCH", SearchKeys},      {"FORMAT", FormatKeys},
    {"VIEW", ViewKeys}, {"BOOKMARKS", BookmarkKeys}, {"OPTIONS", OptionKeys},
};

}  // namespace

std::span<const SettingSection> SettingSections() {
  return Sections;
}
