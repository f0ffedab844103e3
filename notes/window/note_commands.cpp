// The note commands that move between notes and sets, bind the notes to the
// passage, and search with the note view's selection.
#include "notes/window/note_commands.h"

#include <cstring>

#include "notes/note_sets.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/window.h"
#include "res/commands.h"
#include "search/search_state.h"
#include "views/passage_history.h"
#include "views/passage_window.h"
#include "views/shell_links.h"
#include "views/view_options.h"

namespace {

// One verse on, wrapping from the last verse to the first and back.
int Neighbour(int verse, bool forward) {
  if (forward) return verse >= LastVerse ? FirstVerse : verse + 1;
  return verse <= FirstVerse ? LastVerse : verse - 1;
}

void ShowNotesPane() {
  ShowPaneIfHidden(CmdViewNotes);
}

}  // namespace

// Walks at most once round the text: verses without a note are skipped with the
// in-memory index alone.
int StepToNote(int verse, bool forward) {
  int v = Neighbour(verse, forward);
  while (v != verse && !HasNote(v)) v = Neighbour(v, forward);
  return v == verse ? Neighbour(verse, forward) : v;
}

void NoteStepCommand(int id) {
  ShowNotesPane();
  ShowNote(StepToNote(NoteSetTable.noteVerse, id == CmdNextNote));
}

// One set back or on, wrapping at either end.
void NoteSetStepCommand(int id) {
  ShowNotesPane();
  const int count = NoteSetTable.setCount;
  if (count <= 0) return;
  const int step = id == CmdNextNoteSet ? 1 : count - 1;
  SelectNoteSet((NoteSetTable.currentSet + step) % count);
}

void NoteForPassageCommand(int) {
  ShowNotesPane();
  ShowNote(PassageSelectionTarget());
}

// The passage's context menu "Edit Note for R": the note of the passage's target
// verse in the current set, in the editor. When that note cannot be shown (its file
// cannot be read, which ShowNote tells the user) the editor stays closed rather than
// open on another verse; while a note is edited nothing happens.
void EditNoteForPassageCommand(int) {
  if (NoteEditing) return;
  const int verse = PassageSelectionTarget();
  ShowNotesPane();
  ShowNote(verse);
  if (NoteSetTable.noteVerse == verse) EditNoteCommand(CmdEditNote);
}

// The verse list's target verse; nothing while the list is empty.
void NoteForVerseListCommand(int) {
  ShowNotesPane();
  const int v = NotesLinks.verseListTargetVerse ? NotesLinks.verseListTargetVerse() : NoVerse;
  if (v != NoVerse) ShowNote(v);
}

void VerseForNoteCommand(int) {
  JumpToVerse(NoteSetTable.noteVerse);
  ShowPaneIfHidden(CmdViewPassage);
}

// Turning the binding on shows the passage verse's note at once.
void BindNotesCommand(int) {
  BindNotes = !BindNotes;
  CheckCommand(CmdBindNotes, BindNotes != 0);
  if (BindNotes) SendToMain(CmdNoteForPassage);
}

// The selected note text, cut to 199 bytes for the word and phrase searches and to
// 149 for the note search, becomes that search's text; then its dialog opens.
void SearchWithNoteSelectionCommand(int id) {
  if (id == CmdNoteSearchSelection) {
    CopyNoteViewSelection(NoteSearchText, NoteSearchTextSize - 1);
    SendToMain(CmdSearchNotes);
    return;
  }
  CopyNoteViewSelection(SearchText, SearchTextSize - 1);
  SendToMain(id == CmdWordSearchSelection ? CmdWordSearch : CmdPhraseSearch);
}
