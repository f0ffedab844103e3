// The dialog templates of copying, saving and printing.
#include "res/output_dialogs.h"

namespace {

using plat::ControlKind;
using plat::DialogItem;

// For labels and group boxes, which are seen but take no focus by the Tab key.
constexpr unsigned Shown = plat::StyleChild | plat::StyleVisible;
// For the controls the user can reach with the Tab key.
constexpr unsigned Tab = Shown | plat::ControlTabStop;
// Marks the first control of a group, which runs up to the next control with this bit. Radio
// buttons exclude one another within their group, so each set needs exactly one such start.
constexpr unsigned TabGroup = Tab | plat::ControlGroupStart;
// One frame for all six dialogs, the abort box included.
constexpr unsigned Dialog = plat::DialogCaption | plat::DialogSystemMenu | plat::DialogModalFrame;

// Columns after the text are x, y, width and height, then the style. The three radio sets start at
// IDs 10, 13 and 16. The line break check box also starts a group, which ends the Before/After
// set; without it the check boxes would be counted into that set. The group box spans y 4 to 132
// and so encloses all the radio rows, while the check boxes begin below it at 138. \xB6 is a
// single byte for the paragraph sign, and the bracket after it ends the escape.
const DialogItem FormatItems[] = {
    {ControlKind::GroupBox, FormatLabelsGroup, "Verse Labels", 6, 4, 232, 128, Shown, nullptr},
    {ControlKind::Label, -1, "First Verse Style:", 14, 16, 120, 8, Shown, nullptr},
    {ControlKind::RadioButton, FormatFirstFull, "Full (Eph 6:17 And take the helmet...)", 22, 27,
     208, 10, TabGroup, nullptr},
    {ControlKind::RadioButton, FormatFirstPartial, "Partial (6:17 And take the helmet...)", 22, 38,
     208, 10, Tab, nullptr},
    {ControlKind::RadioButton, FormatFirstNone, "None (And take the helmet...)", 22, 49, 208, 10,
     Tab, nullptr},
    {ControlKind::Label, -1, "Subsequent Verses Style:", 14, 63, 120, 8, Shown, nullptr},
    {ControlKind::RadioButton, FormatNextFull, "Full (Eph 6:17 And take the helmet...)", 22, 74,
     208, 10, TabGroup, nullptr},
    {ControlKind::RadioButton, FormatNextPartial, "Partial (17 And take the helmet...)", 22, 85,
     208, 10, Tab, nullptr},
    {ControlKind::RadioButton, FormatNextNone, "None (And take the helmet...)", 22, 96, 208, 10,
     Tab, nullptr},
    {ControlKind::Label, -1, "Label Location:", 14, 114, 64, 8, Shown, nullptr},
    {ControlKind::RadioButton, FormatBefore, "Before Verse", 80, 113, 70, 10, TabGroup, nullptr},
    {ControlKind::RadioButton, FormatAfter, "After Verse", 154, 113, 70, 10, Tab, nullptr},
    {ControlKind::CheckBox, FormatLineBreaks, "Linebreaks between verses", 10, 138, 220, 10,
     TabGroup, nullptr},
    {ControlKind::CheckBox, FormatParagraphMarks, "Include paragraph marks (\xB6)", 10, 150, 220,
     10, Tab, nullptr},
    {ControlKind::CheckBox, FormatBrackets, "Include brackets ([])", 10, 162, 220, 10, Tab,
     nullptr},
    {ControlKind::DefaultButton, DialogOk, "OK", 38, 180, 50, 14, TabGroup, nullptr},
    {ControlKind::PushButton, DialogCancel, "Cancel", 96, 180, 50, 14, Tab, nullptr},
    {ControlKind::PushButton, DialogHelp, "&Help", 154, 180, 50, 14, Tab, nullptr},
};

// The label comes directly before its field, so that its letter R leads there. RangeFormatButton
// has the same number, 10, as FormatFirstFull; IDs need only be unique within one dialog.
const DialogItem CopyVerseItems[] = {
    {ControlKind::Label, -1, "&Reference:", 6, 9, 40, 8, Shown, nullptr},
    {ControlKind::Edit, RangeField, "", 48, 7, 150, 12, Tab, nullptr},
    {ControlKind::PushButton, RangeFormatButton, "&Format...", 6, 28, 44, 14, Tab, nullptr},
    {ControlKind::DefaultButton, DialogOk, "OK", 56, 28, 44, 14, Tab, nullptr},
    {ControlKind::PushButton, DialogCancel, "Cancel", 106, 28, 44, 14, Tab, nullptr},
    {ControlKind::PushButton, DialogHelp, "&Help", 156, 28, 44, 14, Tab, nullptr},
};

// Same layout and IDs as Copy Verse, with only the label changed, so both fields can be read by
// the same ID.
const DialogItem CopyRangeItems[] = {
    {ControlKind::Label, -1, "&Range:", 6, 9, 40, 8, Shown, nullptr},
    {ControlKind::Edit, RangeField, "", 48, 7, 150, 12, Tab, nullptr},
    {ControlKind::PushButton, RangeFormatButton, "&Format...", 6, 28, 44, 14, Tab, nullptr},
    {ControlKind::DefaultButton, DialogOk, "OK", 56, 28, 44, 14, Tab, nullptr},
    {ControlKind::PushButton, DialogCancel, "Cancel", 106, 28, 44, 14, Tab, nullptr},
    {ControlKind::PushButton, DialogHelp, "&Help", 156, 28, 44, 14, Tab, nullptr},
};

// The range with "Include notes:" and the list of note sets before the buttons.
const DialogItem NotesRangeItems[] = {
    {ControlKind::Label, -1, "&Range:", 6, 9, 40, 8, Shown, nullptr},
    {ControlKind::Edit, RangeField, "", 48, 7, 150, 12, Tab, nullptr},
    {ControlKind::CheckBox, RangeIncludeNotes, "&Include notes:", 6, 27, 64, 10, Tab, nullptr},
    {ControlKind::ComboDropList, RangeNoteSets, "", 72, 25, 126, 80, Tab, nullptr},
    {ControlKind::PushButton, RangeFormatButton, "&Format...", 6, 46, 44, 14, Tab, nullptr},
    {ControlKind::DefaultButton, DialogOk, "OK", 56, 46, 44, 14, Tab, nullptr},
    {ControlKind::PushButton, DialogCancel, "Cancel", 106, 46, 44, 14, Tab, nullptr},
    {ControlKind::PushButton, DialogHelp, "&Help", 156, 46, 44, 14, Tab, nullptr},
};

// The button is centred: 28 units are left on each side of its 44 in a width of 100. It has its
// own ID, 110, and not the usual DialogCancel.
const DialogItem AbortItems[] = {
    {ControlKind::DefaultButton, AbortCancel, "Cancel", 28, 10, 44, 14, Tab, nullptr},
};

}  // namespace

