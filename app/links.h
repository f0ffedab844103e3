#pragma once
// The link tables of the panes and dialogs below the shell: filled with the shell's
// windows and services at start-up (OnMainCreate), emptied at shutdown (OnMainDestroy).

void LinkPanes();
void UnlinkPanes();
// Repaints the verse list and the passage window, whose note marks follow the set.
void RepaintNoteMarkPanes();
