#pragma once
// The main window's note commands, one function per command-table row (the argument
// is the command ID).

void GoToNoteCommand(int id);                 // CmdGoToNote, the Go to Note dialog
void NoteStepCommand(int id);                 // CmdPreviousNote, CmdNextNote
void NoteSetStepCommand(int id);              // CmdPreviousNoteSet, CmdNextNoteSet
void NoteForPassageCommand(int id);           // CmdNoteForPassage
void EditNoteForPassageCommand(int id);       // CmdEditNoteForPassage
void NoteForVerseListCommand(int id);         // CmdNoteForVerseList
void EditNoteCommand(int id);                 // CmdEditNote
void SearchNotesCommand(int id);              // CmdSearchNotes, the Search Notes dialog
void CreateNoteSetCommand(int id);            // CmdCreateNoteSet
void DeleteNoteSetCommand(int id);            // CmdDeleteNoteSet
void RenameNoteSetCommand(int id);            // CmdRenameNoteSet
void VerseForNoteCommand(int id);             // CmdVerseForNote
void BindNotesCommand(int id);                // CmdBindNotes
void SearchWithNoteSelectionCommand(int id);  // CmdWordSearchSelection, CmdPhraseSearchSelection,
                                              // CmdNoteSearchSelection

// The verse that Previous Note (forward false) or Next Note (forward true) reaches
// from verse: the nearest verse with a note in that direction, wrapping at either
// end of the text; when no other verse has a note, the neighbour of verse.
int StepToNote(int verse, bool forward);
