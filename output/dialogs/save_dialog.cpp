// Save Range: a range field, "Include notes:" and the note sets; OK asks for a file
// name and writes the range there.
#include "output/dialogs/save_dialog.h"

#include "output/dialogs/file_save.h"
#include "output/dialogs/range_dialog.h"
#include "platform/common_dialogs.h"
#include "res/output_dialogs.h"
#include "text/reference.h"

bool AskSaveFileName(std::string* name, plat::Window owner) {
  static const plat::FileFilter Filters[] = {{"Text Files (*.TXT)", "*.txt"},
                                             {"All Files (*.*)", "*.*"}};
  return plat::AskSaveFile(owner, Filters, *name, SaveNameSize);
}

namespace {

struct SaveRequest {
  int first, last, set;
  std::string name;
};

void SaveRequested(void* context) {
  const SaveRequest* r = static_cast<const SaveRequest*>(context);
  WriteRangeToFile(r->first, r->last, r->name.c_str(), r->set);
}

// OK: an empty field closes; a range that does not parse is told and the dialog
// stays; otherwise the file name is asked for, starting from the range as the
// parser left it, the range is written there with the chosen set current, and the
// dialog closes whether or not a name was chosen.
void OnSaveOk(plat::Window dialog) {
  SaveRequest request = {-1, -1, ChosenNoteSet(dialog), ""};
  RangeEntry entry =
      ReadRangeField(dialog, MaxReferenceLength, &request.first, &request.last, &request.name);
  if (entry == RangeEntry::Unrecognized) return;
  if (entry == RangeEntry::Parsed && AskSaveFileName(&request.name, dialog)) {
    RunWithNoteSet(request.set, SaveRequested, &request);
  }
  plat::EndDialog(dialog, DialogOk);
}

constexpr RangeDialogKind SaveRangeKind = {InitNotesRangeDialog, OnSaveOk, "ID_File_SaveRange"};

}  // namespace

// OK, Cancel, Format... and Help (topic ID_File_SaveRange).
plat::Result SaveRangeProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  return RangeDialogMessage(SaveRangeKind, dialog, m, first);
}
