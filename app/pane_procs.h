#pragma once
// The window procedures of the four pane classes. The passage window's comes from
// views/ once it exists; the others stand in until their windows are built.
#include "platform/messages.h"

plat::WindowProc PassageProcedure();
plat::WindowProc VerseListProcedure();
plat::WindowProc NotesWindowProcedure();
plat::WindowProc NoteEditorProcedure();
