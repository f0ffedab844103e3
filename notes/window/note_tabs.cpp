// The note-set tabs: their labels with the note marks, rebuilding them after the
// table changed, and switching sets.
#include <string>

#include "notes/note_sets.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/bars.h"
#include "views/passage_window.h"

namespace {

int ListTopVerse() {
  return NotesLinks.verseListTopVerse ? NotesLinks.verseListTopVerse() : NoVerse;
}

// A tab's label and what a screen reader hears of its marks.
struct TabMarks {
  std::string label;
  std::string description;
};

// "« " when the list's top verse has a note in the set, "» " when the passage's
// current verse has one, then the set's name; a screen reader hears the name
// alone, and the marks in words as the description.
TabMarks MarkedLabel(int set, int listVerse, int passageVerse) {
  TabMarks marks;
  if (listVerse != NoVerse && SetHasNote(set, listVerse)) {
    marks.label += "\xAB ";
    marks.description = "has a note for the verse list's verse";
  }
  if (passageVerse != NoVerse && SetHasNote(set, passageVerse)) {
    marks.label += "\xBB ";
    marks.description = marks.description.empty() ? "has a note" : "has a note for both verses";
  }
  marks.label += SetName(set);
  return marks;
}

}  // namespace

// Rewrites every tab label with its note marks, and repaints the notes window. Free
// when neither the verse list's top verse nor the passage's verse moved since the
// last labels were built. The verse itself is remembered rather than the list's
// entry, so that a new list with another verse at the same entry is marked too.
void RefreshNoteSetTabs() {
  const int listVerse = ListTopVerse();
  const int passageVerse = CurrentVerse;
  if (listVerse == TabMarksListVerse && passageVerse == TabMarksPassageVerse) return;
  if (NotesLinks.notesTabs == nullptr) return;
  for (int set = 0; set < NoteSetTable.setCount; ++set) {
    TabMarks marks = MarkedLabel(set, listVerse, passageVerse);
    plat::TabSetText(NotesLinks.notesTabs, set, marks.label);
    plat::TabSetAccessible(NotesLinks.notesTabs, set, SetName(set), marks.description);
  }
  TabMarksListVerse = listVerse;
  TabMarksPassageVerse = passageVerse;
  plat::Invalidate(NotesLinks.notesTabs, true);
}

// A remembered verse that no verse equals, not even NoVerse, makes the next refresh
// build the labels.
void ForgetNoteSetTabMarks() {
  TabMarksListVerse = NoVerse - 1;
  TabMarksPassageVerse = NoVerse - 1;
}

// The labels are plain names until the next refresh that finds a verse moved.
void RebuildNoteSetTabs() {
  if (NotesLinks.notesTabs == nullptr) return;
  plat::TabDeleteAll(NotesLinks.notesTabs);
  for (int set = 0; set < NoteSetTable.setCount; ++set) {
    plat::TabInsert(NotesLinks.notesTabs, set, SetName(set));
  }
  plat::TabSelect(NotesLinks.notesTabs, NoteSetTable.currentSet);
}

// Shows the note verse's note in the new set; the verse list and the passage repaint
// because their note marks belong to the current set.
void SelectNoteSet(int set) {
  if (set < 0 || set >= NoteSetTable.setCount || NoteEditing) return;
  NoteSetTable.currentSet = set;
  ShowNote(NoteSetTable.noteVerse);
  if (NotesLinks.notesTabs) plat::TabSelect(NotesLinks.notesTabs, set);
  if (NotesLinks.repaintPanes) NotesLinks.repaintPanes();
}

void NoteSetTabChanged() {
  if (NotesLinks.notesTabs == nullptr) return;
  SelectNoteSet(plat::TabSelected(NotesLinks.notesTabs));
}
