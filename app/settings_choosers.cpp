// The choosers of the Options menu that change settings: the font dialog for the
// three fonts and the key-highlight colour dialog, and the commands that open them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/settings.h"
#include "app/settings_keys.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane.h"
#include "notes/window/notes_pane_state.h"
#include "platform/common_dialogs.h"
#include "search/search_state.h"
#include "views/passage_window.h"
#include "views/verse_list_options.h"

namespace {

// The colour dialog's sixteen custom colours: black at start, kept for the run
// only. Changed only by the colour dialog.
plat::Colour CustomColours[16] = {};

void RepaintVerseList() {
  if (VerseListView != nullptr) plat::Invalidate(VerseListView, true);
}

}  // namespace

// Shows the font dialog owned by the main window, starting from font. On OK the
// font takes the chosen height (in pixels, within the range the file allows),
// weight, italic and face, and the result is true; on Cancel it stays and the
// result is false.
bool ChooseViewFont(ViewFont& font) {
  plat::FontSpec desc{-font.height, font.weight, font.italic, font.name};
  if (!plat::ChooseFontDialog(MainWindow, desc)) return false;
  font.height = std::clamp(std::abs(desc.height), MinFontHeight, MaxFontHeight);
  font.weight = std::clamp(desc.weight, MinFontWeight, MaxFontWeight);
  font.italic = desc.italic;
  std::snprintf(font.name, sizeof font.name, "%s", desc.face.c_str());
  return true;
}

// Options > Fonts > Verse List: on OK the verse list repaints in the new font.
void VerseListFontCommand(int) {
  if (ChooseViewFont(VerseListFont)) RepaintVerseList();
}

// Options > Fonts > Passage Window: the dialog starts from the chosen font, not from
// the larger or smaller steps of it; on OK the passage shows the new font at the
// size chosen and is laid out again from its current verse.
void PassageFontCommand(int) {
  if (!ChooseViewFont(ReadWindowFont)) return;
  PassageFontStep = 0;
  SetCurrentVerse(CurrentVerse);
}

// Options > Fonts > Notes Window: on OK both rich edits get the new font and the
// note verse's note is shown again.
void NotesFontCommand(int) {
  if (!ChooseViewFont(NoteWindowFont)) return;
  ApplyNotesFont();
  ShowNote(NoteSetTable.noteVerse);
}

// Options > Key Highlight Color: the colour dialog starts from the current colour;
// on OK the colour is kept, no longer following the system's, and a verse list with
// entries repaints.
void KeyHighlightCommand(int) {
  plat::Colour colour = KeyHighlightInk();
  if (!plat::ChooseColourDialog(MainWindow, colour, CustomColours)) return;
  KeyHighlightColor = colour;
  if (VerseListCount != 0) RepaintVerseList();
}
