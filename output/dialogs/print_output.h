#pragma once
// Printing a range of verses and the verse list. Each returns false when the job
// could not be done; the user has been told why, or cancelled the print dialog.

// With set not -1 (the current set while it prints), each verse with a note in
// that set is followed by an empty line and the note.
bool PrintVerseRange(int first, int last, int set);
bool PrintVerseList();
