// The notes font object, made from its description and shared by the note view and
// the note editor.
#include "notes/window/notes_links.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/rich_edit.h"

// The description's height is a character height, which a negative logical-font
// height asks for.
void ApplyNotesFont() {
  plat::FontSpec desc;
  desc.height = -NoteWindowFont.height;
  desc.weight = NoteWindowFont.weight;
  desc.italic = NoteWindowFont.italic;
  desc.face = NoteWindowFont.name;
  plat::Font made = plat::MakeFont(desc);
  for (plat::Window edit : {NotesLinks.noteView, NotesLinks.noteEditor}) {
    if (edit != nullptr) plat::RichSetFont(edit, made);
  }
  ReleaseNotesFont();
  NotesFont = made;
}

void ReleaseNotesFont() {
  if (NotesFont != nullptr) plat::DeleteFont(NotesFont);
  NotesFont = nullptr;
}
