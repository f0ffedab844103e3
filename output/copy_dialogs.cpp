// Copy Verse and Copy Range: a reference field pre-filled from the current verse;
// OK parses it and copies the verse or range in the copy/save format.
#include "output/copy_dialogs.h"

#include <string>

#include "output/clipboard_copy.h"
#include "output/format_dialog.h"
#include "output/output_links.h"
#include "res/output_dialogs.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "views/passage_window.h"

namespace {

struct CopyDialogKind {
  bool range;         // parse a range, not one verse
  const char* topic;  // help topic
};

constexpr CopyDialogKind CopyVerseKind = {false, "ID_Edit_CopyVerse"};
constexpr CopyDialogKind CopyRangeKind = {true, "ID_Edit_CopyRange"};

// Opening: centred; the field holds the current verse ("%s %d:%d"), or its start
// of a range ("%s %d:%d - ") for the user to type the end.
void OnCopyInit(plat::Window dialog, const CopyDialogKind& kind) {
  CenterOutputDialog(dialog);
  char reference[MaxReferenceLength + 1];
  if (kind.range) {
    FormatRangeStart(CurrentVerse, reference, sizeof reference);
  } else {
    FormatVerseReference(CurrentVerse, reference, sizeof reference);
  }
  plat::SetItemText(dialog, RangeField, reference);
}

// OK: an empty field closes; a reference that parses closes the dialog and is
// copied; anything else is told ("Unrecognized Refrence") and the dialog stays.
void OnCopyOk(plat::Window dialog, const CopyDialogKind& kind) {
  std::string typed = plat::ItemText(dialog, RangeField, MaxReferenceLength + 1);
  if (typed.empty()) return plat::EndDialog(dialog, DialogOk);
  char text[MaxReferenceLength + 1] = {};
  typed.copy(text, MaxReferenceLength);
  int first = NoVerse;
  int last = NoVerse;
  if (!ParseReference(text, &first, kind.range ? &last : nullptr)) {
    plat::ShowMessage(dialog, "Unrecognized Refrence", "Error", plat::MessageIcon::Stop,
                      plat::MessageButtons::Ok);
    return;
  }
  if (!kind.range) last = first;
  plat::EndDialog(dialog, DialogOk);
  BeginBusy();
  CopyRangeToClipboard(first, last);
  EndBusy();
}

plat::Result CopyDialogProc(const CopyDialogKind& kind, plat::Window dialog, plat::Message m,
                            plat::Param first) {
  if (m == plat::Message::InitDialog) {
    OnCopyInit(dialog, kind);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case DialogOk:
      OnCopyOk(dialog, kind);
      return 1;
    case DialogCancel:
      plat::EndDialog(dialog, DialogCancel);
      return 1;
    case RangeFormatButton:
      RunFormatDialog(dialog);
      return 1;
    case DialogHelp:
      OutputHelp(kind.topic);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// OK, Cancel, Format... (the Copy/Save Format dialog over this one) and Help.
plat::Result CopyVerseProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  return CopyDialogProc(CopyVerseKind, dialog, m, first);
}

plat::Result CopyRangeProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  return CopyDialogProc(CopyRangeKind, dialog, m, first);
}
