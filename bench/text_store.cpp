// Start-up loading of the data files (page cache warm) and its checks, finding
// where they are, FindVerse over the whole text, and parsing a typical range.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "bench_data.h"
#include "text/data_checks.h"
#include "text/data_files.h"
#include "text/data_places.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "text/word_files.h"
#include "text/word_list.h"

namespace {

// Loads and releases the five files; the first round warms the page cache.
void BM_LoadDataFiles(benchmark::State& state) {
  ReleaseDataFiles();
  for (auto _ : state) {
    const char* failed = nullptr;
    if (!LoadDataFiles(&failed)) state.SkipWithError("cannot load the data files");
    ReleaseDataFiles();
  }
  LoadDataFiles(nullptr);
}
BENCHMARK(BM_LoadDataFiles)->Unit(benchmark::kMicrosecond);

// The walk over every verse record that loading makes: canonical order and texts
// back to back.
void BM_CheckRecords(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CheckRecords(VerseRecords));
  state.SetItemsProcessed(state.iterations() * VerseCount);
}
BENCHMARK(BM_CheckRecords)->Unit(benchmark::kMicrosecond);

// The walk over the word list that loading makes: counting its words and noting
// every 32nd.
void BM_IndexWordList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(IndexWordList(WordListBase, WordListSize));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(WordListSize));
}
BENCHMARK(BM_IndexWordList)->Unit(benchmark::kMicrosecond);

// The check a search makes of a word's run before counting it, over the longest
// run and over every run (the whole index).
void BM_WordRunIsSound(benchmark::State& state) {
  int longest = 0;
  for (int w = 0; w < WordCount; ++w) {
    if (WordRunStarts[w + 1] - WordRunStarts[w] >
        WordRunStarts[longest + 1] - WordRunStarts[longest])
      longest = w;
  }
  for (auto _ : state) {
    if (state.range(0) == 0) benchmark::DoNotOptimize(WordRunIsSound(longest));
    for (int w = 0; state.range(0) == 1 && w < WordCount; ++w)
      benchmark::DoNotOptimize(WordRunIsSound(w));
  }
}
BENCHMARK(BM_WordRunIsSound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Finds every verse of the text by its book, chapter and verse, in order.
void BM_FindVerseEveryVerse(benchmark::State& state) {
  for (auto _ : state) {
    for (int v = 0; v < VerseCount; ++v)
      benchmark::DoNotOptimize(FindVerse(VerseBook(v), VerseChapter(v), VerseNumber(v)));
  }
  state.SetItemsProcessed(state.iterations() * VerseCount);
}
BENCHMARK(BM_FindVerseEveryVerse)->Unit(benchmark::kMillisecond);

// The worst single lookup: the last verse, at the end of the scan.
void BM_FindVerseLast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindVerse(66, 22, 21));
}
BENCHMARK(BM_FindVerseLast)->Unit(benchmark::kMicrosecond);

// A range across books as a range dialog hands it over.
void BM_ParseReferenceRange(benchmark::State& state) {
  for (auto _ : state) {
    char text[MaxReferenceLength + 1];
    std::strcpy(text, "1 Samuel 3:4 - 2 Kings 5:6");
    int first = 0;
    int last = 0;
    benchmark::DoNotOptimize(ParseReference(text, &first, &last));
    benchmark::DoNotOptimize(last);
  }
}
BENCHMARK(BM_ParseReferenceRange)->Unit(benchmark::kMicrosecond);

// Where a start finds its data: in the data folder (the current-folder rule, the
// companion's usual case), and from a folder without data files, which walks the
// installed folders and the environment.
void BM_FindDataPlaces(benchmark::State& state) {
  char here[4096];
  if (getcwd(here, sizeof here) == nullptr) return state.SkipWithError("no current folder");
  if (state.range(0) == 1 && chdir("/") != 0) return state.SkipWithError("cannot enter /");
  std::string executable = OwnExecutable();
  for (auto _ : state) benchmark::DoNotOptimize(FindDataPlaces(executable));
  if (chdir(here) != 0) state.SkipWithError("cannot come back");
}
BENCHMARK(BM_FindDataPlaces)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// Runs in the build's data folder with the data loaded, as the program does.
int main(int argc, char** argv) {
  return RunBenchmarksOverData(argc, argv);
}
