#pragma once
// Cross-reference lists: the verses that a "#" line of a note names.
#include <cstddef>

// Finds the reference line that holds byte position at of note (length bytes,
// CR LF line ends) and appends the verses it names to list, at most capacity of
// them. The note's verse gives the book, chapter and verse in effect. Returns the
// number appended, or -1 when at lies on no reference line (nothing happens).
int BuildCrossReferences(const char* note, size_t length, size_t at, int noteVerse, int* list,
                         int capacity);
