#include "output/verse_render.h"

#include <cstdio>

#include "output/format_options.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

// Writes the full label of verse v: " %s %d:%d" with the book abbreviation.
void FormatFullLabel(int v, char* out, size_t size) {
  std::snprintf(out, size, " %s %d:%d", BookAbbreviations[VerseBook(v)], VerseChapter(v),
                VerseNumber(v));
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
    std::snprintf(out, size, " %d:%d", VerseChapter(v), VerseNumber(v));
  } else if (style == LabelPartial && VerseBook(v) != state->book) {
    FormatFullLabel(v, out, size);
    StartRangeLabels(v, state);
  } else if (style == LabelPartial && VerseChapter(v) != state->chapter) {
    std::snprintf(out, size, " %d:%d", VerseChapter(v), VerseNumber(v));
    state->chapter = VerseChapter(v);
  } else if (style == LabelPartial) {
    std::snprintf(out, size, " %d", VerseNumber(v));
  }
}

// Writes the line of verse v with its label into out (size bytes, zero-terminated,
// cut when it does not fit) and returns its length. Label before: label, a space,
// the body, the line end; label after: a space, the body, the label, the line end.
// A paragraph verse's body is "¶ " (when ParagraphMarks is on) and its text without
// the paragraph byte; the line end is "\r\n" when LineBreaks is on.
size_t RenderVerseLine(int v, const char* label, char* out, size_t size) {
  const char* text = VerseText(v);
  const char* mark = "";
  if (IsParagraphStart(v)) {
    ++text;
    if (ParagraphMarks) mark = "\xB6 ";
  }
  const char* end = LineBreaks ? "\r\n" : "";
  int n = Location == LabelBefore ? std::snprintf(out, size, "%s %s%s%s", label, mark, text, end)
                                  : std::snprintf(out, size, " %s%s%s%s", mark, text, label, end);
  if (n < 0) return 0;
  return static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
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
