// The number file's and the lexicon's checks.
#include "strongs/strongs_checks.h"

#include <vector>

#include "strongs/strongs_number.h"
#include "text/data_checks.h"

using strongs_detail::ReadU32;

namespace {

// Record n of a number file of numbers records over entries entries, with in *last
// the end of its run of entries: the next record's first, or entries for the last
// record. The caller has checked the file's size.
NumberRecord NumberRecordAt(std::string_view file, uint64_t n, uint64_t numbers, uint64_t entries,
                            uint32_t* last) {
  NumberRecord record;
  std::memcpy(&record, file.data() + StrongsHeaderSize + n * sizeof(NumberRecord), sizeof record);
  *last = static_cast<uint32_t>(entries);
  // A run is half-open and stores no length: with firsts 0 and 3 over 5 entries, record 0 covers
  // entries 0 to 2 and record 1 covers 3 and 4.
  if (n + 1 < numbers) {
    std::memcpy(last, file.data() + StrongsHeaderSize + (n + 1) * sizeof(NumberRecord) + 4, 4);
  }
  return record;
}

}  // namespace

const char* CheckSpanLayout(std::string_view file) {
  // The size is tested first so that the header reads, here and below, stay inside the file.
  if (file.size() < StrongsHeaderSize || std::memcmp(file.data(), SpanMagic, 4) != 0)
    return "is not a span file";
  if (ReadU32(file.data() + 4) != StrongsFormatVersion) return "has an unknown version";
  if (ReadU32(file.data() + 8) != VerseCount) return "has the wrong verse count";
  // Counts are widened to 64 bits so that the size computed from a damaged header cannot wrap
  // round to match the real one.
  const uint64_t spans = ReadU32(file.data() + 12);
  const uint64_t startsSize = 4ull * (VerseCount + 1);
  if (file.size() != StrongsHeaderSize + startsSize + spans * sizeof(SpanRecord))
    return "has an odd size";
  const char* starts = file.data() + StrongsHeaderSize;
  // Verse v owns the spans from start v up to start v + 1, hence one start more than verses. These
  // two ends and the loop's order keep each start within the span count; equal neighbours mean a
  // verse without spans.
  if (ReadU32(starts) != 0 || ReadU32(starts + 4ull * VerseCount) != spans)
    return "has a bad verse start";
  for (int v = 0; v < VerseCount; ++v) {
    if (ReadU32(starts + 4ull * (v + 1)) < ReadU32(starts + 4ull * v))
      return "has a bad verse start";
  }
  return nullptr;
}

const char* CheckNumberLayout(std::string_view file, std::string_view spanFile) {
  if (file.size() < StrongsHeaderSize || std::memcmp(file.data(), NumberMagic, 4) != 0)
    return "is not a number index";
  if (ReadU32(file.data() + 4) != StrongsFormatVersion) return "has an unknown version";
  const uint64_t numbers = ReadU32(file.data() + 8);
  const uint64_t entries = ReadU32(file.data() + 12);
  // Reads the span file's header without a size test, so that file must have passed
  // CheckSpanLayout first.
  if (entries != ReadU32(spanFile.data() + 12)) return "does not match the span file";
  if (file.size() != StrongsHeaderSize + numbers * sizeof(NumberRecord) + entries * 4)
    return "has an odd size";
  // Without records the loop never runs, so entries that belong to no number are caught here.
  if (numbers == 0 && entries != 0) return "has a bad run";
  uint32_t previousCode = 0;
  for (uint64_t n = 0; n < numbers; ++n) {
    uint32_t last;
    const NumberRecord record = NumberRecordAt(file, n, numbers, entries, &last);
    if (record.code <= previousCode || record.zero != 0) return "has numbers out of order";
    // Makes the runs non-empty and cover every entry without a gap, each ending where the next
    // begins. Firsts 0, 3, 3 over 5 entries fail at the second record, whose first and last are
    // both 3.
    if ((n == 0 && record.first != 0) || record.first >= last || last > entries)
      return "has a bad run";
    previousCode = record.code;
  }
  return nullptr;
}

const char* CheckNumberFile(std::string_view file, std::string_view spanFile) {
  if (const char* problem = CheckNumberLayout(file, spanFile)) return problem;
  const uint64_t numbers = ReadU32(file.data() + 8);
  const uint64_t entries = ReadU32(file.data() + 12);
  const char* spanRecords = spanFile.data() + StrongsHeaderSize + 4ull * (VerseCount + 1);
  const char* entryBase = file.data() + StrongsHeaderSize + numbers * sizeof(NumberRecord);
  // One flag per span, as the layout check made the entry count equal the span count. Since no
  // span may repeat, filling all entries also proves that none is left out.
  std::vector<bool> seen(entries, false);
  for (uint64_t n = 0; n < numbers; ++n) {
    uint32_t last;
    const NumberRecord record = NumberRecordAt(file, n, numbers, entries, &last);
    uint32_t before = 0;
    for (uint32_t e = record.first; e < last; ++e) {
      const uint32_t span = ReadU32(entryBase + 4ull * e);
      // The range test must come first, since it guards the index into seen. Order holds only
      // within a run, so a run's first entry is not compared with before.
      if (span >= entries || seen[span] || (e > record.first && span <= before))
        return "has a bad entry";
      SpanRecord target;
      std::memcpy(&target, spanRecords + span * sizeof(SpanRecord), sizeof target);
      if (target.code != record.code) return "has a bad entry";
      seen[span] = true;
      before = span;
    }
  }
  return nullptr;
}

const char* CheckLexiconLine(std::string_view line) {
  size_t tabs = 0;
  for (char c : line) tabs += c == '\t';
  if (tabs != 6) return "has a line without seven fields";
  if (!IsUtf8(line)) return "is not UTF-8";
  return nullptr;
}

const char* IndexLexiconLines(std::string_view file,
                              std::vector<std::pair<uint16_t, uint32_t>>* lines) {
  lines->clear();
  // The final line break lets the memchr below find an end for every line, so its result needs no
  // null test.
  if (file.empty() || file.back() != '\n') return "does not end with a line break";
  uint16_t previous = 0;
  for (size_t at = 0; at < file.size();) {
    const void* found = std::memchr(file.data() + at, '\n', file.size() - at);
    const size_t end = static_cast<const char*>(found) - file.data();
    const std::string_view line = file.substr(at, end - at);
    // The Hebrew numbers sort before the Greek ones, whose codes have the top bit.
    const uint16_t code = ParseStrongsNumber(line.substr(0, line.find('\t')));
    // Since previous starts at 0 and the comparison is strict, a repeated number fails too.
    // FindLexiconEntry's binary search relies on this order.
    if (code == NoStrongs || code <= previous) return "has numbers out of order";
    lines->emplace_back(code, static_cast<uint32_t>(at));
    previous = code;
    at = end + 1;
  }
  return nullptr;
}

const char* CheckLexiconFile(std::string_view file) {
  std::vector<std::pair<uint16_t, uint32_t>> lines;
  // Runs first because the loop below relies on the closing line break: without it find would
  // return npos.
  if (const char* problem = IndexLexiconLines(file, &lines)) return problem;
  for (size_t at = 0; at < file.size();) {
    const size_t end = file.find('\n', at);
    if (const char* problem = CheckLexiconLine(file.substr(at, end - at))) return problem;
    at = end + 1;
  }
  return nullptr;
}
