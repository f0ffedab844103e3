#pragma once
// Laying out printed text word by word: verse text in pieces of the normal and
// italic fonts, bold labels, and notes in words of at most 100 characters. A word
// that does not fit the rest of the line starts a new one; a line that does not
// fit the page starts a new page.
#include <string_view>

#include "output/dialogs/print_job.h"

constexpr int NoteWordLimit = 100;  // a longer run of a note is placed in pieces

// Starts a new line: x goes to lineStart, y down by height.
void NewPrintLine(PrintJob* job, int lineStart, int height);
// Places text in the bold font as one word; nothing for empty text.
void PlaceBoldWord(PrintJob* job, std::string_view text, int lineStart);
// Cuts a verse text into words (each with its trailing space, the paragraph mark
// a word of its own) and places them; wrapped lines start at lineStart.
void PlaceVerseText(PrintJob* job, const char* text, int lineStart);
// Lays out a note in the notes font: words end at a space, a line end or 100
// characters (a piece wider than a line is cut where the line ends); a line end
// starts a new line, and so does the note's end.
void PlaceNote(PrintJob* job, const char* note);
