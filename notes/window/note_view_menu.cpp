// The note view's context menu: copying, editing, stepping through notes and sets,
// the go-to commands, binding, and searching with the selected text.
#include "notes/window/note_view_menu.h"

#include "notes/window/notes_links.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "res/commands.h"
#include "views/menu_keys.h"
#include "views/selection.h"
#include "views/shell_links.h"
#include "views/view_options.h"

namespace {

using plat::MenuPlain;

constexpr unsigned Greyed(bool greyed) {
  return greyed ? plat::MenuGreyed : MenuPlain;
}

// An item with the keys the main menu shows for its command.
void AppendKeyedItem(plat::Menu m, int id, const char* label, unsigned flags = MenuPlain) {
  plat::AppendItem(m, id, WithMenuKeys(label, id), flags);
}

// The rows in menu order. Without a selection in the view the copy and search items
// are greyed; without a verse list the verse-list item is.
plat::Menu BuildNoteViewMenu() {
  const bool noSelection = SelectionOwner != SelectNoteView;
  const bool noList =
      NotesLinks.verseListTopVerse == nullptr || NotesLinks.verseListTopVerse() == -1;
  plat::Menu m = plat::MakePopupMenu();
  AppendKeyedItem(m, CmdCopy, "Copy Selected Text", Greyed(noSelection));
  plat::AppendSeparator(m);
  AppendKeyedItem(m, CmdEditNote, "Edit This Note");
  plat::AppendSeparator(m);
  AppendKeyedItem(m, CmdPreviousNote, "Previous Note");
  AppendKeyedItem(m, CmdNextNote, "Next Note");
  AppendKeyedItem(m, CmdPreviousNoteSet, "Previous Note Set");
  AppendKeyedItem(m, CmdNextNoteSet, "Next Note Set");
  plat::AppendSeparator(m);
  AppendKeyedItem(m, CmdNoteForVerseList, "Go to Note for Verse in Verse List", Greyed(noList));
  AppendKeyedItem(m, CmdNoteForPassage, "Go to Note for Verse in Passage");
  AppendKeyedItem(m, CmdGoToNote, "Go to Note for Verse...");
  AppendKeyedItem(m, CmdVerseForNote, "Read Verse for this Note");
  plat::AppendSeparator(m);
  plat::AppendItem(m, CmdBindNotes, "Bind Notes to Passage Window",
                   BindNotes ? plat::MenuChecked : MenuPlain);
  plat::AppendSeparator(m);
  plat::AppendItem(m, CmdWordSearchSelection, "Word Search with Selected Text...",
                   Greyed(noSelection));
  plat::AppendItem(m, CmdPhraseSearchSelection, "Phrase Search with Selected Text...",
                   Greyed(noSelection));
  plat::AppendItem(m, CmdNoteSearchSelection, "Search Notes with Selected Text...",
                   Greyed(noSelection));
  return m;
}

}  // namespace

void OpenNoteViewMenu(plat::Window view, int x, int y) {
  if (plat::FocusedWindow() != view) plat::SetFocusTo(view);
  plat::Menu m = BuildNoteViewMenu();
  const plat::Point at = plat::ClientToScreen(view, plat::Point{x, y});
  plat::TrackPopup(m, at.x, at.y, ShellLinks.mainWindow);
  plat::DeleteMenu(m);
}
