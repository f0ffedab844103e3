// The target verses of the passage window and the verse list.
#include "app/pane_targets.h"

#include "search/search_state.h"
#include "views/passage_window.h"
#include "views/selection.h"
#include "views/verse_list_window.h"

// The passage window's own rule: the anchor of a selection shown in the window, else
// the current verse.
int PassageTargetVerse() {
  return PassageSelectionTarget();
}

// The verse list's own rule: the anchor entry of a selection shown in the window, else
// the top entry.
int VerseListTargetVerse() {
  const int entry = VerseListTargetEntry();
  const int v = entry >= 0 && entry < VerseListCount ? VerseList[entry] : NoVerse;
  return (v >= FirstVerse && v <= LastVerse) ? v : FirstVerse;
}
