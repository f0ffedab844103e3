#pragma once
// The searches with the selected text that the passage and the verse list offer in
// their context menus.

// Puts the ASCII letters and spaces of a selection's copy into the search text (the
// first 199 bytes, for Word and Phrase Search) or the note search text (the first
// 149, for Search Notes), then sends the command on to the main window, which opens
// the dialog with that text.
void SearchWithSelectedText(int id, const char* selection);
