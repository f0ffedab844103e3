#pragma once
// What the range dialogs share (Copy Verse, Copy Range, Save Range, Print Range):
// the buttons, the range field started from the current verse, "Include notes:"
// with the list of note sets, the reading of the range on OK, and the note set
// made current while the output runs.
#include <string>

#include "platform/dialog.h"

// Centres the dialog, puts "%s %d:%d - " for the current verse into the range
// field and fills the list with the note sets, the current one selected.
void InitNotesRangeDialog(plat::Window dialog);
// The set chosen: the list's selection when "Include notes:" is checked, else -1.
int ChosenNoteSet(plat::Window dialog);

enum class RangeEntry { Empty, Unrecognized, Parsed };
// Reads at most maxChars characters of the range field and parses them, as one
// verse when last is null. Parsed fills first, last and text (the field as the
// parser left it). Unrecognized has told the user, with a message box owned by the
// dialog.
RangeEntry ReadRangeField(plat::Window dialog, int maxChars, int* first, int* last,
                          std::string* text);

// What one range dialog does on opening and on OK, and its help topic.
struct RangeDialogKind {
  void (*init)(plat::Window dialog);
  void (*ok)(plat::Window dialog);
  const char* topic;
};
// A range dialog's procedure: InitDialog and OK as the kind says; Cancel closes;
// Format... opens the Copy/Save Format dialog over this one; Help opens the topic
// and the dialog stays.
plat::Result RangeDialogMessage(const RangeDialogKind& kind, plat::Window dialog, plat::Message m,
                                plat::Param first);

// Runs an output busy (mouse captured, wait cursor) with set as the current note
// set, then shows the note view's note again, because reading notes reused the
// note buffer.
void RunWithNoteSet(int set, void (*output)(void* context), void* context);
