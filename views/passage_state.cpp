// The views' process-wide state, defined in one place: the passage window's handle
// and page, the selection shared by the three panes, the display options and the
// passage window's link table. Each header says who may change its part.
#include "views/passage_links.h"
#include "views/passage_window.h"
#include "views/selection.h"
#include "views/view_options.h"

// views/passage_window.h
int CurrentVerse = 0;
int LastVisibleVerse = 1;
int PassageLineHeight = 16;
plat::Window PassageWindow = nullptr;

// views/selection.h
SelectionPane SelectionOwner = SelectNone;
TextPosition SelectionAnchor = NoPosition;
TextPosition SelectionEnd = NoPosition;
bool DragSelecting = false;

// views/view_options.h, with the first-start defaults
int ParagraphFormat = 0;
int Italics = ItalicsItalic;
int BindNotes = 1;
ViewFont ReadWindowFont = {16, 400, "Times New Roman"};

// views/passage_links.h
PassageLinkTable PassageLinks;
