// Closing the program while a note is edited: a changed note is not dropped without
// asking the user.
#include <cstdio>
#include <string>

#include "notes/note_sets.h"
#include "notes/window/note_editor_save.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "text/verse_records.h"
#include "views/shell_links.h"

namespace {

// True while the question is on screen, so that a second close request (the close
// box again) does not ask twice.
bool AskingToClose = false;

bool EditorTextChanged() {
  return plat::RichText(NotesLinks.noteEditor) != NoteEditorOpenedText;
}

// "Save changes to the note for Genesis 1:1?" with Yes, No and Cancel; the Answer.
int AskToSaveBeforeClosing() {
  const int v = NoteSetTable.noteVerse;
  char question[120];
  std::snprintf(question, sizeof question, "Save changes to the note for %s %d:%d?",
                BookNames[VerseBook(v)], VerseChapter(v), VerseNumber(v));
  AskingToClose = true;
  const int answer =
      plat::ShowMessage(ShellLinks.mainWindow, question, "Quillmere97", plat::MessageIcon::Question,
                        plat::MessageButtons::YesNoCancel);
  AskingToClose = false;
  return answer;
}

}  // namespace

// True when the program may close: no note is edited, its text is as it was opened,
// or the user answers No (the edit is dropped) or Yes and the save succeeds. False for
// Cancel, for a save that failed (its own message has been shown; the editor stays
// open with the text) and while the question is already being asked.
bool NoteEditorLetsProgramClose() {
  if (AskingToClose) return false;
  if (!NoteEditing || NotesLinks.noteEditor == nullptr || !EditorTextChanged()) return true;
  switch (AskToSaveBeforeClosing()) {
    case plat::AnswerYes:
      return SaveEditedNote();
    case plat::AnswerNo:
      return true;
    default:
      return false;
  }
}
