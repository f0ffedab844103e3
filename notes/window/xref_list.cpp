// Cross-reference lists from the note view into the verse list.
#include "notes/window/xref_list.h"

#include <cstdio>
#include <cstring>

#include "notes/cross_refs.h"
#include "notes/note_sets.h"
#include "notes/window/notes_links.h"
#include "platform/rich_edit.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "views/shell_links.h"

// The list stops at VerseList's capacity: a line of long ranges can name more
// verses than the list holds.
void BuildCrossReferenceList() {
  const plat::TextRange selection = plat::RichSelection(NotesLinks.noteView);
  const char* note = NoteSetTable.noteBuffer;
  const size_t length = strnlen(note, NoteBufferSize);
  // A start equal to length passes, since the caret may stand at the very end of the note; a start
  // beyond the text is dropped before it is used as an offset into the buffer.
  if (selection.first < 0 || static_cast<size_t>(selection.first) > length) return;
  // One slot is held back for the NoVerse that PublishCrossReferences writes at VerseList[count].
  const int count = BuildCrossReferences(note, length, static_cast<size_t>(selection.first),
                                         NoteSetTable.noteVerse, VerseList, VerseListCapacity - 1);
  // Only a negative count stops here; zero goes on and publishes an empty list.
  if (count < 0) return;
  ShowPaneIfHidden(CmdViewVerseList);
  PublishCrossReferences(count);
}

// The verses must already stand in VerseList, with count from 0 to VerseListCapacity - 1.
void PublishCrossReferences(int count) {
  VerseList[count] = NoVerse;
  VerseListCount = count;
  for (int i = 0; i < count; ++i) FormatReferenceListEntry(VerseList[i], ReferenceList[i]);
  ReferenceListCount = count;
  ResultsStrongsCode = NoStrongs;
  ResultsWithoutKeyWords = false;
  const int v = NoteSetTable.noteVerse;
  char heading[64];
  std::snprintf(heading, sizeof heading, "x-refs for %s %d:%d", BookAbbreviations[VerseBook(v)],
                VerseChapter(v), VerseNumber(v));
  SetStatus(StatusPartSummary, heading);
  // Called last, so that the callback finds both lists and their counts already set.
  if (NotesLinks.verseListFilled) NotesLinks.verseListFilled();
}
