// The passage window's context menu and the commands that come back to it: Copy,
// the searches with the selected text, and the rest passed on to the main window.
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
#include "text/verse_records.h"
#include "views/menu_keys.h"
#include "views/passage_handlers.h"
#include "views/passage_links.h"
#include "views/passage_text.h"
#include "views/passage_window.h"
#include "views/selection_search.h"
#include "views/shell_links.h"
#include "views/strongs_word.h"
#include "views/view_options.h"

namespace {

constexpr int BookmarkCount = CmdLastGoToBookmark - CmdFirstGoToBookmark + 1;

// The verse "Topics for this verse..." is about: the one under the last context
// menu's press (the top verse, where the caret is, for the keyboard's), NoVerse
// for a press on no verse. Set only by the right-button press.
int TopicsMenuVerse = NoVerse;

bool Selected() {
  return SelectionOwner == SelectPassage;
}

plat::Menu BookMenu() {
  plat::Menu m = plat::MakePopupMenu();
  for (int book = 1; book <= BookCount; ++book) {
    // Ecclesiastes, Matthew and James start the second, third and fourth columns.
    bool column = book == 21 || book == 40 || book == 59;
    plat::AppendItem(m, CmdGoToBook(book), BookNames[book],
                     column ? plat::MenuNewColumn : plat::MenuPlain);
  }
  return m;
}

// The go-to items carry the texts the Bookmarks menu shows ("%s %d:%d\tCtrl+%d").
plat::Menu GoToBookmarkMenu() {
  plat::Menu m = plat::MakePopupMenu();
  plat::Menu bar = ShellLinks.mainWindow ? plat::MenuOf(ShellLinks.mainWindow) : nullptr;
  for (int i = 0; i < BookmarkCount; ++i) {
    std::string text = bar ? plat::ItemText(bar, CmdFirstGoToBookmark + i) : std::string();
    if (text.empty()) {
      char fallback[48];
      std::snprintf(fallback, sizeof fallback, "%s 1:1\tCtrl+%d", BookNames[1], (i + 1) % 10);
      text = fallback;
    }
    plat::AppendItem(m, CmdFirstGoToBookmark + i, text);
  }
  return m;
}

plat::Menu SetBookmarkMenu() {
  plat::Menu m = plat::MakePopupMenu();
  for (int i = 0; i < BookmarkCount; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "Set %d\tCtrl+Alt+%d", i + 1, (i + 1) % 10);
    plat::AppendItem(m, CmdFirstSetBookmark + i, text);
  }
  return m;
}

void AppendSelectionItem(plat::Menu m, int id, const std::string& text) {
  plat::AppendItem(m, id, text, Selected() ? plat::MenuPlain : plat::MenuGreyed);
}

// An item with the keys the main menu shows for its command.
void AppendKeyedItem(plat::Menu m, int id, const char* label, unsigned flags = plat::MenuPlain) {
  plat::AppendItem(m, id, WithMenuKeys(label, id), flags);
}

// The whole context menu; R is the reference of the target verse.
plat::Menu ContextMenu() {
  char reference[32], text[64];
  FormatVerseReference(PassageSelectionTarget(), reference, sizeof reference);
  plat::Menu m = plat::MakePopupMenu();
  AppendSelectionItem(m, CmdCopy, WithMenuKeys("Copy Selected Text", CmdCopy));
  AppendKeyedItem(m, CmdCopyRange, "Copy Range...");
  plat::AppendItem(m, CmdSaveRange, "Save Range...");
  AppendKeyedItem(m, CmdPrintRange, "Print Range...");
  plat::AppendSeparator(m);
  AppendKeyedItem(m, CmdGoToVerse, "Go to Verse...");
  plat::AppendPopup(m, BookMenu(), "Go to Book");
  AppendKeyedItem(m, CmdPreviousChapter, "Previous Chapter");
  AppendKeyedItem(m, CmdNextChapter, "Next Chapter");
  AppendKeyedItem(m, CmdPreviousBook, "Previous Book");
  AppendKeyedItem(m, CmdNextBook, "Next Book");
  plat::AppendSeparator(m);
  plat::AppendItem(m, CmdTodaysProverb, "Today's Proverb");
  plat::AppendPopup(m, GoToBookmarkMenu(), "Go to Bookmark");
  std::snprintf(text, sizeof text, "Set a Bookmark to %s", reference);
  plat::AppendPopup(m, SetBookmarkMenu(), text);
  plat::AppendSeparator(m);
  std::snprintf(text, sizeof text, "Go to Note for %s", reference);
  bool editing = PassageLinks.noteEditing && PassageLinks.noteEditing();
  AppendKeyedItem(m, CmdNoteForPassage, text, editing ? plat::MenuGreyed : plat::MenuPlain);
  std::snprintf(text, sizeof text, "Edit Note for %s", reference);
  plat::AppendItem(m, CmdEditNoteForPassage, text, editing ? plat::MenuGreyed : plat::MenuPlain);
  plat::AppendItem(m, CmdTopicsForVerse, "Topics for this verse...",
                   TopicsMenuVerse == NoVerse ? plat::MenuGreyed : plat::MenuPlain);
  plat::AppendSeparator(m);
  AppendSelectionItem(m, CmdWordSearch, "Word Search with Selected Text...");
  AppendSelectionItem(m, CmdPhraseSearch, "Phrase Search with Selected Text...");
  AppendSelectionItem(m, CmdSearchNotes, "Search Notes with Selected Text...");
  AppendKeyedItem(m, CmdStrongsNumber, "Strong's Number...", StrongsItemFlags(StrongsMenuWord));
  return m;
}

