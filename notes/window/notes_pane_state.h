#pragma once
// Process-wide state of the notes pane, the note editor and the note search dialog.
// Defined in notes_pane_state.cpp; each item says who may change it.
#include <string>

#include "platform/dc.h"
#include "views/view_options.h"

// True while a note is edited: the layout then shows the note editor frame in place
// of the note-set tabs. Changed only by the note editor (open and close).
extern bool NoteEditing;
// The editor's text as it was opened (line breaks as CR LF), so that closing the
// program can tell whether the user changed it. Changed only by the note editor
// (open and close).
extern std::string NoteEditorOpenedText;

// The notes font as the settings keep it (NoteFontHeight, NoteFontWeight,
// NoteFontName). Changed only by the settings loader and the notes font chooser.
inline constexpr ViewFont DefaultNoteFont = {12, 400, "Courier New"};
extern ViewFont NoteWindowFont;
// The font object made from it and given to the note view and the note editor.
// Made by ApplyNotesFont, released by ReleaseNotesFont (notes_font.cpp).
extern plat::Font NotesFont;

// What the note-set tab labels were last built for: the verse of the verse list's
// top entry and the passage's current verse (NoVerse: none). Changed only by
// RefreshNoteSetTabs and ForgetNoteSetTabMarks.
extern int TabMarksListVerse;
extern int TabMarksPassageVerse;

// The note search's text: the text last searched for, at most 149 characters, empty
// at start-up. Changed by the Search Notes dialog and the "with selected text"
// commands; kept while the program runs, not saved.
constexpr int NoteSearchTextSize = 150;
extern char NoteSearchText[NoteSearchTextSize];

// Where the next Find of the note search starts: a verse and a byte offset into its
// note. Changed only by the Search Notes dialog.
struct NoteSearchPosition {
  int verse;
  int offset;
};
extern NoteSearchPosition NoteSearchFrom;

// The current set's name as the settings keep it (key NoteSet), beside its tab
// position (key Note): a start prefers the name, as the tabs are sorted then and a
// set made meanwhile moves the others. Filled from the table just before the
// settings are written; read by ChooseStartupNoteSet. Empty: no name stored.
constexpr int StoredSetNameSize = 400;  // 98 characters of up to four bytes, and more
extern char StoredSetName[StoredSetNameSize];

// True when this start made "My Notes" (a first start, or beside the shipped
// readings alone): it is then current whatever the settings say. Set by
// StartNotesPane, read by ShowStartupNote.
extern bool DefaultSetMadeAtStart;

// The name typed into the last Create or Rename Note Set dialog. Set by the dialog's
// OK, read by its command once the dialog has ended.
extern std::string TypedSetName;

// The note view's own procedure, which the notes' subclass calls first. Set by
// SubclassNoteView, cleared by StopNotesPane.
extern plat::WindowProc NoteViewOwnProc;
