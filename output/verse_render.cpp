// Verse labels and verse lines in the copy/save format, and the walk that renders
// a range line by line.
#include "output/verse_render.h"

#include <cstring>

#include "output/format_options.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

// Writes " %s %d:%d", " %d:%d" or " %d" (name, chapter or verse left out when
// null or 0) into out, which has room for LabelSize bytes; every label is built
// here, because a copy of the whole text labels 31,102 verses.
static void WriteLabel(const char* name, int chapter, int verse, char* out, size_t size) {
  char label[LabelSize];
  size_t n = 0;
  label[n++] = ' ';
  for (size_t i = 0; name != nullptr && name[i] != '\0' && n < LabelSize - 10; ++i) {
    label[n++] = name[i];
  }
  if (name != nullptr) label[n++] = ' ';
  const int numbers[2] = {chapter, verse};
  for (int i = 0; i < 2; ++i) {
    int number = numbers[i];
    if (number <= 0) continue;
    if (number >= 100) label[n++] = static_cast<char>('0' + number / 100 % 10);
    if (number >= 10) label[n++] = static_cast<char>('0' + number / 10 % 10);
    label[n++] = static_cast<char>('0' + number % 10);
    if (i == 0 && verse > 0) label[n++] = ':';
  }
  if (size == 0) return;
  if (n >= size) n = size - 1;
  std::memcpy(out, label, n);
  out[n] = '\0';
}

// Writes the full label of verse v: " %s %d:%d" with the book abbreviation.
void FormatFullLabel(int v, char* out, size_t size) {
  WriteLabel(BookAbbreviations[VerseBook(v)], VerseChapter(v), VerseNumber(v), out, size);
}

// Starts the label state of a range at its first verse's book and chapter,
// whatever label the first verse itself gets.
void StartRangeLabels(int first, RangeLabelState* state) {
  state->book = VerseBook(first);
  state->chapter = VerseChapter(first);
}

// Writes the label of verse v of a range. The first verse: full (style 0),
// chapter and verse (1), none (any other). A later verse: none (2 and others), full
// (0), or partial (1): full when the book changed, chapter and verse when only the
// chapter changed, the verse alone otherwise; partial labels update the state.
void FormatRangeLabel(int v, bool isFirst, RangeLabelState* state, char* out, size_t size) {
  int style = isFirst ? FirstVerseStyle : SubsequentVerseStyle;
  out[0] = '\0';
  if (style == LabelFull) {
    FormatFullLabel(v, out, size);
  } else if (style == LabelPartial && isFirst) {
    WriteLabel(nullptr, VerseChapter(v), VerseNumber(v), out, size);
  } else if (style == LabelPartial && VerseBook(v) != state->book) {
    FormatFullLabel(v, out, size);
    StartRangeLabels(v, state);
  } else if (style == LabelPartial && VerseChapter(v) != state->chapter) {
    WriteLabel(nullptr, VerseChapter(v), VerseNumber(v), out, size);
    state->chapter = VerseChapter(v);
  } else if (style == LabelPartial) {
    WriteLabel(nullptr, 0, VerseNumber(v), out, size);
  }
}

// Appends the bytes of piece to out (size bytes) at *length, as far as they fit
// before the closing zero byte.
static void Append(char* out, size_t size, size_t* length, const char* piece) {
  size_t n = std::strlen(piece);
  if (*length + n >= size) n = size - 1 - *length;
  std::memcpy(out + *length, piece, n);
  *length += n;
}

// Writes the line of verse v with its label into out (size bytes, zero-terminated,
// cut when it does not fit) and returns its length. Label before: label, a space,
// the body, the line end ("%s %s%s%s"); label after: a space, the body, the label,
// the line end (" %s%s%s%s"). A paragraph verse's body is "¶ " (when
// ParagraphMarks is on) and its text without the paragraph byte; the line end is
// "\r\n" when LineBreaks is on. Pieces are copied, not formatted, because a copy
// of the whole text renders 31,102 lines.
size_t RenderVerseLine(int v, const char* label, char* out, size_t size) {
  if (size == 0) return 0;
  const char* text = VerseText(v);
  const char* mark = "";
  if (IsParagraphStart(v)) {
    ++text;
    if (ParagraphMarks) mark = "\xB6 ";
  }
  size_t length = 0;
  if (Location == LabelBefore) Append(out, size, &length, label);
  Append(out, size, &length, " ");
  Append(out, size, &length, mark);
  Append(out, size, &length, text);
  if (Location != LabelBefore) Append(out, size, &length, label);
  Append(out, size, &length, LineBreaks ? "\r\n" : "");
  out[length] = '\0';
  return length;
}

// Renders the verses first to last (clamped to the verse indexes), in order, each
// with its range label, and hands each line to sink until it returns false. A
// range with last before first renders nothing.
void RenderRange(int first, int last, RenderLineSink sink, void* context) {
  if (first < FirstVerse) first = FirstVerse;
  if (last > LastVerse) last = LastVerse;
  if (first > last) return;
  RangeLabelState state;
  StartRangeLabels(first, &state);
  char label[LabelSize];
  char line[LineBufferSize];
  for (int v = first; v <= last; ++v) {
    FormatRangeLabel(v, v == first, &state, label, sizeof label);
    size_t length = RenderVerseLine(v, label, line, sizeof line);
    if (!sink(line, length, context)) return;
  }
}
