// Fuzz target: the loader of the three Strong's files fed damaged copies of the
// real ones, over the real five. Files the loader accepts must then be safe to
// use: every verse's spans and numbers, the renderings and marking of a number,
// lexicon entries.
//
// Input: byte 0 picks the file, bytes 1-4 a signed change of its length (cut or
// padded with zero bytes), then any number of 5-byte patches (a 32-bit offset into
// the file, taken modulo its size, and the byte to write there).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_lookup.h"
#include "strongs/strongs_number.h"
#include "text/data_files.h"
#include "text/verse_records.h"

namespace {

constexpr const char* Names[3] = {SpanFileName, NumberFileName, LexiconFileName};
std::vector<char> Originals[3];

// Touches what loaded files let the program reach.
void UseLoadedFiles() {
  size_t total = 0;
  for (int v = FirstVerse; v <= LastVerse; v += 97) total += TextWithNumbers(v).size();
  for (const char* number : {"G26", "H7225", "G2532", "H1", "G5624"}) {
    const uint16_t code = ParseStrongsNumber(number);
    for (const Rendering& r : StrongsRenderings(code)) total += r.text.size();
    const EntryRun run = NumberSpans(code);
    char marked[4000];
    if (run.count > 0) total += MarkStrongsSpans(SpanVerse(run.spans[0]), code, marked, 4000);
    LexiconEntry entry;
    if (FindLexiconEntry(code, &entry)) total += entry.definition.size() + entry.links.size();
  }
  if (total == 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* real = RealDataFolderOrDie();
  EnterWorkFolder("strongs_files");
  for (int i = 0; i < 5; ++i)
    WriteWhole(DataFileNames[i], ReadWhole(std::string(real) + "/" + DataFileNames[i]));
  for (int i = 0; i < 3; ++i) {
    Originals[i] = ReadWhole(std::string(real) + "/" + Names[i]);
    if (Originals[i].empty()) std::abort();
    WriteWhole(Names[i], Originals[i]);
  }
  const char* failed = nullptr;
  if (!LoadDataFiles(&failed)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  const int file = data[0] % 3;
  const std::vector<char> bytes = DamagedCopy(Originals[file], data, size);
  WriteWhole(Names[file], bytes);
  if (LoadStrongsData()) UseLoadedFiles();
  ReleaseStrongsData();
  WriteWhole(Names[file], Originals[file]);
  return 0;
}
