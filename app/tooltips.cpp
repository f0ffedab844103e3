// The toolbar's tooltips: fixed texts, and three that name the verse a command would
// act on.
#include "app/tooltips.h"

#include <cstdio>

#include "app/pane_targets.h"
#include "res/commands.h"
#include "search/search_state.h"
#include "text/verse_records.h"

namespace {

struct FixedTip {
  int command;
  const char* text;
};

const FixedTip FixedTips[] = {
    {CmdHelpTopics, "Help (F1)"},
    {CmdWordSearch, "Word(s) Search (Alt+W)"},
    {CmdPhraseSearch, "Phrase Search (Alt+P)"},
    {CmdGoToVerse, "Go to a Verse (Alt+G)"},
    {CmdWordListSearch, "Word(s) Search with word list (Alt+L)"},
    {CmdViewVerseList, "Show/Hide Verse List Window (F2)"},
    {CmdViewPassage, "Show/Hide Passage Window (F3)"},
    {CmdViewNotes, "Show/Hide Notes Window (F4)"},
    {CmdCopyVerse, "Copy a Verse (F5)"},
    {CmdCopyRange, "Copy a Range of Verses (F6)"},
    {CmdCopyVerseList, "Copy the Verse List (F7)"},
    {CmdCopyVerseReferences, "Copy the Reference List (F8)"},
    {CmdSaveRange, "Save a Range of verses"},
    {CmdSaveVerseList, "Save the Verse List"},
    {CmdCut, "Cut (Ctrl+X)"},
    {CmdCopy, "Copy (Ctrl+C)"},
    {CmdPaste, "Paste (Ctrl+V)"},
    {CmdGoToNote, "Go to a Note (Alt+N)"},
    {CmdEditNote, "Edit Current Note (Alt+E)"},
    {CmdSearchNotes, "Search Notes (Alt+T)"},
    {CmdVerseForNote, "Read Verse for Current Note (F11)"},
};

// "%s %d:%d" with the abbreviation, chapter and verse of v.
void ShortReference(int v, char* out, size_t size) {
  std::snprintf(out, size, "%s %d:%d", BookAbbreviations[VerseBook(v)], VerseChapter(v),
                VerseNumber(v));
}

}  // namespace

// Fills out with the tip of the button of command, as the toolbar asks for it when
// the mouse rests on the button. Read Context and Note for Verse in Verse List name
// the verse list's target entry (or say "Verse in Verse List" while the list is
// empty), Note for Verse in Passage the passage's target verse.
void ToolTipText(int command, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  for (const FixedTip& tip : FixedTips) {
    if (tip.command == command) {
      std::snprintf(out, size, "%s", tip.text);
      return;
    }
  }
  if (VerseRecords == nullptr) return;
  const bool haveList = VerseListCount != 0;
  char ref[48];
  switch (command) {
    case CmdReadContext:
      if (!haveList) {
        std::snprintf(out, size, "Read Context of Verse in Verse List (F12)");
      } else {
        ShortReference(VerseListTargetVerse(), ref, sizeof ref);
        std::snprintf(out, size, "Read Context of %s (F12)", ref);
      }
      return;
    case CmdNoteForPassage:
      ShortReference(PassageTargetVerse(), ref, sizeof ref);
      std::snprintf(out, size, "Note for %s (F10)", ref);
      return;
    case CmdNoteForVerseList:
      if (!haveList) {
        std::snprintf(out, size, "Note for Verse in Verse List (F9)");
      } else {
        ShortReference(VerseListTargetVerse(), ref, sizeof ref);
        std::snprintf(out, size, "Note for %s (F9)", ref);
      }
      return;
    default:
      return;
  }
}
