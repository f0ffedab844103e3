// The target verses of the passage window and the verse list.
#include "app/pane_targets.h"

#include "search/search_state.h"
#include "views/selection.h"

// The passage window keeps no top verse of its own yet: its target is the first
// verse, or the anchor of a passage selection.
int PassageTargetVerse() {
  if (SelectionOwner == SelectPassage && SelectionAnchor.verse >= 0 &&
      SelectionAnchor.verse <= LastVerse) {
    return SelectionAnchor.verse;
  }
  return FirstVerse;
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
