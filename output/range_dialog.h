#pragma once
// What the Save Range and Print Range dialogs share: the range field started
// from the current verse, "Include notes:" with the list of note sets, and the
// reading of the range on OK.
#include <string>

#include "platform/dialog.h"

// Centres the dialog, puts "%s %d:%d - " for the current verse into the range
// field and fills the list with the note sets, the current one selected.
void InitNotesRangeDialog(plat::Window dialog);
// The set chosen: the list's selection when "Include notes:" is checked, else -1.
int ChosenNoteSet(plat::Window dialog);

enum class RangeEntry { Empty, Unrecognized, Parsed };
// Reads at most maxChars characters of the range field and parses them. Parsed
// fills first, last and text (the field as the parser left it). Unrecognized has
// told the user, with a message box owned by the dialog.
RangeEntry ReadRangeField(plat::Window dialog, int maxChars, int* first, int* last,
                          std::string* text);
