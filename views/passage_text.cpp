#include "views/passage_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/memory_blocks.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

namespace {

constexpr int LineCapacity = SelectionBytesPerVerse;

// The output block with its bound; writes past the bound are dropped.
struct Block {
  char* text;
  size_t size;  // room, not counting the final zero byte
  size_t used;
};

void Put(Block& out, const char* bytes, size_t n) {
  n = std::min(n, out.size - out.used);
  std::memcpy(out.text + out.used, bytes, n);
  out.used += n;
}

// The work line of a verse: its label and its text, the label part ending where the
// word stream starts (returned through *stream). The first verse carries the full
// reference; a leading paragraph mark is dropped from the text and, in one verse per
// line, given back as the word "\xB6 " at the start of the stream.
int FormatWorkLine(int v, bool first, int paragraphFormat, bool brackets, char* line, int* stream) {
  const char* text = VerseText(v);
  bool mark = static_cast<unsigned char>(text[0]) == ParagraphMark;
  if (mark) ++text;
  const char* lead = paragraphFormat ? (mark ? "\r\n    " : "") : "\r\n ";
  if (first) lead = paragraphFormat ? (mark ? "    " : "") : " ";
  int n;
  if (first) {
    n = std::snprintf(line, LineCapacity, "%s%s %d:%d ", lead, BookAbbreviations[VerseBook(v)],
                      VerseChapter(v), VerseNumber(v));
  } else {
    n = std::snprintf(line, LineCapacity, "%s%d ", lead, VerseNumber(v));
  }
  *stream = n;
  const char* markWord = !paragraphFormat && mark ? "\xB6 " : "";
  n += std::snprintf(line + n, LineCapacity - n, "%s%s ", markWord, text);
  n = std::min(n, LineCapacity - 1);
  if (brackets) return n;
  int kept = *stream;
  for (int i = kept; i < n; ++i) {
    if (line[i] != '[' && line[i] != ']') line[kept++] = line[i];
  }
  line[kept] = '\0';
  return kept;
}

// Index just past the word starting at i (its trailing space included).
int WordEnd(const char* line, int length, int i) {
  while (i < length && line[i] != ' ') ++i;
  return std::min(i + 1, length);
}

void PutHeading(Block& out, int v) {
  char heading[80];
  int n = std::snprintf(heading, sizeof heading, "\r\n\r\n%s chapter %d\r\n",
                        BookNames[VerseBook(v)], VerseChapter(v));
  Put(out, heading, static_cast<size_t>(n));
}

}  // namespace

// Builds the copy of a selection. The first verse's label is copied only when the
// selection starts at it (word 0); every later verse brings its label, and a chapter
// heading "\r\n\r\n%s chapter %d\r\n" goes between chapters. Copying stops after
// word b of the last verse, or after its label when b is 0. Positions are clamped
// to the text; words past a verse's end just end that verse.
char* BuildSelectionText(TextPosition start, TextPosition end, int paragraphFormat, bool brackets) {
  if (PositionBefore(end, start)) std::swap(start, end);
  int s = std::clamp(start.verse, FirstVerse, LastVerse);
  int e = std::clamp(end.verse, s, LastVerse);
  size_t size = size_t(SelectionBytesPerVerse) * size_t(e - s + 1);
  char* text = plat::AllocateBlock(size);
  if (!text) return nullptr;
  Block out = {text, size - 1, 0};
  char line[LineCapacity];
  int stream = 0;
  int length = FormatWorkLine(s, true, paragraphFormat, brackets, line, &stream);
  if (start.word <= 0) Put(out, line, static_cast<size_t>(stream));
  int cursor = stream;
  for (int word = 1; word < start.word && cursor < length; ++word) {
    cursor = WordEnd(line, length, cursor);
  }
  int v = s, word = std::max(start.word, 1);
  for (;;) {
    if (v == e && word > end.word) break;
    if (cursor >= length) {
      if (v == e) break;
      ++v;
      word = 1;
      if (VerseChapter(v) != VerseChapter(v - 1) || VerseBook(v) != VerseBook(v - 1)) {
        PutHeading(out, v);
      }
      length = FormatWorkLine(v, false, paragraphFormat, brackets, line, &stream);
      Put(out, line, static_cast<size_t>(stream));
      cursor = stream;
      continue;
    }
    int next = WordEnd(line, length, cursor);
    Put(out, line + cursor, static_cast<size_t>(next - cursor));
    cursor = next;
    ++word;
  }
  text[out.used] = '\0';
  return text;
}

// Keeps A to Z, a to z and the space; digits, punctuation, the paragraph mark and
// every byte from 128 up are dropped. Stops at the zero byte or after maxScan bytes.
void KeepSearchLetters(const char* text, int maxScan, char* out) {
  int n = 0;
  for (int i = 0; i < maxScan && text[i] != '\0'; ++i) {
    if (IsLetter(text[i]) || text[i] == ' ') out[n++] = text[i];
  }
  out[n] = '\0';
}
