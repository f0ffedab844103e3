// The copy of a verse-list selection and the reading of Reference List lines.
#include "views/verse_list_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/memory_blocks.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

namespace {

constexpr int LineCapacity = ListSelectionBytesPerEntry;

// The line of an entry: its label (" %s %d:%d ", ending where the words start,
// returned through *stream) and its text, "¶ " first when the text begins with the
// paragraph mark, then " \r\n" (spaceBeforeBreak) or "\r\n". Brackets are removed
// unless kept. Returns the length of the words part's end, before the line break,
// through *wordsEnd, and the whole length.
int FormatEntryLine(int v, bool spaceBeforeBreak, bool brackets, char* line, int* stream,
                    int* wordsEnd) {
  const char* text = VerseText(v);
  bool mark = static_cast<unsigned char>(text[0]) == ParagraphMark;
  if (mark) ++text;
  int n = std::snprintf(line, LineCapacity, " %s %d:%d ", BookAbbreviations[VerseBook(v)],
                        VerseChapter(v), VerseNumber(v));
  *stream = n;
  n += std::snprintf(line + n, static_cast<size_t>(LineCapacity - n), "%s%s%s", mark ? "\xB6 " : "",
                     text, spaceBeforeBreak ? " " : "");
  n = std::min(n, LineCapacity - 3);
  if (!brackets) {
    int kept = *stream;
    for (int i = kept; i < n; ++i) {
      if (line[i] != '[' && line[i] != ']') line[kept++] = line[i];
    }
    n = kept;
  }
  *wordsEnd = n;
  std::memcpy(line + n, "\r\n", 3);
  return n + 2;
}

// Index just past word `word` (1 = the first after the label) of a line whose words
// run from stream to wordsEnd, its trailing space included; wordsEnd when the line
// has fewer words. Word 0 ends with the label.
int WordEnd(const char* line, int stream, int wordsEnd, int word) {
  int i = stream;
  for (int k = 1; k <= word && i < wordsEnd; ++k) {
    while (i < wordsEnd && line[i] != ' ') ++i;
    if (i < wordsEnd) ++i;
  }
  return i;
}

// Index where word `word` starts: the label for 0, the line's words end past the last.
int WordStart(const char* line, int stream, int wordsEnd, int word) {
  return word <= 0 ? 0 : WordEnd(line, stream, wordsEnd, word - 1);
}

}  // namespace

// Builds the copy of a verse-list selection, one line per entry from start to end.
// The first line starts at the first selected word (its label only when word 0 is
// selected), every later entry is whole, the last is cut after its last selected
// word (after its label when that is word 0). No note mark or key-word brace is ever
// copied.
char* BuildListSelectionText(const int* list, int count, TextPosition start, TextPosition end,
                             bool brackets) {
  if (PositionBefore(end, start)) std::swap(start, end);
  if (start.verse < 0 || end.verse >= count) return nullptr;
  size_t size = size_t(ListSelectionBytesPerEntry) * size_t(end.verse - start.verse + 1);
  char* out = plat::AllocateBlock(size);
  if (!out) return nullptr;
  size_t used = 0;
  char line[LineCapacity];
  for (int k = start.verse; k <= end.verse; ++k) {
    bool outer = k == start.verse || k == end.verse;
    int stream = 0, wordsEnd = 0;
    int length = FormatEntryLine(list[k], outer, brackets, line, &stream, &wordsEnd);
    int from = k == start.verse ? WordStart(line, stream, wordsEnd, start.word) : 0;
    int to = k == end.verse ? (end.word <= 0 ? stream : WordEnd(line, stream, wordsEnd, end.word))
                            : length;
    size_t n = static_cast<size_t>(std::max(0, to - from));
    n = std::min(n, size - 1 - used);
    std::memcpy(out + used, line + from, n);
    used += n;
  }
  out[used] = '\0';
  return out;
}

// Reads the book by the first full name that is a prefix of the line, in canonical
// order, so "1 John 2:3" is never read as John; then the chapter number after the
// name and the verse number after the first ":".
int ParseReferenceListLine(const char* line) {
  if (line == nullptr) return NoVerse;
  for (int book = 1; book <= BookCount; ++book) {
    size_t n = std::strlen(BookNames[book]);
    if (std::strncmp(line, BookNames[book], n) != 0) continue;
    int chapter = std::atoi(line + n);
    const char* colon = std::strchr(line + n, ':');
    int verse = colon ? std::atoi(colon + 1) : 1;
    return FindVerse(book, chapter, verse);
  }
  return NoVerse;
}
