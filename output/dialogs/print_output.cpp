// Printing a range (labels before their verses, in the copy/save label styles)
// and the verse list (full labels, wrapped lines indented by a line height).
#include "output/dialogs/print_output.h"

#include <cstdio>

#include "notes/note_messages.h"
#include "notes/note_sets.h"
#include "output/dialogs/output_links.h"
#include "output/dialogs/print_layout.h"
#include "output/format_options.h"
#include "platform/dialog.h"
#include "search/search_state.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "views/shell_links.h"
#include "views/view_options.h"

namespace {

// The printed label of verse v of a range: full (" %s %d:%d ") when its book
// differs from the last one named, which it then becomes; else the first verse's
// or the later verses' style decides: full, partial (" %d:%d ") or none.
void FormatPrintLabel(int v, bool isFirst, int* lastBook, char* out, size_t size) {
  int style = isFirst ? FirstVerseStyle : SubsequentVerseStyle;
  if (VerseBook(v) != *lastBook) {
    style = LabelFull;
    *lastBook = VerseBook(v);
  }
  out[0] = '\0';
  if (style == LabelFull) {
    std::snprintf(out, size, " %s %d:%d ", BookAbbreviations[VerseBook(v)], VerseChapter(v),
                  VerseNumber(v));
  } else if (style == LabelPartial) {
    std::snprintf(out, size, " %d:%d ", VerseChapter(v), VerseNumber(v));
  }
}

// One verse of a range: its label in bold, its text, a new line when line breaks
// are on or a note follows, and the note after an empty line. A note that cannot
// be read is told and ends the job; the pages laid out so far are printed.
void PrintRangeVerse(PrintJob* job, int v, bool isFirst, int* lastBook) {
  const char* text = VerseText(v);
  if (IsParagraphStart(v) && !ParagraphMarks) ++text;
  char label[40];
  FormatPrintLabel(v, isFirst, lastBook, label, sizeof label);
  PlaceBoldWord(job, label, job->left);
  PlaceVerseText(job, text, job->left);
  bool noted = job->notesSet >= 0 && SetHasNote(job->notesSet, v);
  if (LineBreaks || noted) NewPrintLine(job, job->left, job->lineHeight);
  if (!noted || job->failed) return;
  job->y += job->lineHeight;
  char* note = NoteSetTable.noteBuffer;
  note[0] = '\0';
  if (!ReadSetNote(job->notesSet, v, job->notesFile, note, NoteBufferSize)) {
    plat::ShowMessage(ShellLinks.mainWindow, note_messages::ReadFailed, "Print Error",
                      plat::MessageIcon::Stop, plat::MessageButtons::Ok);
    job->failed = true;
    return;
  }
  PlaceNote(job, note);
}

// One entry of the verse list: "%s %d:%d " in bold at the left edge, then the
// whole text, paragraph mark included, with a hanging indent of one line height.
void PrintListEntry(PrintJob* job, int v) {
  char label[40];
  std::snprintf(label, sizeof label, "%s %d:%d ", BookAbbreviations[VerseBook(v)], VerseChapter(v),
                VerseNumber(v));
  job->x = job->left;
  plat::SelectFont(job->dc, job->bold);
  plat::Size extent = plat::TextExtent(job->dc, label);
  if (job->y + extent.height > job->bottom && !NextPrintPage(job)) return;
  plat::PutText(job->dc, job->x, job->y, label);
  job->x += extent.width;
  PlaceVerseText(job, VerseText(v), job->left + job->lineHeight);
  job->y += job->lineHeight;
}

bool IsVerseIndex(int v) {
  return v >= FirstVerse && v <= LastVerse;
}

}  // namespace

// Prints first..last (clamped to the text) in the passage font, the notes in
// the notes font, stopping at the
// next verse once the job is cancelled; what was laid out by then is printed.
bool PrintVerseRange(int first, int last, int set) {
  if (first < FirstVerse) first = FirstVerse;
  if (last > LastVerse) last = LastVerse;
  PrintJob job;
  if (!StartPrintJob("Range of Verses", set, &job)) return false;
  const ViewFont& notesFont = OutputLinks.notesFont ? *OutputLinks.notesFont : ReadWindowFont;
  if (!StartPrintFonts(&job, ReadWindowFont, set >= 0 ? &notesFont : nullptr)) return false;
  int lastBook = IsVerseIndex(first) ? VerseBook(first) : 0;
  for (int v = first; v <= last && PrintGoesOn(job); ++v) {
    PrintRangeVerse(&job, v, v == first, &lastBook);
  }
  bool printed = !job.failed;
  EndPrintJob(&job);
  return printed;
}

// Prints the entries of the verse list in the verse list's font; a list without
// entries prints one empty page.
bool PrintVerseList() {
  PrintJob job;
  if (!StartPrintJob("Verse List", -1, &job)) return false;
  const ViewFont& font = OutputLinks.verseListFont ? *OutputLinks.verseListFont : ReadWindowFont;
  if (!StartPrintFonts(&job, font, nullptr)) return false;
  for (int i = 0; i < VerseListCount && PrintGoesOn(job); ++i) {
    if (IsVerseIndex(VerseList[i])) PrintListEntry(&job, VerseList[i]);
  }
  bool printed = !job.failed;
  EndPrintJob(&job);
  return printed;
}
