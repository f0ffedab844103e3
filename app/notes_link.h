#pragma once
// The link between the notes pane and the shell: the notes' link table and the
// passage window's note entries, filled at start-up and cleared at shutdown.

void LinkNotesPane();
void UnlinkNotesPane();
// Repaints the verse list and the passage window, whose note marks follow the set.
void RepaintNoteMarkPanes();
