// Mapping the Strong's files on first use, and the lookups over them.
#include "strongs/strongs_data.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/file_mapping.h"
#include "strongs/strongs_checks.h"
#include "strongs/strongs_number.h"
#include "text/data_files.h"
#include "text/verse_text.h"

namespace {

enum File { Spans, Numbers, Lexicon };
constexpr const char* Names[3] = {SpanFileName, NumberFileName, LexiconFileName};

plat::MappedView Views[3];
bool Loaded = false;
std::string Failure;  // non-empty after a failed load
const uint32_t* VerseStarts = nullptr;
const SpanRecord* Records = nullptr;
const NumberRecord* NumberRecords = nullptr;
uint32_t NumberCount = 0;
const uint32_t* Entries = nullptr;
uint32_t EntryCount = 0;
// Where each lexicon line starts, with its code; made at load.
std::vector<std::pair<uint16_t, uint32_t>> LexiconLines;
// The first damage found where a part of the files was used, empty while none.
std::string UseFault;

std::string_view ViewOf(File file) {
  return {Views[file].data, Views[file].size};
}

void PointIntoFiles() {
  const char* spans = Views[Spans].data;
  VerseStarts = reinterpret_cast<const uint32_t*>(spans + StrongsHeaderSize);
  Records = reinterpret_cast<const SpanRecord*>(VerseStarts + VerseCount + 1);
  const char* numbers = Views[Numbers].data;
  std::memcpy(&NumberCount, numbers + 8, 4);
  std::memcpy(&EntryCount, numbers + 12, 4);
  NumberRecords = reinterpret_cast<const NumberRecord*>(numbers + StrongsHeaderSize);
  Entries = reinterpret_cast<const uint32_t*>(NumberRecords + NumberCount);
}

// Maps and checks the three files; returns the failing file's problem or null,
// with *failed set to its index.
const char* MapAndCheck(int* failed) {
  for (int f = 0; f < 3; ++f) {
    *failed = f;
    if (const char* problem = MapDataFolderFile(Names[f], &Views[f])) return problem;
  }
  // The tables are checked here; each span and entry where it is used.
  *failed = Spans;
  if (const char* problem = CheckSpanLayout(ViewOf(Spans))) return problem;
  *failed = Numbers;
  if (const char* problem = CheckNumberLayout(ViewOf(Numbers), ViewOf(Spans))) return problem;
  *failed = Lexicon;
  return IndexLexiconLines(ViewOf(Lexicon), &LexiconLines);
}

void UnmapAll() {
  for (plat::MappedView& view : Views) plat::UnmapView(&view);
  VerseStarts = nullptr;
  Records = nullptr;
  NumberRecords = nullptr;
  Entries = nullptr;
  NumberCount = EntryCount = 0;
  LexiconLines.clear();
}

// Records damage found in use (the first only); returns false.
bool Fault(File file, const char* problem) {
  if (UseFault.empty()) UseFault = std::string(Names[file]) + " " + problem;
  return false;
}

// The length of verse v's stored text, from its record; 0 for a damaged text.
size_t StoredLength(int v) {
  const char* text = VerseText(v);
  if (text != TextBase + VerseTextOffset(v)) return 0;
  const size_t end = v < LastVerse ? VerseTextOffset(v + 1) - 1 : TextSize - 1;
  return end - VerseTextOffset(v);
}

// True when span lies inside a verse of length bytes.
bool SpanFits(const SpanRecord& span, size_t length) {
  return span.start < span.end && span.end <= length && span.code != 0;
}

// True when verse v's spans are sound: each inside the text, in order of start.
bool VerseSpansSound(int v) {
  const size_t length = StoredLength(v);
  for (uint32_t s = VerseStarts[v]; s < VerseStarts[v + 1]; ++s) {
    if (!SpanFits(Records[s], length)) return Fault(Spans, "has a bad span");
    if (s > VerseStarts[v] && Records[s].start < Records[s - 1].start)
      return Fault(Spans, "has spans out of order");
  }
  return true;
}

// True when a number's run is sound: span indexes ascending, each naming a span
// of code that fits its verse.
bool RunSound(const uint32_t* run, uint32_t count, uint16_t code) {
  for (uint32_t e = 0; e < count; ++e) {
    const uint32_t s = run[e];
    if (s >= EntryCount || (e > 0 && s <= run[e - 1]) || Records[s].code != code)
      return Fault(Numbers, "has a bad entry");
    if (!SpanFits(Records[s], StoredLength(SpanVerse(s)))) return Fault(Spans, "has a bad span");
  }
  return true;
}

}  // namespace

bool LoadStrongsData(std::string* message) {
  if (Loaded) return true;
  if (Failure.empty()) {
    int failed = 0;
    if (const char* problem = MapAndCheck(&failed)) {
      UnmapAll();
      Failure = std::string(Names[failed]) + " " + problem;
    } else {
      PointIntoFiles();
      Loaded = true;
      return true;
    }
  }
  if (message) *message = Failure;
  return false;
}

void ReleaseStrongsData() {
  UnmapAll();
  Loaded = false;
  Failure.clear();
  UseFault.clear();
}

const char* StrongsUseFault() {
  return UseFault.empty() ? nullptr : UseFault.c_str();
}

SpanRun VerseSpans(int v) {
  if (!Loaded || !VerseSpansSound(v)) return {nullptr, 0};
  return {Records + VerseStarts[v], VerseStarts[v + 1] - VerseStarts[v]};
}

EntryRun NumberSpans(uint16_t code) {
  if (!Loaded) return {nullptr, 0};
  const NumberRecord* end = NumberRecords + NumberCount;
  const NumberRecord* found = std::lower_bound(
      NumberRecords, end, code, [](const NumberRecord& r, uint16_t c) { return r.code < c; });
  if (found == end || found->code != code) return {nullptr, 0};
  const uint32_t last = found + 1 < end ? found[1].first : EntryCount;
  if (!RunSound(Entries + found->first, last - found->first, code)) return {nullptr, 0};
  return {Entries + found->first, last - found->first};
}

const SpanRecord& SpanAt(uint32_t s) {
  return Records[s];
}

int SpanVerse(uint32_t s) {
  const uint32_t* end = VerseStarts + VerseCount + 1;
  return static_cast<int>(std::upper_bound(VerseStarts, end, s) - VerseStarts) - 1;
}

bool FindLexiconEntry(uint16_t code, LexiconEntry* entry) {
  const auto found =
      std::lower_bound(LexiconLines.begin(), LexiconLines.end(), std::make_pair(code, uint32_t{0}));
  if (found == LexiconLines.end() || found->first != code) return false;
  std::string_view line = ViewOf(Lexicon).substr(found->second);
  line = line.substr(0, line.find('\n'));
  if (const char* problem = CheckLexiconLine(line)) return Fault(Lexicon, problem);
  std::string_view* fields[] = {&entry->number,        &entry->lemma,      &entry->transliteration,
                                &entry->pronunciation, &entry->definition, &entry->usage,
                                &entry->links};
  for (std::string_view* field : fields) {
    const size_t tab = line.find('\t');
    *field = line.substr(0, tab);
    line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
  }
  return true;
}
