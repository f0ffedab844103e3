#pragma once
// The search dialogs (Word Search, Word List Search, Phrase Search, Set Search
// Range), the flow their OK buttons share, and the commands that open them.
#include <cstdint>
#include <string_view>

#include "platform/messages.h"
#include "search/search_results.h"

// How a dialog's OK differs: its options, whether the verse list takes the focus
// before the results are gathered, and whether the summary is written also when
// nothing was found.
struct SearchDialogKind {
  SearchEngine engine;
  void (*readOptions)(plat::Window dialog);
  bool focusFirst;
  bool summaryAlways;
};

// The common flow of the OK buttons (search_dialog_flow.cpp).
void RunSearchDialogOK(plat::Window dialog, const SearchDialogKind& kind);
// Opening a search dialog: centred, the text field holds SearchText with the history
// below it, limited to 199 characters.
void InitSearchTextField(plat::Window dialog);
// The Range... button of the search dialogs.
void OpenRangeOver(plat::Window dialog);

plat::Result WordSearchProc(plat::Window dialog, plat::Message m, plat::Param first,
                            plat::Param second);
plat::Result WordListSearchProc(plat::Window dialog, plat::Message m, plat::Param first,
                                plat::Param second);
plat::Result PhraseSearchProc(plat::Window dialog, plat::Message m, plat::Param first,
                              plat::Param second);
plat::Result SetRangeProc(plat::Window dialog, plat::Message m, plat::Param first,
                          plat::Param second);
plat::Result StrongsSearchProc(plat::Window dialog, plat::Message m, plat::Param first,
                               plat::Param second);
// Puts code's number ("G26") first in StrongsHistory; an earlier entry of the same
// number moves up instead of standing twice, and the oldest of ten drops out.
void PushStrongsHistory(uint16_t code);
// Fills the verse list with the verses of the search range holding a span of code
// (with a rendering, only a span of those words), as a word search's OK does: the
// Strong's files loaded (LoadStrongsOrTell, nothing else changed when they cannot
// be), the verse list pane shown, the search run with the wait cursor, the list
// and the Reference List from the first entry, the spans as the key words, the list
// commands enabled and the summary in its status part. No verse gives "No Matches"
// and the box, as a word search does; damage met on the way, its Error box and an
// empty list. Returns whether verses were found.
bool ShowStrongsResults(uint16_t code, std::string_view rendering = {});
// Fills the verse list with the given verses (a topic's, in verse order) as a
// search's OK fills it, with no key words: the verse list pane shown, the list
// and the Reference List from the first entry, nothing marked (the last search's
// key words no longer), the list commands enabled and "N verses" in the summary
// part. The focus stays where it was, so that the window that asked keeps the
// keyboard. No verse gives "No Matches" and the box, as a search does. Returns
// whether verses were shown.
bool ShowGivenResults(const int* verses, int count);
// Writes the search range into its status part.
void ShowSearchRange();

// The commands that open them, as the shell's command table calls them.
void WordSearchCommand(int id);      // 105
void PhraseSearchCommand(int id);    // 106
void WordListSearchCommand(int id);  // 123
void SetRangeCommand(int id);        // 165
void StrongsSearchCommand(int id);   // 200
