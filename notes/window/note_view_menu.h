#pragma once
// The note view's context menu.
#include "platform/messages.h"

// Focuses the note view if it has not the focus and shows the menu at the client
// point (x, y) of the view; the chosen command goes to the main window.
void OpenNoteViewMenu(plat::Window view, int x, int y);
