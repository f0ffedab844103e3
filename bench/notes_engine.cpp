// The note-set engine's hot paths in a set of 5,000 notes (about 1 MB): reading a
// note as ShowNote does, the has-note test over a page, a save with and without
// the folder on a memory file system, and a note search that reads every note.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "notes/note_discovery.h"
#include "notes/note_save.h"
#include "notes/note_search.h"
#include "notes/note_sets.h"

namespace {

constexpr int NoteCount = 5000;
constexpr size_t NoteLength = 200;

// A note of NoteLength bytes for verse v, with a word that appears nowhere else.
std::string NoteText(int v) {
  std::string text = "Note on verse " + std::to_string(v) + ": ";
  while (text.size() < NoteLength) text += "grace and peace, ";
  text.resize(NoteLength);
  return text;
}

// Makes a folder with one set of 5,000 notes spread over the Bible and loads it.
// On a memory file system (dev/shm) the flushes cost nothing, which shows the
// save's own work apart from the disk's.
std::string MakeSet(const char* under) {
  std::string folder = std::string(under) + "/quillmere-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return "";
  std::string notes, index;
  std::vector<uint32_t> offsets(VerseCount);
  for (int v = 0; v < VerseCount; ++v) {
    offsets[v] = uint32_t(notes.size());
    if (v % 6 == 0 && v / 6 < NoteCount) notes += NoteText(v);
    notes.push_back(0);
  }
  FILE* out = std::fopen((folder + "/Bench.nmd").c_str(), "wb");
  std::fwrite(notes.data(), 1, notes.size(), out);
  std::fclose(out);
  out = std::fopen((folder + "/Bench.nmi").c_str(), "wb");
  std::fwrite(offsets.data(), 4, offsets.size(), out);
  std::fclose(out);
  return folder;
}

struct SetFolder {
  explicit SetFolder(const char* under) : path(MakeSet(under)) {
    if (!path.empty() && chdir(path.c_str()) == 0) DiscoverNoteSets();
  }
  ~SetFolder() {
    ReleaseNoteSets();
    if (chdir("/") == 0 && !path.empty()) std::filesystem::remove_all(path);
  }
  std::string path;
};

// ShowNote's read: open the notes file, read one note into noteBuffer, close.
void BM_ShowNoteRead(benchmark::State& state) {
  SetFolder set("/tmp");
  for (auto _ : state) {
    plat::FileHandle notes = OpenSetNotes(0, plat::FileHint::Random);
    benchmark::DoNotOptimize(ReadNote(6 * 2500, notes));
    plat::CloseFile(notes);
  }
}
BENCHMARK(BM_ShowNoteRead)->Unit(benchmark::kMicrosecond);

// HasNote for a page of 40 verses: in memory in the middle of the Bible, and on the
// last page, where Revelation 22:21 takes the notes file's size.
void BM_HasNotePage(benchmark::State& state) {
  SetFolder set("/tmp");
  int first = int(state.range(0));
  for (auto _ : state)
    for (int v = first; v < first + 40; ++v) benchmark::DoNotOptimize(HasNote(v));
}
BENCHMARK(BM_HasNotePage)->Arg(15000)->Arg(LastVerse - 39)->Unit(benchmark::kMicrosecond);

// One save in the middle of the 1 MB set, on disk (/tmp) and in memory (/dev/shm).
// The baseline writes the same bytes twice to one new file with one flush each.
void SaveIn(benchmark::State& state, const char* under) {
  SetFolder set(under);
  std::string text = NoteText(1) + " and more";
  for (auto _ : state)
    if (SaveNote(0, 6 * 2500, text.data(), text.size()) != NoteSaveResult::Saved)
      state.SkipWithError("the save failed");
}
void BM_SaveNoteDisk(benchmark::State& state) {
  SaveIn(state, "/tmp");
}
void BM_SaveNoteMemory(benchmark::State& state) {
  SaveIn(state, "/dev/shm");
}
BENCHMARK(BM_SaveNoteDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNoteMemory)->Unit(benchmark::kMillisecond);

void BM_BaselineWriteAndFlush(benchmark::State& state) {
  SetFolder set("/tmp");
  std::vector<char> bytes(size_t(NoteCount) * NoteLength + VerseCount);
  for (auto _ : state) {
    for (const char* name : {"copy.nmd", "copy.nmi"}) {
      FILE* out = std::fopen(name, "wb");
      std::fwrite(bytes.data(), 1, bytes.size(), out);
      std::fflush(out);
      fsync(fileno(out));
      std::fclose(out);
    }
  }
}
BENCHMARK(BM_BaselineWriteAndFlush)->Unit(benchmark::kMillisecond);

// Start-up's discovery of the 1 MB set: its index read and checked against the
// notes file, which is read whole. The baseline reads the two files alone.
void BM_DiscoverNoteSets(benchmark::State& state) {
  SetFolder set("/tmp");
  for (auto _ : state) benchmark::DoNotOptimize(DiscoverNoteSets());
}
BENCHMARK(BM_DiscoverNoteSets)->Unit(benchmark::kMicrosecond);

void BM_BaselineReadPair(benchmark::State& state) {
  SetFolder set("/tmp");
  std::vector<char> bytes(2 << 20);
  for (auto _ : state)
    for (const char* name : {"Bench.nmi", "Bench.nmd"}) {
      FILE* in = std::fopen(name, "rb");
      benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
      std::fclose(in);
    }
}
BENCHMARK(BM_BaselineReadPair)->Unit(benchmark::kMicrosecond);

// A note search that finds nothing, so every one of the 5,000 notes is opened,
// read and searched.
void BM_NoteSearch5000(benchmark::State& state) {
  SetFolder set("/tmp");
  NoteSearchRequest request;
  request.text = "nowhere at all";
  request.endVerse = LastVerse;
  NoteSearchMatch match;
  for (auto _ : state) benchmark::DoNotOptimize(SearchNotes(0, request, &match));
  state.SetItemsProcessed(state.iterations() * NoteCount);
}
BENCHMARK(BM_NoteSearch5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
