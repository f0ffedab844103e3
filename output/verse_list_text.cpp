// The texts of Copy Verse List, Save Verse List and Copy Verse References, with
// their estimates.
#include "output/verse_list_text.h"

#include <cstdio>
#include <cstring>

#include "output/format_options.h"
#include "output/range_text.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

// Clips a snprintf result to what was written into size bytes.
static size_t Written(int n, size_t size) {
  if (n < 0 || size == 0) return 0;
  return static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
}

// Writes the verse list line of v: " %s %d:%d" (abbreviation), then " ¶ " and the
// text without its paragraph byte for a paragraph verse, or " " and the text, and
// "\r\n". The format options do not apply. Returns the length (cut to size - 1).
size_t FormatVerseListLine(int v, char* out, size_t size) {
  char reference[32];
  std::snprintf(reference, sizeof reference, " %s %d:%d", BookAbbreviations[VerseBook(v)],
                VerseChapter(v), VerseNumber(v));
  int n = IsParagraphStart(v)
              ? std::snprintf(out, size, "%s \xB6 %s\r\n", reference, VerseText(v) + 1)
              : std::snprintf(out, size, "%s %s\r\n", reference, VerseText(v));
  return Written(n, size);
}

static bool IsVerseIndex(int v) {
  return v >= FirstVerse && v <= LastVerse;
}

// The space Copy Verse List asks for: each verse's text length plus 27, plus 100.
size_t VerseListTextEstimate(const int* list, int count) {
  size_t total = 100;
  for (int i = 0; i < count; ++i) {
    if (IsVerseIndex(list[i])) total += std::strlen(VerseText(list[i])) + 27;
  }
  return total;
}

// Builds the Copy Verse List text of count verses into block (size bytes): their
// lines while each line and the closing zero byte fit, then the brackets deleted
// unless Brackets is on. Entries that are no verse index are skipped. Sets
// *incomplete when a line did not fit; returns the length.
size_t BuildVerseListText(const int* list, int count, char* block, size_t size, bool* incomplete) {
  *incomplete = false;
  if (size == 0) return 0;
  size_t length = 0;
  char line[VerseListLineSize];
  for (int i = 0; i < count; ++i) {
    if (!IsVerseIndex(list[i])) continue;
    size_t n = FormatVerseListLine(list[i], line, sizeof line);
    if (length + n + 1 > size) {
      *incomplete = true;
      break;
    }
    std::memcpy(block + length, line, n);
    length += n;
  }
  block[length] = '\0';
  if (!Brackets) return DeleteBrackets(block);
  return length;
}

// The space Copy Verse References asks for: 15 bytes per verse, plus 100.
size_t VerseReferencesEstimate(int count) {
  return static_cast<size_t>(count < 0 ? 0 : count) * 15 + 100;
}

// Builds the Copy Verse References line into block (size bytes): "#", then per
// verse " %s" with the abbreviation when the book changes, and " %d:%d" when the
// chapter changes or ",%d" within the same chapter. "#" alone for no verses. Stops
// before a piece that would not fit. Returns the length.
size_t BuildVerseReferences(const int* list, int count, char* block, size_t size) {
  if (size == 0) return 0;
  size_t length = Written(std::snprintf(block, size, "#"), size);
  int book = 0;
  int chapter = 0;
  char piece[32];
  for (int i = 0; i < count; ++i) {
    int v = list[i];
    if (!IsVerseIndex(v)) continue;
    size_t n = 0;
    if (VerseBook(v) != book) {
      n = Written(std::snprintf(piece, sizeof piece, " %s", BookAbbreviations[VerseBook(v)]),
                  sizeof piece);
      chapter = 0;
    }
    n += Written(
        VerseChapter(v) != chapter
            ? std::snprintf(piece + n, sizeof piece - n, " %d:%d", VerseChapter(v), VerseNumber(v))
            : std::snprintf(piece + n, sizeof piece - n, ",%d", VerseNumber(v)),
        sizeof piece - n);
    if (length + n + 1 > size) break;
    std::memcpy(block + length, piece, n + 1);
    length += n;
    book = VerseBook(v);
    chapter = VerseChapter(v);
  }
  return length;
}

std::string VerseReferencesLine(const int* list, int count) {
  std::string line(VerseReferencesEstimate(count), '\0');
  line.resize(BuildVerseReferences(list, count, line.data(), line.size()));
  return line;
}
