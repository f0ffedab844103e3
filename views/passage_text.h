#pragma once
// The text of a passage selection as Copy puts it on the clipboard, and the letters
// of it that a search with the selected text starts from.
#include "views/selection.h"

constexpr int SelectionBytesPerVerse = 900;

// The selected labels and words from start to end (either order) as text with
// labels, chapter headings and line breaks per the paragraph format; brackets kept
// or removed. Returns a zero-terminated block from plat::AllocateBlock, or null when
// it cannot be allocated. The caller frees it with plat::FreeBlock.
char* BuildSelectionText(TextPosition start, TextPosition end, int paragraphFormat, bool brackets);

// Copies the ASCII letters and spaces among the first maxScan bytes of text into
// out (room for maxScan + 1 bytes), zero-terminated.
void KeepSearchLetters(const char* text, int maxScan, char* out);
