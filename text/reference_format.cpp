// Formatting verse references: "Ge 1:1", range starts, ranges and full names.
#include <cstdio>

#include "text/reference.h"
#include "text/verse_records.h"

// Writes "Ge 1:1" for verse v into out (cut to size).
void FormatVerseReference(int v, char* out, size_t size) {
  std::snprintf(out, size, "%s %d:%d", BookAbbreviations[VerseBook(v)], VerseChapter(v),
                VerseNumber(v));
}

// Writes "Ge 1:1 - " for verse v into out, ready for the end of a range.
void FormatRangeStart(int v, char* out, size_t size) {
  std::snprintf(out, size, "%s %d:%d - ", BookAbbreviations[VerseBook(v)], VerseChapter(v),
                VerseNumber(v));
}

// Writes "Ge 1:1 - Re 22:21" for the verses first and last into out.
void FormatRangeReference(int first, int last, char* out, size_t size) {
  std::snprintf(out, size, "%s %d:%d - %s %d:%d", BookAbbreviations[VerseBook(first)],
                VerseChapter(first), VerseNumber(first), BookAbbreviations[VerseBook(last)],
                VerseChapter(last), VerseNumber(last));
}

// Writes "Genesis 1:1" for verse v into out, with the full book name.
void FormatFullReference(int v, char* out, size_t size) {
  std::snprintf(out, size, "%s %d:%d", BookNames[VerseBook(v)], VerseChapter(v), VerseNumber(v));
}
