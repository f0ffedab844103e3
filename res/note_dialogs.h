#pragma once
// The dialog templates of the notes: Go to Note, Create and Rename Note Set, Search
// Notes and its progress box, with the IDs of their controls.
#include "platform/dialog.h"

// Buttons every one of these dialogs shares.
constexpr int NoteDialogOk = 1;
constexpr int NoteDialogCancel = 2;
constexpr int NoteDialogHelp = 9;

// GotoNote, CreateNoteSet and RenameNoteSet: one edit field, whose text is taken
// up to this many characters.
constexpr int NoteDialogNameField = 10;
constexpr int NoteDialogFieldChars = 98;

// SearchNotes.
constexpr int SearchNotesFindFirst = 1;  // the default button
constexpr int SearchNotesFindNext = 101;
constexpr int SearchNotesText = 102;
constexpr int SearchNotesCase = 14;
constexpr int SearchNotesSubString = 15;
constexpr int SearchNotesRange = 20;

// SearchProgress.
constexpr int NoteSearchProgressBar = 101;

extern const plat::DialogTemplate GotoNoteTemplate;
extern const plat::DialogTemplate CreateNoteSetTemplate;
extern const plat::DialogTemplate RenameNoteSetTemplate;
extern const plat::DialogTemplate SearchNotesTemplate;
extern const plat::DialogTemplate NoteSearchProgressTemplate;
