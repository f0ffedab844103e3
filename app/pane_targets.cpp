// The target verses of the passage window and the verse list.
#include "app/pane_targets.h"

#include "search/search_state.h"
#include "views/passage_window.h"
#include "views/selection.h"

// The passage window's own rule: the anchor of a selection shown in the window, else
// the current verse.
int PassageTargetVerse() {
  return PassageSelectionTarget();
}

// The verse list keeps no top entry of its own yet: its target is the first entry,
// or the entry at the anchor of a verse-list selection.
int VerseListTargetVerse() {
  int entry = 0;
  if (SelectionOwner == SelectVerseList && SelectionAnchor.verse >= 0 &&
      SelectionAnchor.verse < VerseListCount) {
    entry = SelectionAnchor.verse;
  }
  const int v = VerseList[entry];
  return (v >= FirstVerse && v <= LastVerse) ? v : FirstVerse;
}
