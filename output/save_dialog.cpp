// Save Range: a range field, "Include notes:" and the note sets; OK asks for a file
// name and writes the range there.
#include "output/save_dialog.h"

#include "notes/note_sets.h"
#include "output/file_save.h"
#include "output/format_dialog.h"
#include "output/output_links.h"
#include "output/range_dialog.h"
#include "platform/common_dialogs.h"
#include "res/output_dialogs.h"
#include "text/reference.h"

bool AskSaveFileName(std::string* name, plat::Window owner) {
  static const plat::FileFilter Filters[] = {{"Text Files (*.TXT)", "*.txt"},
                                             {"All Files (*.*)", "*.*"}};
  return plat::AskSaveFile(owner, Filters, *name, SaveNameSize);
}

namespace {

// OK: an empty field closes; a range that does not parse is told and the dialog
// stays; otherwise the file name is asked for, starting from the range as the
// parser left it, and the dialog closes whether or not a name was chosen. The
// chosen set is the current one while the range is written, and the note view is
// shown again afterwards, because reading the notes reused the note buffer.
void OnSaveOk(plat::Window dialog) {
  int set = ChosenNoteSet(dialog);
  int first = -1;
  int last = -1;
  std::string name;
  RangeEntry entry = ReadRangeField(dialog, MaxReferenceLength, &first, &last, &name);
  if (entry == RangeEntry::Unrecognized) return;
  if (entry == RangeEntry::Parsed && AskSaveFileName(&name, dialog)) {
    BeginBusy();
    int current = NoteSetTable.currentSet;
    NoteSetTable.currentSet = set;
    WriteRangeToFile(first, last, name.c_str(), set);
    NoteSetTable.currentSet = current;
    if (OutputLinks.showNote) OutputLinks.showNote(NoteSetTable.noteVerse);
    EndBusy();
  }
  plat::EndDialog(dialog, DialogOk);
}

}  // namespace

// OK, Cancel, Format... and Help (topic ID_File_SaveRange).
plat::Result SaveRangeProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    InitNotesRangeDialog(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case DialogOk:
      OnSaveOk(dialog);
      return 1;
    case DialogCancel:
      plat::EndDialog(dialog, DialogCancel);
      return 1;
    case RangeFormatButton:
      RunFormatDialog(dialog);
      return 1;
    case DialogHelp:
      OutputHelp("ID_File_SaveRange");
      return 1;
    default:
      return 0;
  }
}
