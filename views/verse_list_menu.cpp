// The verse list's context menu and the commands that come back to it: Copy, the
// searches with the selected text, Delete from list, and the rest passed on to the
// main window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "output/format_options.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/memory_blocks.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "res/commands.h"
#include "search/search_state.h"
#include "text/reference.h"
#include "views/menu_keys.h"
#include "views/passage_links.h"
#include "views/passage_text.h"
#include "views/selection_search.h"
#include "views/shell_links.h"
#include "views/strongs_word.h"
#include "views/verse_list_handlers.h"
#include "views/verse_list_text.h"
#include "views/verse_list_window.h"

namespace {

bool Selected() {
  return SelectionOwner == SelectVerseList;
}

void AppendSelectionItem(plat::Menu m, int id, const std::string& text) {
  plat::AppendItem(m, id, text, Selected() ? plat::MenuPlain : plat::MenuGreyed);
}

// The whole context menu; R is the reference of the target entry.
plat::Menu ContextMenu() {
  char reference[32], text[64];
  FormatVerseReference(VerseList[VerseListTargetEntry()], reference, sizeof reference);
  plat::Menu m = plat::MakePopupMenu();
  AppendSelectionItem(m, CmdCopy, WithMenuKeys("Copy Selected Text", CmdCopy));
  plat::AppendItem(m, CmdCopyVerseList, WithMenuKeys("Copy Verse List", CmdCopyVerseList));
  plat::AppendItem(m, CmdSaveVerseList, "Save Verse List...");
  plat::AppendItem(m, CmdPrintVerseList, "Print Verse List...");
  plat::AppendSeparator(m);
  std::snprintf(text, sizeof text, "Read Context of %s", reference);
  plat::AppendItem(m, CmdReadContext, WithMenuKeys(text, CmdReadContext, "Enter"));
  plat::AppendSeparator(m);
  std::snprintf(text, sizeof text, "Delete %s From List\tDelete", reference);
  plat::AppendItem(m, CmdDeleteFromList, text);
  plat::AppendSeparator(m);
  std::snprintf(text, sizeof text, "Go to Note (%s)", reference);
  bool editing = PassageLinks.noteEditing && PassageLinks.noteEditing();
  plat::AppendItem(m, CmdNoteForVerseList, WithMenuKeys(text, CmdNoteForVerseList),
                   editing ? plat::MenuGreyed : plat::MenuPlain);
  plat::AppendSeparator(m);
  AppendSelectionItem(m, CmdWordSearch, "Word Search with Selected Text...");
  AppendSelectionItem(m, CmdPhraseSearch, "Phrase Search with Selected Text...");
  AppendSelectionItem(m, CmdSearchNotes, "Search Notes with Selected Text...");
  plat::AppendItem(m, CmdStrongsNumber, WithMenuKeys("Strong's Number...", CmdStrongsNumber),
                   StrongsItemFlags(StrongsMenuWord));
  return m;
}

// Copy: the selection text onto the clipboard as plain text. A failed allocation
// does nothing; a clipboard that cannot be opened is reported.
void CopySelection() {
  char* text = BuildVerseListSelectionText();
  if (!text) return;
  if (!plat::ClipboardPutText(text)) {
    plat::ShowMessage(ShellLinks.mainWindow, "Could not open Clipboard", "Copy Error",
                      plat::MessageIcon::Stop);
  }
  plat::FreeBlock(text);
}

// The searches with the selected text, from its copy.
void SearchWithSelection(int id) {
  char* text = BuildVerseListSelectionText();
  if (!text) return;
  SearchWithSelectedText(id, text);
  plat::FreeBlock(text);
}

bool PassedOn(int id) {
  return id == CmdReadContext || id == CmdCopyVerseList || id == CmdSaveVerseList ||
         id == CmdNoteForVerseList || id == CmdPrintVerseList;
}

}  // namespace

// The entry at the selection's anchor when the verse list owns a selection that lies
// within the entries shown (anchor at or after the top, end at or before the last
// visible entry); otherwise the top entry, kept inside the list whoever set the top.
int VerseListTargetEntry() {
  if (SelectionOwner == SelectVerseList && SelectionAnchor.verse >= VerseListTop &&
      SelectionEnd.verse <= LastVisibleListItem && SelectionAnchor.verse < VerseListCount) {
    return SelectionAnchor.verse;
  }
  return std::clamp(VerseListTop, 0, std::max(0, VerseListCount - 1));
}

// Builds the copy text of the verse-list selection with the copy format's Brackets
// option. Null when the block cannot be allocated.
char* BuildVerseListSelectionText() {
  return BuildListSelectionText(VerseList, VerseListCount, SelectionAnchor, SelectionEnd,
                                Brackets != 0);
}

// A right-button press (or Shift+F10's press at (1, 1)) focuses the window if need
// be and, when the list has entries, tracks the context menu at the pointer; its
// command comes back here.
void OnVerseListRightDown(plat::Window w, int x, int y) {
  if (plat::FocusedWindow() != w) plat::SetFocusTo(w);
  if (VerseListCount <= 0) return;
  StrongsMenuWord = ContextMenuWord(VerseListWordAt(x, y));
  plat::Menu menu = ContextMenu();
  plat::Point at = plat::ClientToScreen(w, {x, y});
  plat::TrackPopup(menu, at.x, at.y, w);
  plat::DeleteMenu(menu);
}

// Commands of the context menu or routed here by the shell: Copy and the searches
// need a verse-list selection; Delete removes the target entry; Strong's Number...
// opens the word study of the menu's word; Read Context, the
// list's output commands and Note for Verse go on to the main window unchanged;
// anything else is ignored.
void OnVerseListCommand(int id) {
  if (id == CmdCopy) {
    if (Selected()) CopySelection();
  } else if (id == CmdWordSearch || id == CmdPhraseSearch || id == CmdSearchNotes) {
    if (Selected()) SearchWithSelection(id);
  } else if (id == CmdDeleteFromList) {
    if (VerseListCount > 0) DeleteFromVerseList();
  } else if (id == CmdStrongsNumber) {
    if (PassageLinks.openWordStudy) PassageLinks.openWordStudy(StrongsMenuWord);
  } else if (PassedOn(id)) {
    SendToMain(id);
  }
}
