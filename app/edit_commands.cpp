// Cut, Copy and Paste, routed by the owner of the selection.
#include "app/edit_commands.h"

#include "app/shell_state.h"
#include "notes/window/notes_pane.h"
#include "platform/window.h"
#include "res/commands.h"
#include "views/passage_commands.h"
#include "views/selection.h"

void CutCommand(int) {
  CutNoteEditorSelection();
}

// The passage and the verse list copy their own selections; the note view and the
// note editor are the notes pane's.
void CopySelectionCommand(int id) {
  switch (SelectionOwner) {
    case SelectPassage:
      return CopyCommand(id);
    case SelectVerseList:
      if (VerseListView) {
        plat::SendTo(VerseListView, plat::Message::Command, plat::PackWords(CmdCopy, 0), 0);
      }
      return;
    case SelectNoteView:
    case SelectNoteEditor:
      CopyNoteSelection();
      return;
    case SelectNone:
      return;
  }
}

void PasteCommand(int) {
  PasteIntoNoteEditor();
}
