// Fuzz target: the loader of the five data files fed damaged copies of the real
// ones. A file the loader accepts must then be safe to use: every verse text, every
// word of the word list and every run of the word index, and a search.
//
// Input: byte 0 picks the file, bytes 1-4 a signed change of its length (cut or
// padded with zero bytes), then any number of 5-byte patches (a 32-bit offset into
// the file, taken modulo its size, and the byte to write there).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "text/data_files.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "text/word_files.h"

namespace {

std::vector<char> Originals[5];

// Touches everything a loaded set of files lets the program reach.
void UseLoadedFiles() {
  size_t total = 0;
  for (int v = FirstVerse; v <= LastVerse; ++v) total += std::strlen(VerseText(v));
  for (int w = 0; w < WordCount; ++w) {
    total += std::strlen(ListWord(w));
    if (!WordRunIsSound(w)) continue;  // as every search checks a run first
    for (uint32_t i = WordRunStarts[w]; i < WordRunStarts[w + 1]; ++i) total += WordVerses[i];
  }
  if (total == 0) std::abort();
  BooleanType = BooleanAny;
  CaseSensitive = 0;
  SubString = 1;
  StartVerse = FirstVerse;
  EndVerse = LastVerse;
  SetSearchText("faith the LORD");
  RunSearchAndGather(WordSearchEngine);
  SetSearchText("in the beginning");
  RunSearchAndGather(PhraseSearchEngine);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* real = RealDataFolderOrDie();
  EnterWorkFolder("data");
  for (int i = 0; i < 5; ++i) {
    Originals[i] = ReadWhole(std::string(real) + "/" + DataFileNames[i]);
    if (Originals[i].empty()) std::abort();
    WriteWhole(DataFileNames[i], Originals[i]);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  const int file = data[0] % 5;
  const std::vector<char> bytes = DamagedCopy(Originals[file], data, size);
  WriteWhole(DataFileNames[file], bytes);
  const char* failed = nullptr;
  if (LoadDataFiles(&failed)) UseLoadedFiles();
  ReleaseDataFiles();
  WriteWhole(DataFileNames[file], Originals[file]);
  return 0;
}
