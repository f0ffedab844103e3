#pragma once
// The main window's note commands, one function per command-table row (the argument
// is the command ID).

void GoToNoteCommand(int id);                 // 169, the Go to Note dialog
void NoteStepCommand(int id);                 // 170 previous, 171 next note
void NoteSetStepCommand(int id);              // 172 previous, 173 next note set
void NoteForPassageCommand(int id);           // 174
void NoteForVerseListCommand(int id);         // 175
void EditNoteCommand(int id);                 // 176
void SearchNotesCommand(int id);              // 177, the Search Notes dialog
void CreateNoteSetCommand(int id);            // 178
void DeleteNoteSetCommand(int id);            // 179
void RenameNoteSetCommand(int id);            // 180
void VerseForNoteCommand(int id);             // 181
void BindNotesCommand(int id);                // 183
void SearchWithNoteSelectionCommand(int id);  // 188 word, 189 phrase, 190 note search

// The verse that Previous Note (forward false) or Next Note (forward true) reaches
// from verse: the nearest verse with a note in that direction, wrapping at either
// end of the text; when no other verse has a note, the neighbour of verse.
int StepToNote(int verse, bool forward);
