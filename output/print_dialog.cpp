// Print Range: a range field, "Include notes:" and the note sets; OK prints.
#include "output/print_dialog.h"

#include <string>

#include "notes/note_sets.h"
#include "output/format_dialog.h"
#include "output/output_links.h"
#include "output/print_output.h"
#include "output/range_dialog.h"
#include "res/output_dialogs.h"

namespace {

constexpr int PrintRangeChars = 98;

// OK: an empty field closes; a range that parses is printed; anything else is
// told and the dialog stays. The dialog is put away before the job starts, so
// that it does not hold the input that the abort box needs. The chosen set is the
// current one while it prints; the note view is shown again afterwards, because
// printing reused the note buffer.
void OnPrintOk(plat::Window dialog) {
  int set = ChosenNoteSet(dialog);
  int first = -1;
  int last = -1;
  std::string text;
  RangeEntry entry = ReadRangeField(dialog, PrintRangeChars, &first, &last, &text);
  if (entry == RangeEntry::Unrecognized) return;
  plat::EndDialog(dialog, DialogOk);
  if (entry == RangeEntry::Empty) return;
  BeginBusy();
  int current = NoteSetTable.currentSet;
  NoteSetTable.currentSet = set;
  PrintVerseRange(first, last, set);
  NoteSetTable.currentSet = current;
  if (OutputLinks.showNote) OutputLinks.showNote(NoteSetTable.noteVerse);
  EndBusy();
}

}  // namespace

// OK, Cancel, Format... and Help (topic ID_File_PrintRange).
plat::Result PrintRangeProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    InitNotesRangeDialog(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case DialogOk:
      OnPrintOk(dialog);
      return 1;
    case DialogCancel:
      plat::EndDialog(dialog, DialogCancel);
      return 1;
    case RangeFormatButton:
      RunFormatDialog(dialog);
      return 1;
    case DialogHelp:
      OutputHelp("ID_File_PrintRange");
      return 1;
    default:
      return 0;
  }
}
