// The dialog templates of the searches: positions in dialog units.
#include "res/search_dialogs.h"

namespace {

using plat::ControlKind;
using plat::DialogItem;

// Labels use this style alone: they are visible but the Tab key passes over them. The other styles
// in this file build on it.
constexpr unsigned Shown = plat::StyleChild | plat::StyleVisible;
constexpr unsigned Tab = Shown | plat::ControlTabStop;
// Marks where a set of radio buttons begins. Only "all" carries it; "at least one" and "only one"
// use plain Tab and so continue its group, in which one choice excludes the others. Giving them
// this style too would split the set into separate groups.
constexpr unsigned FirstRadio = Tab | plat::ControlGroupStart;

// The controls that Word Search and Word List Search share below the text field,
// moved down by `top` dialog units.
#define WORD_OPTIONS(top)                                                                            \
  {ControlKind::Label, -1, "Find verses with", 6, (top) + 2, 56, 8, Shown, nullptr},                 \
      {ControlKind::RadioButton, SearchModeAll, "all", 64, (top), 60, 10, FirstRadio, nullptr},      \
      {ControlKind::RadioButton,                                                                     \
       SearchModeAny,                                                                                \
       "at least one",                                                                               \
       64,                                                                                           \
       (top) + 11,                                                                                   \
       60,                                                                                           \
       10,                                                                                           \
       Tab,                                                                                          \
       nullptr},                                                                                     \
      {ControlKind::RadioButton, SearchModeOne, "only one", 64, (top) + 22, 60, 10, Tab, nullptr},   \
      {ControlKind::Label, -1, "of these words", 126, (top) + 13, 56, 8, Shown, nullptr},            \
      {ControlKind::CheckBox, SearchCaseBox, "Case sensitive", 6, (top) + 38, 70, 10, Tab, nullptr}, \
  {                                                                                                  \
    ControlKind::CheckBox, SearchSubstringBox, "Substring matches", 84, (top) + 38, 84, 10, Tab,     \
        nullptr                                                                                      \
  }

// Expands to four rows without a comma after the last, so the array using it supplies one. The
// buttons are 44 wide and start 48 apart, at 6, 54, 102 and 150, which leaves gaps of 4 and a
// right edge at 194. OK and Cancel have the plain IDs 1 and 2.
#define SEARCH_BUTTONS(top)                                                                        \
  {ControlKind::DefaultButton, 1, "OK", 6, (top), 44, 14, Tab, nullptr},                           \
      {ControlKind::PushButton, 2, "Cancel", 54, (top), 44, 14, Tab, nullptr},                     \
      {ControlKind::PushButton, SearchRangeButton, "&Range...", 102, (top), 44, 14, Tab, nullptr}, \
  {                                                                                                \
    ControlKind::PushButton, DialogHelpButton, "&Help", 150, (top), 44, 14, Tab, nullptr           \
  }

// With 24 as the top, the radio buttons fall at 24, 35 and 46 and the check boxes at 62, ending at
// 72, clear of the buttons at 80. The combo's height of 80 would overlap all of these; as is usual
// in dialog templates, it counts the opened list and not just the closed field.
const DialogItem WordSearchItems[] = {
    {ControlKind::Label, -1, "&Word(s):", 6, 8, 36, 8, Shown, nullptr},
    {ControlKind::ComboDropDown, SearchTextCombo, "", 44, 6, 150, 80, Tab, nullptr},
    WORD_OPTIONS(24),
    SEARCH_BUTTONS(80),
};

// The combo is 110 wide instead of 150 to make room for Add, which ends at 194 like the button
// row. The word list is a simple combo, whose list stays open, so it needs a column of its own
// from 200 to 290. It ends at 6 + 88 = 94, level with the bottom of the buttons.
const DialogItem WordListSearchItems[] = {
    {ControlKind::Label, -1, "&Word(s):", 6, 8, 36, 8, Shown, nullptr},
    {ControlKind::ComboDropDown, SearchTextCombo, "", 44, 6, 110, 80, Tab, nullptr},
    {ControlKind::PushButton, SearchAddButton, "<< &Add", 158, 6, 36, 14, Tab, nullptr},
    {ControlKind::ComboSimple, SearchWordList, "", 200, 6, 90, 88, Tab, nullptr},
    WORD_OPTIONS(24),
    SEARCH_BUTTONS(80),
};

// A phrase has no all, any or one choice and no substring box, so WORD_OPTIONS is not used. The
// case box is written out here, under the field at 44, but keeps the ID SearchCaseBox that it has
// in the word searches.
const DialogItem PhraseSearchItems[] = {
    {ControlKind::Label, -1, "&Phrase:", 6, 8, 36, 8, Shown, nullptr},
    {ControlKind::ComboDropDown, SearchTextCombo, "", 44, 6, 150, 80, Tab, nullptr},
    {ControlKind::CheckBox, SearchCaseBox, "Case sensitive", 44, 24, 70, 10, Tab, nullptr},
    SEARCH_BUTTONS(42),
};

// The label before the combo names it; the second label is a hint on the form of the input and
// stands after the combo so as not to come between the two. The letter is part of the number, as G
// and H count Greek and Hebrew words separately.
const DialogItem StrongsSearchItems[] = {
    {ControlKind::Label, -1, "&Number:", 6, 8, 36, 8, Shown, nullptr},
    {ControlKind::ComboDropDown, StrongsNumberCombo, "", 44, 6, 150, 80, Tab, nullptr},
    {ControlKind::Label, -1, "G or H and its digits, as G26 or H7225", 44, 24, 150, 8, Shown,
     nullptr},
    SEARCH_BUTTONS(42),
};

// The buttons are written out because SEARCH_BUTTONS would add a Range button, and this dialog is
// itself where the range is set. Two rows of three share the columns 36, 88 and 140; the last one
// ends at 140 + 48 = 188, the right edge of the field.
const DialogItem SetRangeItems[] = {
    {ControlKind::Label, -1, "&Range:", 6, 9, 28, 8, Shown, nullptr},
    {ControlKind::Edit, RangeField, "", 36, 7, 152, 12, Tab, nullptr},
    {ControlKind::PushButton, RangeOldTestament, "&O. T.", 36, 24, 48, 14, Tab, nullptr},
    {ControlKind::PushButton, RangeNewTestament, "&N. T.", 88, 24, 48, 14, Tab, nullptr},
    {ControlKind::PushButton, RangeEntire, "&Entire", 140, 24, 48, 14, Tab, nullptr},
    {ControlKind::DefaultButton, 1, "OK", 36, 44, 48, 14, Tab, nullptr},
    {ControlKind::PushButton, 2, "Cancel", 88, 44, 48, 14, Tab, nullptr},
    {ControlKind::PushButton, DialogHelpButton, "&Help", 140, 44, 48, 14, Tab, nullptr},
};

#undef WORD_OPTIONS
#undef SEARCH_BUTTONS

// All five templates below share this look, so a change here alters every search dialog at once.
constexpr unsigned DialogStyle =
    plat::DialogCaption | plat::DialogSystemMenu | plat::DialogModalFrame;

}  // namespace

