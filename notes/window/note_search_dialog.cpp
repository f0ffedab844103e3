// Search Notes (CmdSearchNotes, template SearchNotes) with its progress box: Find First
// and Find Next over the current set's notes within the search range, each match
// shown in the note view with the matching text selected.
#include <algorithm>
#include <chrono>
#include <string>

#include "notes/note_search.h"
#include "notes/note_sets.h"
#include "notes/window/note_commands.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "res/commands.h"
#include "res/note_dialogs.h"
#include "search/search_range.h"
#include "views/shell_links.h"

namespace {

constexpr int FindTextChars = 148;  // characters a find takes from the field

// The next find starts behind the note view's selection (at its caret when nothing
// is selected) in the note on display.
void FollowNoteView() {
  NoteSearchFrom.verse = NoteSetTable.noteVerse;
  NoteSearchFrom.offset = plat::RichSelection(NotesLinks.noteView).end;
}

void OnSearchInit(plat::Window dialog) {
  plat::SetWindowText(dialog, "Search Note Set " + SetName(NoteSetTable.currentSet));
  CenterDialog(dialog);
  plat::SetItemText(dialog, SearchNotesText, NoteSearchText);
  plat::CheckItem(dialog, SearchNotesCase, CaseSensitive != 0);
  plat::CheckItem(dialog, SearchNotesSubString, SubString != 0);
  FollowNoteView();
}

// Only the letters A to Z change.
void LowerAscii(char* text) {
  for (; *text; ++text) {
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
  }
}

// The progress box centres itself on the main window and spans the search range.
plat::Result ProgressProc(plat::Window box, plat::Message m, plat::Param, plat::Param) {
  if (m != plat::Message::InitDialog) return 0;
  CenterDialog(box);
  plat::ProgressSetRange(plat::DialogItemWindow(box, NoteSearchProgressBar), SearchRangeFirst(),
                         SearchRangeLast());
  return 1;
}

// The bar of a running search and when it may move next. Each move paints the bar
// on the display at once: moved for every verse, it cost a search of 31,102 verses
// 50 to 90 ms whatever the notes held, where the notes themselves take under one.
struct ProgressPace {
  plat::Window bar = nullptr;
  std::chrono::steady_clock::time_point next;  // the first verse moves it
};
constexpr auto ProgressStep = std::chrono::milliseconds(50);

// Moves the bar to verse at most every 50 ms, enough to show how far it has got.
void MoveProgress(int verse, void* context) {
  auto* pace = static_cast<ProgressPace*>(context);
  const auto now = std::chrono::steady_clock::now();
  if (now < pace->next) return;
  pace->next = now + ProgressStep;
  plat::ProgressSetPosition(pace->bar, verse);
}

NoteSearchOutcome RunSearch(plat::Window dialog, NoteSearchMatch* match) {
  plat::Window box = plat::OpenModelessDialog(NoteSearchProgressTemplate, dialog, ProgressProc);
  NoteSearchRequest request;
  request.text = NoteSearchText;
  request.caseSensitive = CaseSensitive != 0;
  request.subString = SubString != 0;
  request.verse = NoteSearchFrom.verse;
  request.offset = static_cast<size_t>(std::max(0, NoteSearchFrom.offset));
  request.endVerse = SearchRangeLast();
  ProgressPace pace;
  if (box != nullptr) {
    pace.bar = plat::DialogItemWindow(box, NoteSearchProgressBar);
    request.progress = MoveProgress;
    request.context = &pace;
  }
  const NoteSearchOutcome outcome = SearchNotes(NoteSetTable.currentSet, request, match);
  if (box != nullptr) plat::EndDialog(box, 0);
  return outcome;
}

// A match is shown with its text selected; the note on display stays otherwise.
void ShowOutcome(plat::Window dialog, NoteSearchOutcome outcome, const NoteSearchMatch& match) {
  switch (outcome) {
    case NoteSearchOutcome::Found: {
      ShowNote(match.verse);
      const int first = static_cast<int>(match.offset);
      plat::RichSetSelection(NotesLinks.noteView, first, first + static_cast<int>(match.length));
      plat::RichScrollToCaret(NotesLinks.noteView);
      return;
    }
    case NoteSearchOutcome::NotFound:
      plat::ShowMessage(dialog, "Text not found", "Search Notes", plat::MessageIcon::Information);
      return;
    case NoteSearchOutcome::ReadError:
      plat::ShowMessage(dialog, "Error reading note file", "Error", plat::MessageIcon::Stop);
      return;
  }
}

// Takes the text and the two boxes; an empty text closes the dialog. Without case
// the text is kept in lower case, as the dialog shows it the next time.
void Find(plat::Window dialog, bool fromStart) {
  if (fromStart) NoteSearchFrom = {SearchRangeFirst(), 0};
  const std::string typed = plat::ItemText(dialog, SearchNotesText, FindTextChars + 1);
  typed.copy(NoteSearchText, FindTextChars);
  NoteSearchText[std::min<size_t>(typed.size(), FindTextChars)] = '\0';
  CaseSensitive = plat::IsItemChecked(dialog, SearchNotesCase) ? 1 : 0;
  SubString = plat::IsItemChecked(dialog, SearchNotesSubString) ? 1 : 0;
  if (NoteSearchText[0] == '\0') return plat::EndDialog(dialog, NoteDialogCancel);
  if (!CaseSensitive) LowerAscii(NoteSearchText);
  if (SearchRangeFirst() > NoteSearchFrom.verse) NoteSearchFrom = {SearchRangeFirst(), 0};
  NoteSearchMatch match;
  ShowOutcome(dialog, RunSearch(dialog, &match), match);
  FollowNoteView();
}

plat::Result SearchNotesProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    OnSearchInit(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case SearchNotesFindFirst:
      Find(dialog, true);
      return 1;
    case SearchNotesFindNext:
      Find(dialog, false);
      return 1;
    case SearchNotesRange:
      SendToMain(CmdSetRange);
      return 1;
    case NoteDialogCancel:
      plat::EndDialog(dialog, NoteDialogCancel);
      return 1;
    case NoteDialogHelp:
      OpenHelpTopic("ID_Search_Notes");
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void SearchNotesCommand(int) {
  plat::RunModalDialog(SearchNotesTemplate, ShellLinks.mainWindow, SearchNotesProc);
}
