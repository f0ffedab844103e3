#pragma once
// The note editor's Save button and its closing, shared by the editor frame
// (note_editor.cpp) and the save (note_editor_save.cpp).

// Stores the editor's text as the note verse's note of the current set. On success
// the note view shows the new note and the editor closes; on any failure the user
// is told why and the editor stays open with the text. True when the note was
// stored.
bool SaveEditedNote();
// Closes the editor as Cancel does: the edit is dropped.
void CloseNoteEditor();