// Fields are resource name, title, width, height, font size, font, style and controls. Dialog
// units scale with the font, so another font or size would resize the whole layout. The header's
// extern declarations give these constants external linkage; without that include they would be
// private to this file.
const plat::DialogTemplate FormatTemplate{"Format", "Copy/Save Format", 244,    200,
                                          10,       "MS Serif",         Dialog, FormatItems};
// The four buttons end at 156 + 44 = 200, which leaves the same margin of 6 as on the left.
const plat::DialogTemplate CopyVerseTemplate{"CopyVerse", "Copy Verse", 206,    48,
                                             10,          "MS Serif",   Dialog, CopyVerseItems};
// Kept at the size of Copy Verse, because its controls have the same positions.
const plat::DialogTemplate CopyRangeTemplate{"CopyRange", "Copy Range", 206,    48,
                                             10,          "MS Serif",   Dialog, CopyRangeItems};
// The row for notes pushes the buttons down from 28 to 46, so the height grows by the same 18,
// from 48 to 66.
const plat::DialogTemplate SaveRangeTemplate{"SaveRange", "Save Range", 206,    66,
                                             10,          "MS Serif",   Dialog, NotesRangeItems};
// Shares its controls with Save Range, so an edit to that table changes both dialogs; only name
// and title tell them apart.
const plat::DialogTemplate PrintRangeTemplate{"PrintRange", "Print Range", 206,    66,
                                              10,           "MS Serif",    Dialog, NotesRangeItems};
// The resource name is "AbortDlg", unlike the constant's own name.
const plat::DialogTemplate AbortTemplate{"AbortDlg", "Printing...", 100,    34,
                                         10,         "MS Serif",    Dialog, AbortItems};
