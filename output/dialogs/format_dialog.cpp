// The Copy/Save Format dialog: label styles and place, line breaks, paragraph
// marks and brackets for the next copy, save or print.
#include "output/dialogs/format_dialog.h"

#include "output/format_options.h"
#include "res/output_dialogs.h"
#include "views/shell_links.h"

namespace {

// The radio button of a style: Full, Partial, or None for any other value.
int StyleButton(int style, int fullButton) {
  if (style == LabelFull) return fullButton;
  if (style == LabelPartial) return fullButton + 1;
  return fullButton + 2;
}

// The style of the checked button of a group: Full, Partial, else None.
uint8_t CheckedStyle(plat::Window dialog, int fullButton) {
  if (plat::IsItemChecked(dialog, fullButton)) return LabelFull;
  if (plat::IsItemChecked(dialog, fullButton + 1)) return LabelPartial;
  return LabelNone;
}

// Opening: centred, every control showing the current options.
void OnFormatInit(plat::Window dialog) {
  CenterDialog(dialog);
  plat::CheckItem(dialog, StyleButton(FirstVerseStyle, FormatFirstFull), true);
  plat::CheckItem(dialog, StyleButton(SubsequentVerseStyle, FormatNextFull), true);
  plat::CheckItem(dialog, Location == LabelBefore ? FormatBefore : FormatAfter, true);
  plat::CheckItem(dialog, FormatLineBreaks, LineBreaks != 0);
  plat::CheckItem(dialog, FormatParagraphMarks, ParagraphMarks != 0);
  plat::CheckItem(dialog, FormatBrackets, Brackets != 0);
}

// OK: the options take the controls' values and apply from the next output on.
void OnFormatOk(plat::Window dialog) {
  FirstVerseStyle = CheckedStyle(dialog, FormatFirstFull);
  SubsequentVerseStyle = CheckedStyle(dialog, FormatNextFull);
  Location = plat::IsItemChecked(dialog, FormatBefore) ? LabelBefore : LabelAfter;
  LineBreaks = plat::IsItemChecked(dialog, FormatLineBreaks) ? 1 : 0;
  ParagraphMarks = plat::IsItemChecked(dialog, FormatParagraphMarks) ? 1 : 0;
  Brackets = plat::IsItemChecked(dialog, FormatBrackets) ? 1 : 0;
  plat::EndDialog(dialog, DialogOk);
}

}  // namespace

// The dialog procedure: OK, Cancel (nothing changes) and Help (topic
// ID_Edit_Format, the dialog stays open).
plat::Result FormatProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    OnFormatInit(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case DialogOk:
      OnFormatOk(dialog);
      return 1;
    case DialogCancel:
      plat::EndDialog(dialog, DialogCancel);
      return 1;
    case DialogHelp:
      OpenHelpTopic("ID_Edit_Format");
      return 1;
    default:
      return 0;
  }
}

void RunFormatDialog(plat::Window owner) {
  plat::RunModalDialog(FormatTemplate, owner, FormatProc);
}
