// The toolbar's tooltips: fixed texts, and three that name the verse a command would
// act on.
#include "app/tooltips.h"

#include <cstdio>
#include <string>

#include "app/pane_targets.h"
#include "res/commands.h"
#include "search/search_state.h"
#include "text/verse_records.h"
#include "views/menu_keys.h"

namespace {

struct FixedTip {
  int command;
  const char* text;
};

// Each tip is its text, then the keys the main menu shows for its command in brackets.
const FixedTip FixedTips[] = {
    {CmdHelpTopics, "Help"},
    {CmdWordSearch, "Word(s) Search"},
    {CmdPhraseSearch, "Phrase Search"},
    {CmdGoToVerse, "Go to a Verse"},
    {CmdWordListSearch, "Word(s) Search with word list"},
    {CmdViewVerseList, "Show/Hide Verse List Window"},
    {CmdViewPassage, "Show/Hide Passage Window"},
    {CmdViewNotes, "Show/Hide Notes Window"},
    {CmdCopyVerse, "Copy a Verse"},
    {CmdCopyRange, "Copy a Range of Verses"},
    {CmdCopyVerseList, "Copy the Verse List"},
    {CmdCopyVerseReferences, "Copy the Reference List"},
    {CmdSaveRange, "Save a Range of verses"},
    {CmdSaveVerseList, "Save the Verse List"},
    {CmdCut, "Cut"},
    {CmdCopy, "Copy"},
    {CmdPaste, "Paste"},
    {CmdGoToNote, "Go to a Note"},
    {CmdEditNote, "Edit Current Note"},
    {CmdSearchNotes, "Search Notes"},
    {CmdVerseForNote, "Read Verse for Current Note"},
};

// Writes text, then " (keys)" when the main menu shows keys for command.
void WithKeys(const char* text, int command, char* out, size_t size) {
  std::string keys = MenuKeysOf(command);
  if (keys.empty()) {
    std::snprintf(out, size, "%s", text);
  } else {
    std::snprintf(out, size, "%s (%s)", text, keys.c_str());
  }
}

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
      WithKeys(tip.text, command, out, size);
      return;
    }
  }
  if (VerseRecords == nullptr) return;
  const bool haveList = VerseListCount != 0;
  char ref[48], text[64];
  switch (command) {
    case CmdReadContext:
      if (!haveList) {
        WithKeys("Read Context of Verse in Verse List", command, out, size);
      } else {
        ShortReference(VerseListTargetVerse(), ref, sizeof ref);
        std::snprintf(text, sizeof text, "Read Context of %s", ref);
        WithKeys(text, command, out, size);
      }
      return;
    case CmdNoteForPassage:
      ShortReference(PassageTargetVerse(), ref, sizeof ref);
      std::snprintf(text, sizeof text, "Note for %s", ref);
      WithKeys(text, command, out, size);
      return;
    case CmdNoteForVerseList:
      if (!haveList) {
        WithKeys("Note for Verse in Verse List", command, out, size);
      } else {
        ShortReference(VerseListTargetVerse(), ref, sizeof ref);
        std::snprintf(text, sizeof text, "Note for %s", ref);
        WithKeys(text, command, out, size);
      }
      return;
    default:
      return;
  }
}
