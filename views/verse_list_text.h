#pragma once
// The texts of the verse list that need no window: the copy of a selection and the
// reading of a Reference List line.
#include "views/selection.h"

constexpr int ListSelectionBytesPerEntry = 900;

// The selected labels and words of the entries of list from start to end (either
// order; positions are list positions) as one line per entry: " %s %d:%d %s \r\n"
// (or with "¶ " before the text when it begins with the paragraph mark), middle
// lines without the space before the line break, the last line cut after the last
// selected word. Brackets kept or removed. Returns a zero-terminated block from
// plat::AllocateBlock, or null when it cannot be allocated or the positions are
// outside the list. The caller frees it with plat::FreeBlock.
char* BuildListSelectionText(const int* list, int count, TextPosition start, TextPosition end,
                             bool brackets);

// Reads a Reference List line ("1 John 2:3"): the first full book name, in canonical
// order, that begins the line, the chapter after it and the verse after the first
// ":". Returns the verse index (FindVerse, clamped within the book), or -1 when no
// book name begins the line.
int ParseReferenceListLine(const char* line);
