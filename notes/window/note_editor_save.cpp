// The note editor's Save: the editor's text goes through the crash-safe save of the
// note-set engine; the user hears of every failure, and the text stays in the editor
// until it is stored.
#include "notes/window/note_editor_save.h"

#include <cstring>
#include <string>

#include "notes/note_files.h"
#include "notes/note_save.h"
#include "notes/note_sets.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "platform/window.h"
#include "views/shell_links.h"

namespace {

// The mouse is captured to the main window and the wait cursor shown while the
// engine writes.
NoteSaveResult SaveWithWaitCursor(const std::string& text) {
  BeginBusy();
  const NoteSaveResult result =
      SaveNote(NoteSetTable.currentSet, NoteSetTable.noteVerse, text.data(), text.size());
  EndBusy();
  return result;
}

// While another program holds the notes file the user may retry as often as they
// like; Cancel gives up with the editor still open.
NoteSaveResult SaveRetryingWhileBusy(const std::string& text) {
  for (;;) {
    const NoteSaveResult result = SaveWithWaitCursor(text);
    if (result != NoteSaveResult::NotesBusy) return result;
    const std::string question = NoteSaveMessage(result, NoteSetTable.currentSet);
    if (plat::ShowMessage(ShellLinks.mainWindow, question, nullptr, plat::MessageIcon::Stop,
                          plat::MessageButtons::RetryCancel) != plat::AnswerRetry) {
      return result;
    }
  }
}

// The editor's whole text, never past a zero byte, which a note cannot hold.
std::string EditorText() {
  std::string text = plat::RichText(NotesLinks.noteEditor);
  text.resize(std::strlen(text.c_str()));
  return text;
}

// A text longer than a note can hold (a long paste) is not saved cut: the user is
// told by how much it passes the limit, and it stays in the editor to be shortened.
// True when refused.
bool RefuseOverLongText(const std::string& text) {
  if (text.size() <= size_t(MaxNoteLength)) return false;
  const std::string message =
      "This note is " + WithCommas(text.size()) + " characters long, more than a note can hold (" +
      WithCommas(MaxNoteLength) + "; a line break counts as two). Shorten it by " +
      WithCommas(text.size() - MaxNoteLength) + " characters, then save it again.";
  plat::ShowMessage(ShellLinks.mainWindow, message, "Error", plat::MessageIcon::Stop);
  return true;
}

}  // namespace

bool SaveEditedNote() {
  const std::string text = EditorText();
  if (RefuseOverLongText(text)) return false;
  const NoteSaveResult result = SaveRetryingWhileBusy(text);
  if (result == NoteSaveResult::NotesBusy) return false;
  if (result != NoteSaveResult::Saved) {
    plat::ShowMessage(ShellLinks.mainWindow, NoteSaveMessage(result, NoteSetTable.currentSet),
                      nullptr, plat::MessageIcon::Stop, plat::MessageButtons::Ok);
    return false;
  }
  std::memcpy(NoteSetTable.noteBuffer, text.c_str(), text.size() + 1);
  plat::RichSetText(NotesLinks.noteView, NoteSetTable.noteBuffer);
  CloseNoteEditor();
  // The verse's note marks may have come or gone.
  ForgetNoteSetTabMarks();
  if (NotesLinks.repaintPanes) NotesLinks.repaintPanes();
  return true;
}
