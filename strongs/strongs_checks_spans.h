/*
 * Checks a span file in two stages: the layout check proves the header, size and verse starts, and
 * only then does the template walk each verse's spans, since its reads rely on those starts
 * staying inside the file.
 */
#pragma once
// The span file's check (strongs_checks.h), a template over the verse lengths.
#include <cstring>

#include "strongs/strongs_format.h"
#include "text/verse_records.h"

namespace strongs_detail {
inline uint32_t ReadU32(const char* p) {
  uint32_t value;
  std::memcpy(&value, p, 4);
  return value;
}
}  // namespace strongs_detail

const char* CheckSpanLayout(std::string_view file);

template <class VerseLength>
const char* CheckSpanFile(std::string_view file, VerseLength verseLength) {
  using strongs_detail::ReadU32;
  if (const char* problem = CheckSpanLayout(file)) return problem;
  const char* starts = file.data() + StrongsHeaderSize;
  const char* records = starts + 4ull * (VerseCount + 1);
  for (int v = 0; v < VerseCount; ++v) {
    const uint32_t first = ReadU32(starts + 4ull * v);
    const uint32_t last = ReadU32(starts + 4ull * (v + 1));
    const size_t length = verseLength(v);
    SpanRecord before{0, 0, 0, 0};
    for (uint32_t s = first; s < last; ++s) {
      SpanRecord span;
      std::memcpy(&span, records + s * sizeof(SpanRecord), sizeof span);
      if (span.start >= span.end || span.end > length || span.code == 0 || span.zero != 0)
        return "has a bad span";
      // Order is strict by start, then end, then code, and restarts with each verse: spans may
      // overlap, but 0-5 with code 7 must come before 0-5 with code 9, and an exact repeat fails.
      const bool ordered =
          s == first || before.start < span.start ||
          (before.start == span.start &&
           (before.end < span.end || (before.end == span.end && before.code < span.code)));
      if (!ordered) return "has spans out of order";
      before = span;
    }
  }
  return nullptr;
}
