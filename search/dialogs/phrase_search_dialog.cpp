// The Phrase Search dialog: the phrase and the case option.
#include "platform/dialog.h"
#include "res/search_dialogs.h"
#include "search/dialogs/search_dialogs.h"
#include "search/search_state.h"
#include "views/shell_links.h"

namespace {

void ReadPhraseOptions(plat::Window dialog) {
  CaseSensitive = plat::IsItemChecked(dialog, SearchCaseBox) ? 1 : 0;
}

// The summary is written in every case, so after no matches it reads "0 verses, 0
// occurrences" once the message box is closed.
constexpr SearchDialogKind PhraseSearchKind = {PhraseSearchEngine, ReadPhraseOptions, false, true};

}  // namespace

// The Phrase Search dialog's procedure: opening with SearchText, the history and the
// case option; OK, Cancel, Range... and Help (topic ID_Search_Phrase).
plat::Result PhraseSearchProc(plat::Window dialog, plat::Message m, plat::Param first,
                              plat::Param) {
  if (m == plat::Message::InitDialog) {
    InitSearchTextField(dialog);
    plat::CheckItem(dialog, SearchCaseBox, CaseSensitive != 0);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case plat::AnswerOk:
      RunSearchDialogOK(dialog, PhraseSearchKind);
      return 1;
    case plat::AnswerCancel:
      plat::EndDialog(dialog, plat::AnswerCancel);
      return 1;
    case SearchRangeButton:
      OpenRangeOver(dialog);
      return 1;
    case DialogHelpButton:
      OpenHelpTopic("ID_Search_Phrase");
      return 1;
    default:
      return 0;
  }
}
