// Span texts, verses with their numbers, renderings and span marking.
#include "strongs/strongs_lookup.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "strongs/strongs_data.h"
#include "strongs/strongs_number.h"
#include "text/verse_text.h"

std::string SpanWords(int v, const SpanRecord& span) {
  std::string words;
  const char* text = VerseText(v);
  for (uint16_t at = span.start; at < span.end; ++at) {
    if (text[at] != '[' && text[at] != ']') words.push_back(text[at]);
  }
  return words;
}

bool StoredWordBytes(int v, int word, size_t* start, size_t* end) {
  const char* text = VerseText(v);
  const auto ends = [](char c) {
    return c == ' ' || static_cast<unsigned char>(c) == ParagraphMark;
  };
  if (word < 1) return false;
  size_t at = 0;
  for (int w = 1; w < word; ++w) {
    while (text[at] != '\0' && !ends(text[at])) ++at;
    if (text[at] == '\0') return false;
    ++at;
  }
  *start = at;
  while (text[at] != '\0' && !ends(text[at])) ++at;
  *end = at;
  return true;
}

uint16_t StrongsOfWord(int v, int word) {
  size_t start = 0, end = 0;
  if (!StoredWordBytes(v, word, &start, &end) || end == start) return NoStrongs;
  const SpanRun spans = VerseSpans(v);
  uint16_t code = NoStrongs;
  int shortest = 0;
  for (uint32_t s = 0; s < spans.count; ++s) {
    const SpanRecord& span = spans.spans[s];
    const int length = span.end - span.start;
    if (span.start < end && span.end > start && (code == NoStrongs || length < shortest)) {
      code = span.code;
      shortest = length;
    }
  }
  return code;
}

std::string TextWithNumbers(int v) {
  const char* text = VerseText(v);
  const size_t length = std::strlen(text);
  const SpanRun spans = VerseSpans(v);
  // The numbers in the order their spans end, stable for spans ending together.
  std::vector<const SpanRecord*> byEnd;
  for (uint32_t s = 0; s < spans.count; ++s) byEnd.push_back(&spans.spans[s]);
  std::stable_sort(byEnd.begin(), byEnd.end(),
                   [](const SpanRecord* a, const SpanRecord* b) { return a->end < b->end; });
  std::string out;
  size_t at = 0;
  for (const SpanRecord* span : byEnd) {
    out.append(text + at, span->end - at);
    at = span->end;
    out.push_back('<');
    out.append(FormatStrongsNumber(span->code));
    out.push_back('>');
  }
  out.append(text + at, length - at);
  return out;
}

std::vector<Rendering> StrongsRenderings(uint16_t code) {
  std::map<std::string, int> counts;
  const EntryRun run = NumberSpans(code);
  for (uint32_t e = 0; e < run.count; ++e)
    counts[SpanWords(SpanVerse(run.spans[e]), SpanAt(run.spans[e]))]++;
  std::vector<Rendering> renderings;
  for (const auto& [text, count] : counts) renderings.push_back({text, count});
  std::stable_sort(renderings.begin(), renderings.end(),
                   [](const Rendering& a, const Rendering& b) { return a.count > b.count; });
  return renderings;
}

namespace {

// A byte of a word as the marking counts it: a letter or digit of Windows-1252, or
// an apostrophe inside a word.
bool WordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) != 0 || u >= 0xC0 || c == '\'';
}

// Copies text[from, to) into put, with braces around each run of word bytes that
// starts and ends with a letter or digit.
template <class Put>
void PutMarkedWords(const char* text, size_t from, size_t to, Put put) {
  size_t at = from;
  while (at < to) {
    if (!WordByte(text[at]) || text[at] == '\'') {
      put(text[at++]);
      continue;
    }
    size_t end = at;
    while (end < to && WordByte(text[end])) ++end;
    size_t last = end;
    while (last > at && text[last - 1] == '\'') --last;
    put('{');
    for (; at < last; ++at) put(text[at]);
    put('}');
    for (; at < end; ++at) put(text[at]);
  }
}

// Copies verse v's stored text into out (capacity bytes with the zero byte, a text
// that would not fit cut) with each span of code, or with a rendering only each
// whose words are that rendering, written by putSpan(text, start, end, put); a
// span inside one already written stays inside it. Returns the spans written.
template <class PutSpan>
int CopyMarkingSpans(int v, uint16_t code, std::string_view rendering, char* out, size_t capacity,
                     PutSpan putSpan) {
  const char* text = VerseText(v);
  const size_t length = std::strlen(text);
  const SpanRun spans = VerseSpans(v);
  size_t used = 0;
  const auto put = [&](char c) {
    if (used + 1 < capacity) out[used++] = c;
  };
  int marked = 0;
  size_t at = 0;
  for (uint32_t s = 0; s < spans.count; ++s) {
    const SpanRecord& span = spans.spans[s];
    if (span.code != code || span.start < at) continue;
    if (!rendering.empty() && SpanWords(v, span) != rendering) continue;
    for (; at < span.start; ++at) put(text[at]);
    putSpan(text, span.start, span.end, put);
    at = span.end;
    marked++;
  }
  for (; at < length; ++at) put(text[at]);
  if (capacity > 0) out[used] = '\0';
  return marked;
}

}  // namespace

int MarkStrongsSpans(int v, uint16_t code, char* out, size_t capacity) {
  return CopyMarkingSpans(v, code, {}, out, capacity,
                          [](const char* text, size_t from, size_t to, auto put) {
                            put('{');
                            for (size_t at = from; at < to; ++at) put(text[at]);
                            put('}');
                          });
}

int MarkStrongsWords(int v, uint16_t code, std::string_view rendering, char* out, size_t capacity) {
  return CopyMarkingSpans(v, code, rendering, out, capacity,
                          [](const char* text, size_t from, size_t to, auto put) {
                            PutMarkedWords(text, from, to, put);
                          });
}
