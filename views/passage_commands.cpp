// Navigation and view commands of the passage, as the shell's command table calls
// them.
#include "views/passage_commands.h"

#include "platform/window.h"
#include "res/commands.h"
#include "text/verse_records.h"
#include "views/goto_verse_dialog.h"
#include "views/passage_history.h"
#include "views/passage_links.h"
#include "views/passage_window.h"
#include "views/shell_links.h"
#include "views/verse_list_window.h"
#include "views/view_options.h"

// Go to Book: the first verse of book ID - CmdBookBase. An ID outside the 66 books does
// nothing.
void GoToBookCommand(int id) {
  int v = FindVerse(id - CmdBookBase, 1, 1);
  if (v != NoVerse) JumpToVerse(v);
}

// Go To Verse: the dialog, then the passage pane shown and focused.
void GoToVerseCommand(int) {
  plat::RunModalDialog(GotoVerseTemplate, ShellLinks.mainWindow, GotoVerseProc);
  ShowPaneIfHidden(CmdViewPassage);
  if (PassageWindow) plat::SetFocusTo(PassageWindow);
}

// Previous and next chapter, previous and next book: the pane is shown, then the
// passage moves to the start the walk finds from the current verse.
void ChapterStepCommand(int id) {
  ShowPaneIfHidden(CmdViewPassage);
  switch (id) {
    case CmdPreviousChapter:
      SetCurrentVerse(PreviousChapterStart(CurrentVerse));
      break;
    case CmdNextChapter:
      SetCurrentVerse(NextChapterStart(CurrentVerse));
      break;
    case CmdPreviousBook:
      SetCurrentVerse(PreviousBookStart(CurrentVerse));
      break;
    case CmdNextBook:
      SetCurrentVerse(NextBookStart(CurrentVerse));
      break;
    default:
      break;
  }
}

// Paragraph Format: toggles the option and its check mark; word numbers change with
// the format, so a passage selection is dropped (Copy greys). Repaints the passage.
void ParagraphFormatCommand(int) {
  ParagraphFormat = !ParagraphFormat;
  CheckCommand(CmdParagraphFormat, ParagraphFormat != 0);
  if (SelectionOwner == SelectPassage) {
    SelectionOwner = SelectNone;
    EnableCommand(CmdCopy, false);
  }
  SetCurrentVerse(CurrentVerse);
}

// The italics modes CmdItalicsItalic, CmdItalicsBrackets, CmdItalicsNormal (italic type, brackets,
// normal text): moves the check mark to the new mode and repaints the passage and the verse list.
void ItalicsCommand(int id) {
  CheckCommand(CmdItalicsItalic + Italics, false);
  Italics = id - CmdItalicsItalic;
  CheckCommand(id, true);
  SetCurrentVerse(CurrentVerse);
  if (PassageLinks.repaintVerseList) PassageLinks.repaintVerseList();
}

// View > Larger, Smaller Passage Text and Passage Text at Chosen Size: one step
// larger or smaller, within the steps' range, or back to the chosen height; the
// passage is laid out again from its current verse.
void PassageFontStepCommand(int id) {
  if (id == CmdPassageFontLarger && PassageFontStep < MaxPassageFontStep) ++PassageFontStep;
  if (id == CmdPassageFontSmaller && PassageFontStep > MinPassageFontStep) --PassageFontStep;
  if (id == CmdPassageFontChosen) PassageFontStep = 0;
  SetCurrentVerse(CurrentVerse);
}

// Copy for a passage or verse-list selection goes to that window, which writes the
// clipboard. The other panes' selections are theirs to copy.
void CopyCommand(int) {
  plat::Window owner = SelectionOwner == SelectPassage     ? PassageWindow
                       : SelectionOwner == SelectVerseList ? VerseListView
                                                           : nullptr;
  if (owner) plat::SendTo(owner, plat::Message::Command, plat::PackWords(CmdCopy, 0), 0);
}
