// The Set Search Range dialog and the range in its status part.
#include <string>

#include "platform/dialog.h"
#include "res/search_dialogs.h"
#include "res/window_ids.h"
#include "search/dialogs/search_dialogs.h"
#include "search/search_results.h"
#include "text/reference.h"
#include "views/shell_links.h"

namespace {

void WriteRange(plat::Window dialog) {
  char range[2 * MaxReferenceLength];
  FormatSearchRange(range, sizeof range);
  plat::SetItemText(dialog, RangeField, range);
}

// OK: an empty field closes and changes nothing; a range closes, becomes the search
// range and shows in the status bar; anything else is refused with the dialog open.
void OnRangeOk(plat::Window dialog) {
  std::string typed = plat::ItemText(dialog, RangeField, MaxReferenceLength + 1);
  if (typed.empty()) return plat::EndDialog(dialog, plat::AnswerOk);
  if (!SetSearchRangeText(typed.c_str())) {
    plat::ShowMessage(dialog, "Unrecognized Refrence", "Error", plat::MessageIcon::Stop);
    return;
  }
  plat::EndDialog(dialog, plat::AnswerOk);
  ShowSearchRange();
}

}  // namespace

// "%s %d:%d - %s %d:%d" with abbreviations into the range's status part.
void ShowSearchRange() {
  char range[2 * MaxReferenceLength];
  FormatSearchRange(range, sizeof range);
  SetStatus(StatusPartRange, range);
}

// The dialog's procedure: opening with the range, the three buttons that write the
// Old Testament, the New Testament or the whole text into the field (nothing applied
// yet), OK, Cancel and Help (topic ID_Search_SetRange).
plat::Result SetRangeProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    CenterDialog(dialog);
    WriteRange(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case RangeOldTestament:
      plat::SetItemText(dialog, RangeField, "Ge - Mal");
      return 1;
    case RangeNewTestament:
      plat::SetItemText(dialog, RangeField, "Mt - Re");
      return 1;
    case RangeEntire:
      plat::SetItemText(dialog, RangeField, "Ge - Re");
      return 1;
    case plat::AnswerOk:
      OnRangeOk(dialog);
      return 1;
    case plat::AnswerCancel:
      plat::EndDialog(dialog, plat::AnswerCancel);
      return 1;
    case DialogHelpButton:
      OpenHelpTopic("ID_Search_SetRange");
      return 1;
    default:
      return 0;
  }
}
