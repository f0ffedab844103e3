// The toolbar's tooltips: fixed texts, and three that name the verse a command would
// act on.
#include "app/tooltips.h"

#include <cstdio>

#include "app/pane_targets.h"
#include "search/search_state.h"
#include "text/verse_records.h"

namespace {

struct FixedTip {
  int command;
  const char* text;
};

const FixedTip FixedTips[] = {
    {103, "Help (F1)"},
    {105, "Word(s) Search (Alt+W)"},
    {106, "Phrase Search (Alt+P)"},
    {116, "Go to a Verse (Alt+G)"},
    {123, "Word(s) Search with word list (Alt+L)"},
    {125, "Show/Hide Verse List Window (F2)"},
    {126, "Show/Hide Passage Window (F3)"},
    {127, "Show/Hide Notes Window (F4)"},
    {129, "Copy a Verse (F5)"},
    {130, "Copy a Range of Verses (F6)"},
    {131, "Copy the Verse List (F7)"},
    {132, "Copy the Reference List (F8)"},
    {133, "Save a Range of verses"},
    {134, "Save the Verse List"},
    {161, "Cut (Ctrl+X)"},
    {162, "Copy (Ctrl+C)"},
    {163, "Paste (Ctrl+V)"},
    {169, "Go to a Note (Alt+N)"},
    {176, "Edit Current Note (Alt+E)"},
    {177, "Search Notes (Alt+T)"},
    {181, "Read Verse for Current Note (F11)"},
};

// "%s %d:%d" with the abbreviation, chapter and verse of v.
void ShortReference(int v, char* out, size_t size) {
  std::snprintf(out, size, "%s %d:%d", BookAbbreviations[VerseBook(v)], VerseChapter(v),
                VerseNumber(v));
}

}  // namespace

// Fills out with the tip of the button of command, as the toolbar asks for it when
// the mouse rests on the button. 108 and 175 name the verse list's target entry (or
// say "Verse in Verse List" while the list is empty), 174 the passage's target verse.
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
    case 108:
      if (!haveList) {
        std::snprintf(out, size, "Read Context of Verse in Verse List (F12)");
      } else {
        ShortReference(VerseListTargetVerse(), ref, sizeof ref);
        std::snprintf(out, size, "Read Context of %s (F12)", ref);
      }
      return;
    case 174:
      ShortReference(PassageTargetVerse(), ref, sizeof ref);
      std::snprintf(out, size, "Note for %s (F10)", ref);
      return;
    case 175:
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
