// Bookmarks and Today's Proverb: jumps through SetCurrentVerse, and the texts of
// the Bookmarks menu.
#include "app/bookmarks.h"

#include <algorithm>
#include <cstdio>

#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/local_date.h"
#include "platform/menu.h"
#include "res/commands.h"
#include "text/verse_records.h"
#include "views/passage_history.h"
#include "views/passage_window.h"

int Bookmarks[BookmarkCount] = {};

namespace {

constexpr int BookProverbs = 20;

}  // namespace

// Brings every bookmark into 0..31101; a value from a damaged settings file
// becomes Genesis 1:1 rather than an index outside the text.
void ClampBookmarks() {
  for (int& b : Bookmarks) {
    if (b < FirstVerse || b > LastVerse) b = FirstVerse;
  }
}

// The menu text of bookmark n (1..10): full book name, chapter, verse and the key
// hint; bookmark 10's key is Ctrl+0.
void FormatBookmarkMenuText(int n, char* out, size_t size) {
  int v = std::clamp(Bookmarks[std::clamp(n, 1, BookmarkCount) - 1], FirstVerse, LastVerse);
  std::snprintf(out, size, "%s %d:%d\tCtrl+%d", BookNames[VerseBook(v)], VerseChapter(v),
                VerseNumber(v), n % 10);
}

// Writes the ten texts into the go-to items of the main menu; they keep their IDs.
void RefreshBookmarkMenuTexts() {
  if (!MainMenu) return;
  for (int n = 1; n <= BookmarkCount; ++n) {
    char text[64];
    FormatBookmarkMenuText(n, text, sizeof text);
    plat::SetItemText(MainMenu, CmdGoToBookmark(n), text);
  }
}

// Go to bookmark ID - CmdFirstGoToBookmark + 1; the passage pane is not shown if it is hidden.
void GoToBookmarkCommand(int id) {
  int i = id - CmdFirstGoToBookmark;
  if (i >= 0 && i < BookmarkCount) JumpToVerse(Bookmarks[i]);
}

// Set bookmark ID - CmdFirstSetBookmark + 1 to the passage's target verse (the anchor of a
// selection shown in the window, else the current verse) and rebuild its menu text. The passage
// does not move.
void SetBookmarkCommand(int id) {
  int i = id - CmdFirstSetBookmark;
  if (i < 0 || i >= BookmarkCount) return;
  Bookmarks[i] = PassageSelectionTarget();
  RefreshBookmarkMenuTexts();
}

// Today's Proverb: the passage pane is shown, then the chapter of Proverbs that has
// the number of today's day of the month.
void TodaysProverbCommand(int) {
  SendCommandIfClear(CmdViewPassage);
  GotoTodaysProverb();
}

void GotoTodaysProverb() {
  JumpToVerse(FindVerse(BookProverbs, plat::GetLocalDate().day, 1));
}
