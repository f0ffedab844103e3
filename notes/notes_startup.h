#pragma once
// Setting up the notes pane at start-up and taking it down at shutdown.

// Finds the note sets (making "My Notes" when there is none), reports what could
// not be loaded or made, inserts one tab per set, subclasses the note view and
// gives both rich edits the notes font. Runs once the note-set tabs exist.
void StartNotesPane();
// The end of start-up, after the settings were read: brings the current set and
// the note verse into range, selects the set's tab and shows the note verse's note.
void ShowStartupNote();
// Releases the notes font and the note-set table, in the mirror order.
void StopNotesPane();
