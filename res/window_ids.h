#pragma once
// Every child-window ID of the main window's panes and bars and every part of its
// status bar, named once: the shell makes the windows with these IDs and the panes,
// the notifications and the tests find them by them. Include nothing here, so that
// any file of any folder may use these names.

enum ChildWindowId : int {
  StatusBarId = 0,
  VerseListTabsId = 1,  // the tab control of the Verse List and Reference List pages
  PassageTabsId = 2,    // the tab control of the passage, one "Passage" tab
  VerseListViewId = 3,  // the verse list, a page of the verse-list tabs
  ReferenceListId = 5,  // the Reference List box, the other page
  ToolbarId = 6,
  NotesTabsId = 7,         // the tab control of the note sets, one tab per set
  NotesWindowId = 8,       // the notes window, on the note-set tabs
  NoteViewId = 9,          // the read-only note view, in the notes window
  PassageWindowId = 10,    // the passage window, on the passage tabs
  NoteEditorFrameId = 10,  // the note editor frame, a child of the main window itself
  NoteEditorId = 13,       // the editor, in the note editor frame
  NoteSaveButton = 211,    // the frame's Save, Cancel and Help buttons
  NoteCancelButton = 212,
  NoteHelpButton = 213,
};

// The parts of the status bar, left to right.
enum StatusPart : int {
  StatusPartSummary = 0,  // a search's summary, or the heading of a cross-reference list
  StatusPartEntry = 1,    // the verse list's current entry
  StatusPartNote = 2,     // the verse of the note shown
  StatusPartPassage = 3,  // the passage's current verse
  StatusPartRange = 4,    // the search range, up to the right edge
  StatusPartCount = 5,
};
