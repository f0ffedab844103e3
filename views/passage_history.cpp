// The passage's history of jumps, and the Back and Forward commands that walk it.
#include "views/passage_history.h"

#include "res/commands.h"
#include "text/verse_records.h"
#include "views/passage_window.h"
#include "views/shell_links.h"

VerseHistory PassageHistory;

namespace {

// Back and Forward are greyed while there is nothing to go to.
void EnableHistoryCommands() {
  EnableCommand(CmdHistoryBack, CanGoBack(PassageHistory));
  EnableCommand(CmdHistoryForward, CanGoForward(PassageHistory));
}

}  // namespace

// Records the jump from the passage's current verse to `verse` (clamped as
// SetCurrentVerse clamps it), then moves the passage there. A jump to the verse
// already shown only repaints, as SetCurrentVerse does, and adds no place.
void JumpToVerse(int verse) {
  const int to = verse < FirstVerse ? FirstVerse : verse > LastVerse ? LastVerse : verse;
  RecordJump(PassageHistory, CurrentVerse, to);
  EnableHistoryCommands();
  SetCurrentVerse(to);
}

// Back or Forward: the passage pane is shown and moves to the place before or after
// the current one; with none there, nothing moves.
void StepPassageHistory(int id) {
  ShowPaneIfHidden(CmdViewPassage);
  const int v = id == CmdHistoryBack ? HistoryBack(PassageHistory, CurrentVerse)
                                     : HistoryForward(PassageHistory, CurrentVerse);
  EnableHistoryCommands();
  if (v != NoVerse) SetCurrentVerse(v);
}

// Empties the history, for a new start of the shell.
void ForgetPassageHistory() {
  PassageHistory = VerseHistory{};
}
