#pragma once
// The window procedures of the four pane classes, for their registration: each is
// the procedure of its pane, from views/ and notes/window/.
#include "platform/messages.h"

plat::WindowProc PassageProcedure();
plat::WindowProc VerseListProcedure();
plat::WindowProc NotesWindowProcedure();
plat::WindowProc NoteEditorProcedure();