// The size follows from the controls: the buttons end at 194 across and 80 + 14 = 94 down, and a
// margin of 6 gives 200 by 100. Move a control past those edges and the size must grow with it.
const plat::DialogTemplate WordSearchTemplate{
    "WordSearch", "Word Search", 200, 100, 10, "MS Serif", DialogStyle, WordSearchItems};

// Its title is the same as that of the plain word search, so only the name "WordListSearch" tells
// the two templates apart. The width is the list's right edge at 290 plus the margin of 6.
const plat::DialogTemplate WordListSearchTemplate{
    "WordListSearch", "Word Search", 296, 100, 10, "MS Serif", DialogStyle, WordListSearchItems};

// The button row starts at 42 here, so the height is 42 + 14 + 6 = 62.
const plat::DialogTemplate PhraseSearchTemplate{
    "PhraseSearch", "Phrase Search", 200, 62, 10, "MS Serif", DialogStyle, PhraseSearchItems};

// Same size as the phrase search, because one row of the same depth lies between the field and the
// buttons.
const plat::DialogTemplate StrongsSearchTemplate{
    "StrongsSearch", "Strong's Search", 200, 62, 10, "MS Serif", DialogStyle, StrongsSearchItems};

// The controls end at 188 across and 44 + 14 = 58 down; the margin of 6 makes 194 by 64.
const plat::DialogTemplate SetRangeTemplate{"SetRange", "Set Search Range", 194,          64, 10,
                                            "MS Serif", DialogStyle,        SetRangeItems};
