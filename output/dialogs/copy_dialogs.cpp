// Copy Verse and Copy Range: a reference field pre-filled from the current verse;
// OK parses it and copies the verse or range in the copy/save format.
#include "output/dialogs/copy_dialogs.h"

#include <string>

#include "output/dialogs/clipboard_copy.h"
#include "output/dialogs/range_dialog.h"
#include "res/output_dialogs.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "views/passage_window.h"
#include "views/shell_links.h"

namespace {

// Opening: centred; the field holds the current verse ("%s %d:%d").
void OnCopyVerseInit(plat::Window dialog) {
  CenterDialog(dialog);
  char reference[MaxReferenceLength + 1];
  FormatVerseReference(CurrentVerse, reference, sizeof reference);
  plat::SetItemText(dialog, RangeField, reference);
}

// Opening: centred; the field holds the start of a range at the current verse
// ("%s %d:%d - "), for the user to type its end.
void OnCopyRangeInit(plat::Window dialog) {
  CenterDialog(dialog);
  char reference[MaxReferenceLength + 1];
  FormatRangeStart(CurrentVerse, reference, sizeof reference);
  plat::SetItemText(dialog, RangeField, reference);
}

// OK: an empty field closes; a reference that parses closes the dialog and is
// copied; anything else is told ("Unrecognized Refrence") and the dialog stays.
void CopyOk(plat::Window dialog, bool range) {
  int first = NoVerse;
  int last = NoVerse;
  std::string text;
  RangeEntry entry =
      ReadRangeField(dialog, MaxReferenceLength, &first, range ? &last : nullptr, &text);
  if (entry == RangeEntry::Unrecognized) return;
  plat::EndDialog(dialog, DialogOk);
  if (entry == RangeEntry::Empty) return;
  BeginBusy();
  CopyRangeToClipboard(first, range ? last : first);
  EndBusy();
}

void OnCopyVerseOk(plat::Window dialog) {
  CopyOk(dialog, false);
}

void OnCopyRangeOk(plat::Window dialog) {
  CopyOk(dialog, true);
}

constexpr RangeDialogKind CopyVerseKind = {OnCopyVerseInit, OnCopyVerseOk, "ID_Edit_CopyVerse"};
constexpr RangeDialogKind CopyRangeKind = {OnCopyRangeInit, OnCopyRangeOk, "ID_Edit_CopyRange"};

}  // namespace

plat::Result CopyVerseProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  return RangeDialogMessage(CopyVerseKind, dialog, m, first);
}

plat::Result CopyRangeProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  return RangeDialogMessage(CopyRangeKind, dialog, m, first);
}
