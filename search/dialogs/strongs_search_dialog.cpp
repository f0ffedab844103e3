// The Strong's Search dialog: a number typed or picked from the numbers searched
// before, checked against the lexicon, and its verses in the verse list.
#include <cstring>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "res/search_dialogs.h"
#include "search/dialogs/search_dialogs.h"
#include "search/search_state.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_number.h"
#include "views/shell_links.h"
#include "views/strongs_files.h"

namespace {

// Opening: centred, the earlier numbers (most recent first) below the field, which
// holds the last one.
void OnStrongsInit(plat::Window dialog) {
  CenterDialog(dialog);
  plat::Window field = plat::DialogItemWindow(dialog, StrongsNumberCombo);
  for (const char* entry : StrongsHistory) {
    if (entry[0] != '\0') plat::ListAdd(field, entry);
  }
  plat::SetTextLimit(field, StrongsNumberLength);
  plat::SetItemText(dialog, StrongsNumberCombo, StrongsHistory[0]);
}

// The typed text without the spaces around it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void Refuse(plat::Window dialog, const std::string& text) {
  plat::ShowMessage(dialog, text, "Error", plat::MessageIcon::Stop);
}

// OK: a number that does not parse, or that the lexicon lacks, is refused with the
// dialog open; Strong's files that cannot be used are told (LoadStrongsOrTell), the
// dialog open too. Otherwise the number goes onto the history, the dialog closes
// and the verse list fills (ShowStrongsResults, which says when no verse has it).
// A lexicon line found damaged does not hold the search back: the verses are
// still found, and the damage is told there.
void OnStrongsOk(plat::Window dialog) {
  const std::string typed = plat::ItemText(dialog, StrongsNumberCombo, StrongsNumberLength + 1);
  const uint16_t code = ParseStrongsNumber(Trimmed(typed));
  if (code == NoStrongs) {
    Refuse(dialog, "Unrecognized Strong's Number\n\nType G or H and its digits, as G26 or H7225.");
    return;
  }
  if (!LoadStrongsOrTell()) return;
  LexiconEntry entry;
  if (!FindLexiconEntry(code, &entry) && StrongsUseFault() == nullptr) {
    Refuse(dialog, FormatStrongsNumber(code) + " is not in the lexicon.");
    return;
  }
  PushStrongsHistory(code);
  plat::EndDialog(dialog, plat::AnswerOk);
  ShowStrongsResults(code);
}

}  // namespace

// Puts code's number first in the history; an earlier entry of it moves up, the
// oldest of ten drops out.
void PushStrongsHistory(uint16_t code) {
  const std::string number = FormatStrongsNumber(code);
  int at = SearchHistoryEntries - 1;
  for (int i = 0; i < SearchHistoryEntries; ++i) {
    if (number == StrongsHistory[i]) at = i;
  }
  for (int i = at; i > 0; --i)
    std::memcpy(StrongsHistory[i], StrongsHistory[i - 1], StrongsHistorySize);
  std::memset(StrongsHistory[0], 0, StrongsHistorySize);
  number.copy(StrongsHistory[0], StrongsHistorySize - 1);
}

// The dialog's procedure: OK, Cancel, Range... (the Set Search Range dialog over it)
// and Help (topic ID_Search_Strongs; the dialog stays open).
plat::Result StrongsSearchProc(plat::Window dialog, plat::Message m, plat::Param first,
                               plat::Param) {
  if (m == plat::Message::InitDialog) {
    OnStrongsInit(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case plat::AnswerOk:
      OnStrongsOk(dialog);
      return 1;
    case plat::AnswerCancel:
      plat::EndDialog(dialog, plat::AnswerCancel);
      return 1;
    case SearchRangeButton:
      OpenRangeOver(dialog);
      return 1;
    case DialogHelpButton:
      OpenHelpTopic("ID_Search_Strongs");
      return 1;
    default:
      return 0;
  }
}
