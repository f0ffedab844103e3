// Go to Note for Verse (CmdGoToNote, template GotoNote): one reference field,
// pre-filled with the note verse.
#include <string>

#include "notes/note_sets.h"
#include "notes/window/note_commands.h"
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "platform/dialog.h"
#include "res/commands.h"
#include "res/note_dialogs.h"
#include "text/reference.h"
#include "views/shell_links.h"

namespace {

void OnGotoNoteInit(plat::Window dialog) {
  CenterDialog(dialog);
  char reference[MaxReferenceLength + 1];
  FormatVerseReference(NoteSetTable.noteVerse, reference, sizeof reference);
  plat::SetItemText(dialog, NoteDialogNameField, reference);
}

// An empty field just closes; a reference closes and shows its first verse's note;
// anything else is reported over the dialog, which stays open as it was.
void OnGotoNoteOk(plat::Window dialog) {
  const std::string typed = plat::ItemText(dialog, NoteDialogNameField, NoteDialogFieldChars + 1);
  if (typed.empty()) return plat::EndDialog(dialog, NoteDialogOk);
  char text[MaxReferenceLength + 1] = {};
  typed.copy(text, MaxReferenceLength);
  int verse = NoVerse;
  if (!ParseReference(text, &verse, nullptr)) {
    plat::ShowMessage(dialog, "Unrecognized Refrence", "Error", plat::MessageIcon::Stop,
                      plat::MessageButtons::Ok);
    return;
  }
  plat::EndDialog(dialog, NoteDialogOk);
  ShowNote(verse);
}

// OK, Cancel and Help (topic ID_Notes_GotoVerse; the dialog stays open).
plat::Result GotoNoteProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    OnGotoNoteInit(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  switch (plat::LowWord(first)) {
    case NoteDialogOk:
      OnGotoNoteOk(dialog);
      return 1;
    case NoteDialogCancel:
      plat::EndDialog(dialog, NoteDialogCancel);
      return 1;
    case NoteDialogHelp:
      OpenHelpTopic("ID_Notes_GotoVerse");
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// After the dialog, whatever its outcome, the notes pane is shown and the note view
// has the focus.
void GoToNoteCommand(int) {
  plat::RunModalDialog(GotoNoteTemplate, ShellLinks.mainWindow, GotoNoteProc);
  ShowPaneIfHidden(CmdViewNotes);
  if (NotesLinks.noteView) plat::SetFocusTo(NotesLinks.noteView);
}