void ShowStop(const char* text, const char* caption) {
  plat::ShowMessage(ShellLinks.mainWindow, text, caption, plat::MessageIcon::Stop);
}

// Copy: the selection text onto the clipboard as plain text. A failed allocation
// or a clipboard that cannot be opened is reported; the selection stays.
void CopySelection() {
  char* text = BuildPassageSelectionText();
  if (!text) return ShowStop("ReadWndCopyError -- Please notify the author!!", "Error");
  if (!plat::ClipboardPutText(text)) ShowStop("Could not open Clipboard", "Copy Error");
  plat::FreeBlock(text);
}

// The searches with the selected text, from its copy.
void SearchWithSelection(int id) {
  char* text = BuildPassageSelectionText();
  if (!text) return;
  SearchWithSelectedText(id, text);
  plat::FreeBlock(text);
}

bool PassedOn(int id) {
  return (id >= CmdFirstGoToBookmark && id <= CmdLastSetBookmark) ||
         (id >= CmdFirstBook && id <= CmdLastBook) || id == CmdGoToVerse ||
         (id >= CmdPreviousChapter && id <= CmdNextBook) || id == CmdCopyRange ||
         id == CmdSaveRange || id == CmdNoteForPassage || id == CmdEditNoteForPassage ||
         id == CmdTodaysProverb || id == CmdPrintRange;
}

}  // namespace

// The verse of the selection's anchor when the passage owns a selection that lies
// within the page shown (anchor at or after the top, end at or before the last
// visible verse); otherwise the current verse.
int PassageSelectionTarget() {
  if (SelectionOwner == SelectPassage && SelectionAnchor.verse >= CurrentVerse &&
      SelectionEnd.verse <= LastVisibleVerse && SelectionAnchor.verse >= 0) {
    return SelectionAnchor.verse;
  }
  return CurrentVerse;
}

// Builds the copy text of the passage selection with the paragraph format and the
// copy format's Brackets option. Null when the block cannot be allocated.
char* BuildPassageSelectionText() {
  return BuildSelectionText(SelectionAnchor, SelectionEnd, ParagraphFormat, Brackets != 0);
}

// A right-button press (or Shift+F10's press at (1, 1)) focuses the window if need
// be and tracks the context menu at the pointer; its command comes back here.
void OnPassageRightDown(plat::Window w, int x, int y) {
  if (plat::FocusedWindow() != w) plat::SetFocusTo(w);
  StrongsMenuWord = ContextMenuWord(PassageWordAt(x, y));
  TextPosition under = NoPosition;
  TopicsMenuVerse = HitTestPassage(x, y, &under) ? under.verse : NoVerse;
  plat::Menu menu = ContextMenu();
  plat::Point at = plat::ClientToScreen(w, {x, y});
  plat::TrackPopup(menu, at.x, at.y, w);
  plat::DeleteMenu(menu);
}

// Commands of the context menu or routed here by the shell: Copy and the searches
// need a passage selection; Strong's Number... opens the word study of the menu's
// word; Topics for this verse... lists the topics of the menu's verse; the navigation, bookmark,
// range and note commands go on to the main window unchanged; anything else is ignored.
void OnPassageCommand(int id) {
  if (id == CmdCopy) {
    if (Selected()) CopySelection();
  } else if (id == CmdWordSearch || id == CmdPhraseSearch || id == CmdSearchNotes) {
    if (Selected()) SearchWithSelection(id);
  } else if (id == CmdStrongsNumber) {
    if (PassageLinks.openWordStudy) PassageLinks.openWordStudy(StrongsMenuWord);
  } else if (id == CmdTopicsForVerse) {
    if (TopicsMenuVerse != NoVerse && PassageLinks.showVerseTopics)
      PassageLinks.showVerseTopics(TopicsMenuVerse);
  } else if (PassedOn(id)) {
    SendToMain(id);
  }
}
