// Print Range: a range field, "Include notes:" and the note sets; OK prints.
#include "output/dialogs/print_dialog.h"

#include <string>

#include "output/dialogs/print_output.h"
#include "output/dialogs/range_dialog.h"
#include "res/output_dialogs.h"

namespace {

constexpr int PrintRangeChars = 98;

struct PrintRequest {
  int first, last, set;
};

void PrintRequested(void* context) {
  const PrintRequest* r = static_cast<const PrintRequest*>(context);
  PrintVerseRange(r->first, r->last, r->set);
}

// OK: an empty field closes; a range that parses is printed, with the chosen set
// current while it prints; anything else is told and the dialog stays. The dialog
// is put away before the job starts, so that it does not hold the input that the
// abort box needs.
void OnPrintOk(plat::Window dialog) {
  PrintRequest request = {-1, -1, ChosenNoteSet(dialog)};
  std::string text;
  RangeEntry entry = ReadRangeField(dialog, PrintRangeChars, &request.first, &request.last, &text);
  if (entry == RangeEntry::Unrecognized) return;
  plat::EndDialog(dialog, DialogOk);
  if (entry == RangeEntry::Parsed) RunWithNoteSet(request.set, PrintRequested, &request);
}

constexpr RangeDialogKind PrintRangeKind = {InitNotesRangeDialog, OnPrintOk, "ID_File_PrintRange"};

}  // namespace

// OK, Cancel, Format... and Help (topic ID_File_PrintRange).
plat::Result PrintRangeProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  return RangeDialogMessage(PrintRangeKind, dialog, m, first);
}
