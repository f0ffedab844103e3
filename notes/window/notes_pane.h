#pragma once
// The notes pane: the note-set tabs with their note marks, the notes window (class
// NOTEWND) with its read-only note view, showing a note, and the note editor frame
// (class NOTEEDIT).
#include "platform/messages.h"

// note_show.cpp
// Loads the verse's note of the current set into noteBuffer, shows it in the note
// view and makes the verse the note verse.
void ShowNote(int verse);
// The part of noteBuffer that the note view has selected, at most maxBytes bytes,
// copied into out with its zero byte; false (out untouched) when nothing is
// selected.
bool CopyNoteViewSelection(char* out, int maxBytes);

// note_tabs.cpp
void RefreshNoteSetTabs();
// Removes every tab and inserts one per set with its plain name, then selects the
// current set's tab.
void RebuildNoteSetTabs();
// Makes the labels be built again at the next RefreshNoteSetTabs.
void ForgetNoteSetTabMarks();
// The user selected another tab of the note-set tabs.
void NoteSetTabChanged();
// Makes set the current set: shows the note verse's note in it, selects its tab and
// repaints the panes whose note marks depend on it.
void SelectNoteSet(int set);

// notes_window.cpp
plat::Result NotesWindowProc(plat::Window w, plat::Message m, plat::Param first,
                             plat::Param second);
// Puts the note view's own handling under the notes' (double click, context menu).
void SubclassNoteView(plat::Window noteView);

// note_editor.cpp
plat::Result NoteEditorFrameProc(plat::Window w, plat::Message m, plat::Param first,
                                 plat::Param second);
// The caption of the editor frame: "Editing note "%s" for %s %d:%d".
void FormatEditorCaption(char* out, int size);
// The Edit menu's Cut, Copy and Paste for the notes pane; Copy returns false when
// neither the note view nor the note editor owns the selection.
void CutNoteEditorSelection();
bool CopyNoteSelection();
void PasteIntoNoteEditor();

// note_editor_close.cpp
// Asks about a changed note in the editor before the program closes; true when it
// may close (nothing changed, No, or Yes and the note was stored).
bool NoteEditorLetsProgramClose();

// notes_font.cpp
// Makes the notes font from its description and gives it to both rich edits; the
// font made before is released.
void ApplyNotesFont();
void ReleaseNotesFont();
