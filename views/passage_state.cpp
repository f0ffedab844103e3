// The views' process-wide state, defined in one place: the passage window's handle
// and page, the selection shared by the three panes, the display options and the
// passage window's link table, and the reset of the views' state to a first start's.
// Each header says who may change its part.
#include <algorithm>

#include "views/passage_history.h"
#include "views/passage_links.h"
#include "views/passage_window.h"
#include "views/selection.h"
#include "views/verse_list_options.h"
#include "views/verse_list_window.h"
#include "views/view_options.h"
#include "views/view_state.h"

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

// views/view_options.h
int ParagraphFormat = DefaultParagraphFormat;
int Italics = DefaultItalics;
int BindNotes = DefaultBindNotes;
int StrongsNumbers = DefaultStrongsNumbers;
ViewFont ReadWindowFont = DefaultViewFont;
int PassageFontStep = 0;

// The chosen height with PassageFontStep tenths of it added, rounded to the
// nearest pixel and never below 4 pixels, the smallest height the settings keep; a
// step outside its range counts as the nearest end of it.
int PassageFontHeight() {
  const int step = std::clamp(PassageFontStep, MinPassageFontStep, MaxPassageFontStep);
  return std::max(4, (ReadWindowFont.height * (10 + step) + 5) / 10);
}

// views/passage_links.h
PassageLinkTable PassageLinks;

// The passage at Genesis 1:1 and the verse list at its first entry, no selection, the
// display options at their defaults and the verse list's at theirs, no history
// (ResetVerseListOptions). The measures of the last layout pass, which the next pass
// rewrites, the window handles and the link table stay: the layout, the windows'
// Create and Destroy and the shell own them.
void ResetViewState() {
  CurrentVerse = 0;
  VerseListTop = 0;
  SelectionOwner = SelectNone;
  SelectionAnchor = NoPosition;
  SelectionEnd = NoPosition;
  DragSelecting = false;
  ParagraphFormat = DefaultParagraphFormat;
  Italics = DefaultItalics;
  BindNotes = DefaultBindNotes;
  StrongsNumbers = DefaultStrongsNumbers;
  ReadWindowFont = DefaultViewFont;
  PassageFontStep = 0;
  ForgetPassageHistory();
  ResetVerseListOptions();
}
