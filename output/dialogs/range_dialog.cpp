// The range field and the note-set list of Save Range and Print Range.
#include "output/dialogs/range_dialog.h"

#include "notes/note_sets.h"
#include "output/dialogs/format_dialog.h"
#include "output/dialogs/output_links.h"
#include "platform/controls.h"
#include "res/output_dialogs.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "views/passage_window.h"
#include "views/shell_links.h"

// Gives the range dialogs their shared behaviour. RangeDialogMessage sends opening and OK to the
// two functions of the kind and handles Cancel, Format... and Help itself. An OK function reads
// the field and the chosen set while the dialog is open, then hands its output to RunWithNoteSet.
// A row of the list stands for the set of the same number, so filling, selecting and reading must
// keep one order.
void InitNotesRangeDialog(plat::Window dialog) {
  CenterDialog(dialog);
  char start[MaxReferenceLength + 1];
  FormatRangeStart(CurrentVerse, start, sizeof start);
  plat::SetItemText(dialog, RangeField, start);
  plat::CheckItem(dialog, RangeIncludeNotes, false);
  plat::Window list = plat::DialogItemWindow(dialog, RangeNoteSets);
  for (int set = 0; set < NoteSetTable.setCount; ++set) plat::ListAdd(list, SetName(set));
  plat::ListSelect(list, NoteSetTable.currentSet);
}

int ChosenNoteSet(plat::Window dialog) {
  if (!plat::IsItemChecked(dialog, RangeIncludeNotes)) return -1;
  return plat::ListSelection(plat::DialogItemWindow(dialog, RangeNoteSets));
}

RangeEntry ReadRangeField(plat::Window dialog, int maxChars, int* first, int* last,
                          std::string* text) {
  std::string typed = plat::ItemText(dialog, RangeField, maxChars + 1);
  // Leaves first, last and text as the caller set them.
  if (typed.empty()) return RangeEntry::Empty;
  char buffer[MaxReferenceLength + 1] = {};
  // The buffer is zero-filled and one longer than the copy, so an entry cut at the limit still
  // ends in a null.
  typed.copy(buffer, MaxReferenceLength);
  if (!ParseReference(buffer, first, last)) {
    plat::ShowMessage(dialog, "Unrecognized Refrence", "Error", plat::MessageIcon::Stop,
                      plat::MessageButtons::Ok);
    return RangeEntry::Unrecognized;
  }
  *text = buffer;
  return RangeEntry::Parsed;
}

plat::Result RangeDialogMessage(const RangeDialogKind& kind, plat::Window dialog, plat::Message m,
                                plat::Param first) {
  if (m == plat::Message::InitDialog) {
    kind.init(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case DialogOk:
      // The kind's function closes the dialog itself, so that an unrecognized range can leave it
      // open.
      kind.ok(dialog);
      return 1;
    case DialogCancel:
      plat::EndDialog(dialog, DialogCancel);
      return 1;
    case RangeFormatButton:
      RunFormatDialog(dialog);
      return 1;
    case DialogHelp:
      OpenHelpTopic(kind.topic);
      return 1;
    default:
      return 0;
  }
}

void RunWithNoteSet(int set, void (*output)(void* context), void* context) {
  BeginBusy();
  int current = NoteSetTable.currentSet;
  NoteSetTable.currentSet = set;
  // Runs to its end inside this call, so context may point to a local of the caller, as Print
  // Range's request does.
  output(context);
  // Put back before showNote, which would otherwise run with the output's set, -1 when notes were
  // not included.
  NoteSetTable.currentSet = current;
  if (OutputLinks.showNote) OutputLinks.showNote(NoteSetTable.noteVerse);
  EndBusy();
}
