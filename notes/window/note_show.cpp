// Showing one note in the note view, and the view's selected text.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "notes/note_sets.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "res/window_ids.h"
#include "text/reference.h"
#include "views/shell_links.h"

namespace {

void ReportReadError() {
  plat::ShowMessage(ShellLinks.mainWindow, "Error reading note file", "Error",
                    plat::MessageIcon::Stop, plat::MessageButtons::Ok);
}

// After a failed read noteBuffer must again hold what the view shows, so that Edit
// Current Note never starts from a note that was not read.
void RestoreBufferFromView() {
  const std::string shown = plat::RichText(NotesLinks.noteView, NoteBufferSize - 1);
  std::memcpy(NoteSetTable.noteBuffer, shown.c_str(), shown.size() + 1);
}

// Reads the verse's note of the current set into noteBuffer; false when its notes
// file cannot be opened or read.
bool ReadStoredNote(int verse) {
  const plat::FileHandle notes = OpenSetNotes(NoteSetTable.currentSet, plat::FileHint::Random);
  if (notes == plat::NoFile) return false;
  const bool read = ReadNote(verse, notes);
  plat::CloseFile(notes);
  return read;
}

}  // namespace

// Opens the current set's notes file for this one read, reads the verse's note into
// noteBuffer and makes the verse noteVerse; an empty note is shown as "No note for
// Ge 1:1." in the view. The note's status part names the verse, and the caret
// goes to the start. When the file cannot be opened or read, "Error reading note file" is
// shown and the note verse, the view and noteBuffer stay as they were; a set whose
// files were never made has no notes to read. Does nothing
// for a verse outside the text or while no set is current. While a note is edited
// only the note verse itself is shown again (copying and printing with notes use
// noteBuffer as work space and then show it): the editor's verse must not change
// under it, or Save would store the text as another verse's note.
void ShowNote(int verse) {
  if (verse < FirstVerse || verse > LastVerse || NoteSetTable.currentSet < 0) return;
  if (NoteEditing && verse != NoteSetTable.noteVerse) return;
  if (SetHasNoFiles(NoteSetTable.currentSet)) {
    NoteSetTable.noteBuffer[0] = '\0';
  } else if (!ReadStoredNote(verse)) {
    RestoreBufferFromView();
    return ReportReadError();
  }
  NoteSetTable.noteVerse = verse;
  char* buffer = NoteSetTable.noteBuffer;
  if (buffer[0] == '\0') {
    std::snprintf(buffer, NoteBufferSize, "No note for %s %d:%d.",
                  BookAbbreviations[VerseBook(verse)], VerseChapter(verse), VerseNumber(verse));
  }
  plat::RichSetText(NotesLinks.noteView, buffer);
  char reference[32];
  FormatVerseReference(verse, reference, sizeof reference);
  SetStatus(StatusPartNote, reference);
  plat::RichSetSelection(NotesLinks.noteView, 0, 0);
  plat::RichScrollToCaret(NotesLinks.noteView);
}

// The selection's bytes are those of noteBuffer at the view's positions, cut to
// maxBytes and to the end of the text in noteBuffer.
bool CopyNoteViewSelection(char* out, int maxBytes) {
  const plat::TextRange sel = plat::RichSelection(NotesLinks.noteView);
  const int length = static_cast<int>(strnlen(NoteSetTable.noteBuffer, NoteBufferSize));
  if (sel.first >= sel.end || sel.first >= length) return false;
  int count = std::min(sel.end, length) - sel.first;
  if (count > maxBytes) count = maxBytes;
  std::memcpy(out, NoteSetTable.noteBuffer + sel.first, count);
  out[count] = '\0';
  return true;
}
