// Mapping the Strong's files on first use, and the lookups over them.
#include "strongs/strongs_data.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "strongs/strongs_checks.h"
#include "strongs/strongs_number.h"
#include "text/data_places.h"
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

std::string_view ViewOf(File file) {
  return {Views[file].data, Views[file].size};
}

// Maps one file; returns its problem (missing, empty, not a regular file such
// as a FIFO, which would keep the reader waiting, or unreadable), or null.
const char* MapFile(File file) {
  const std::string path = DataFilePath(Names[file]);
  const char* name = path.c_str();
  if (plat::MapWholeFile(name, &Views[file])) return nullptr;
  if (!plat::FileExists(name)) return "is missing";
  plat::FileHandle f = plat::OpenFile(name, plat::FileAccess::Read, plat::FileShare::Read,
                                      plat::FileCreate::OpenExisting, plat::FileHint::None);
  if (f == plat::NoFile && plat::LastFileError() == plat::NotRegularFile)
    return "is not a regular file";
  const bool empty = f != plat::NoFile && plat::FileSize(f) == 0;
  plat::CloseFile(f);
  return empty ? "is empty" : "cannot be read";
}

// Indexes the lexicon's lines by code (the file is already checked).
void IndexLexicon() {
  const std::string_view text = ViewOf(Lexicon);
  LexiconLines.clear();
  for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    const size_t tab = text.find('\t', at);
    LexiconLines.emplace_back(ParseStrongsNumber(text.substr(at, tab - at)),
                              static_cast<uint32_t>(at));
  }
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
  IndexLexicon();
}

// Maps and checks the three files; returns the failing file's problem or null,
// with *failed set to its index.
const char* MapAndCheck(int* failed) {
  for (int f = 0; f < 3; ++f) {
    *failed = f;
    if (const char* problem = MapFile(static_cast<File>(f))) return problem;
  }
  *failed = Spans;
  const auto length = [](int v) { return std::strlen(VerseText(v)); };
  if (const char* problem = CheckSpanFile(ViewOf(Spans), length)) return problem;
  *failed = Numbers;
  if (const char* problem = CheckNumberFile(ViewOf(Numbers), ViewOf(Spans))) return problem;
  *failed = Lexicon;
  return CheckLexiconFile(ViewOf(Lexicon));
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
}

SpanRun VerseSpans(int v) {
  if (!Loaded) return {nullptr, 0};
  return {Records + VerseStarts[v], VerseStarts[v + 1] - VerseStarts[v]};
}

EntryRun NumberSpans(uint16_t code) {
  if (!Loaded) return {nullptr, 0};
  const NumberRecord* end = NumberRecords + NumberCount;
  const NumberRecord* found = std::lower_bound(
      NumberRecords, end, code, [](const NumberRecord& r, uint16_t c) { return r.code < c; });
  if (found == end || found->code != code) return {nullptr, 0};
  const uint32_t last = found + 1 < end ? found[1].first : EntryCount;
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
