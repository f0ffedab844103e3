// The state of the notes pane, with its first-start values, and its link table.
#include "notes/window/notes_pane_state.h"

#include "notes/window/notes_links.h"
#include "text/verse_records.h"

NotesLinkTable NotesLinks;
bool NoteEditing = false;
std::string NoteEditorOpenedText;
ViewFont NoteWindowFont = DefaultNoteFont;
plat::Font NotesFont = nullptr;
int TabMarksListVerse = NoVerse;
int TabMarksPassageVerse = NoVerse;
char NoteSearchText[NoteSearchTextSize] = {};
NoteSearchPosition NoteSearchFrom = {0, 0};
plat::WindowProc NoteViewOwnProc = nullptr;
std::string TypedSetName;
char StoredSetName[StoredSetNameSize] = {};
bool DefaultSetMadeAtStart = false;
