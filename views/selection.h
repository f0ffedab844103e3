#pragma once
// The program's single text selection, shared by the passage window, the verse
// list and the notes pane. Defined in passage_state.cpp. Changed only by the pane that
// owns the selection (its click, drag and focus handlers) and by the shell when an
// option change invalidates it; read by Copy, the bookmarks and the note commands.

enum SelectionPane { SelectNone, SelectVerseList, SelectPassage, SelectNoteView, SelectNoteEditor };

// In the passage window: (verse index, word index), word 0 being the verse label.
// In the verse list: (list position, word index). verse -1 is no position.
struct TextPosition {
  int verse;
  int word;
};

constexpr TextPosition NoPosition = {-1, 0};

extern SelectionPane SelectionOwner;
extern TextPosition SelectionAnchor;  // where the selecting drag began
extern TextPosition SelectionEnd;     // where it is now
extern bool DragSelecting;            // from a press that hit a word until release

// True when a comes before b: by verse, then by word.
inline bool PositionBefore(TextPosition a, TextPosition b) {
  return a.verse < b.verse || (a.verse == b.verse && a.word < b.word);
}
inline bool SamePosition(TextPosition a, TextPosition b) {
  return a.verse == b.verse && a.word == b.word;
}
// The selection in reading order: *start is the earlier of anchor and end.
void OrderedSelection(TextPosition* start, TextPosition* end);
