// What the search dialogs share: the opening of their text field, the flow of their
// OK buttons from the dialog's text to the filled verse list and the summary, the
// Range... and Help buttons, and the commands that open them.
#include <string>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/search_dialogs.h"
#include "res/window_ids.h"
#include "search/dialogs/search_dialogs.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/strongs_search.h"
#include "strongs/strongs_data.h"
#include "views/shell_links.h"
#include "views/strongs_files.h"
#include "views/verse_list_window.h"

namespace {

// Set by a search with results: closing the modal dialog gives the focus back to the
// window it came from, so the page of the results takes it once the dialog is gone.
bool FocusResultsAfterDialog = false;

// No results: an empty list and Reference List, "No Matches" and the list commands
// greyed.
void ShowEmptyList() {
  ClearResults();
  ClearVerseListEntries();
  SetStatus(StatusPartSummary, "No Matches");
  SetStatus(StatusPartEntry, "");
  EnableListCommands(false);
}

// Nothing found: the empty list and the message box.
void ShowNoMatches() {
  ShowEmptyList();
  plat::ShowMessage(ShellLinks.mainWindow, "No verses matching search criteria.", "Search Results",
                    plat::MessageIcon::Information);
}

// Gathered results: the verse list shows them from the first and the list commands
// are enabled.
void ShowGatheredResults() {
  ShowVerseListEntries();
  FocusVerseListPage();
  FocusResultsAfterDialog = true;
  EnableListCommands(true);
}

// Results: no old selection survives, the verse list (for Word Search already
// focused) shows the results from the first, and the list commands are enabled.
void ShowResults(const SearchDialogKind& kind) {
  SelectionOwner = SelectNone;
  SetPhraseMarking(kind.engine);
  if (kind.focusFirst && VerseListView) plat::SetFocusTo(VerseListView);
  GatherResults();
  ShowGatheredResults();
}

void ShowSearchSummary() {
  char summary[64];
  FormatSearchSummary(summary, sizeof summary);
  SetStatus(StatusPartSummary, summary);
}

void RunDialog(const plat::DialogTemplate& t, plat::WindowProc proc) {
  FocusResultsAfterDialog = false;
  plat::RunModalDialog(t, ShellLinks.mainWindow, proc);
  if (FocusResultsAfterDialog) FocusVerseListPage();
  FocusResultsAfterDialog = false;
}

}  // namespace

// The OK button of a search dialog: shows the verse list pane if it is hidden, takes
// the text (199 characters at most) into SearchText and onto the history, reads the
// dialog's options, closes it, and runs the engine and the gathering with the mouse
// captured and the wait cursor shown. Then the summary goes into its status part: for
// Word Search only when verses were found, so that "No Matches" stays.
void RunSearchDialogOK(plat::Window dialog, const SearchDialogKind& kind) {
  ShowPaneIfHidden(CmdViewVerseList);
  SetSearchText(plat::ItemText(dialog, SearchTextCombo, SearchTextSize).c_str());
  PushSearchHistory();
  kind.readOptions(dialog);
  plat::EndDialog(dialog, plat::AnswerOk);
  BeginBusy();
  bool found = RunSearchEngine(kind.engine);
  if (!found) {
    EndBusy();
    ShowNoMatches();
  } else {
    ShowResults(kind);
    EndBusy();
  }
  if (!kind.summaryAlways && VerseListCount == 0) return;
  ShowSearchSummary();
}

bool ShowStrongsResults(uint16_t code, std::string_view rendering) {
  if (!LoadStrongsOrTell()) return false;
  ShowPaneIfHidden(CmdViewVerseList);
  BeginBusy();
  if (!RunStrongsSearchAndGather(code, rendering)) {
    EndBusy();
    if (const char* fault = StrongsUseFault()) {
      ShowEmptyList();
      TellStrongsFault(fault);
      return false;
    }
    ShowNoMatches();
    return false;
  }
  SelectionOwner = SelectNone;
  if (VerseListView) plat::SetFocusTo(VerseListView);
  ShowGatheredResults();
  EndBusy();
  ShowSearchSummary();
  return true;
}

bool ShowGivenResults(const int* verses, int count) {
  ShowPaneIfHidden(CmdViewVerseList);
  if (!TakeGivenResults(verses, count)) {
    ShowNoMatches();
    return false;
  }
  SelectionOwner = SelectNone;
  ShowVerseListEntries();
  EnableListCommands(true);
  char summary[32];
  FormatVerseCountSummary(summary, sizeof summary);
  SetStatus(StatusPartSummary, summary);
  return true;
}

// Centres the dialog, lists the non-empty history entries (most recent first) under
// the text field, and puts SearchText into it.
void InitSearchTextField(plat::Window dialog) {
  CenterDialog(dialog);
  plat::Window field = plat::DialogItemWindow(dialog, SearchTextCombo);
  for (const char* entry : SearchHistory) {
    if (entry[0] != '\0') plat::ListAdd(field, entry);
  }
  plat::SetTextLimit(field, SearchTextSize - 1);
  plat::SetItemText(dialog, SearchTextCombo, SearchText);
}

// Range...: the Set Search Range dialog over the search dialog, which stays open.
void OpenRangeOver(plat::Window dialog) {
  plat::RunModalDialog(SetRangeTemplate, dialog, SetRangeProc);
}

void WordSearchCommand(int) {
  RunDialog(WordSearchTemplate, WordSearchProc);
}

void PhraseSearchCommand(int) {
  RunDialog(PhraseSearchTemplate, PhraseSearchProc);
}

void WordListSearchCommand(int) {
  RunDialog(WordListSearchTemplate, WordListSearchProc);
}

void SetRangeCommand(int) {
  RunDialog(SetRangeTemplate, SetRangeProc);
}

void StrongsSearchCommand(int) {
  RunDialog(StrongsSearchTemplate, StrongsSearchProc);
}
