// The note-set engine's hot paths in a set of 5,000 notes of 200 bytes (about 1 MB)
// and in one with a note of 2,048 bytes on every verse (63.7 MB): reading a note as
// ShowNote does, the has-note test over a page, discovery at start-up, a save with
// and without the folder on a memory file system, and a note search that finds
// nothing, each beside the least work of the same kind on the same files.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/note_set_maker.h"
#include "notes/note_discovery.h"
#include "notes/note_save.h"
#include "notes/note_search.h"
#include "notes/note_sets.h"

namespace {

// The sets a benchmark's argument names: 0 the small one, 1 the big one.
struct SetShape {
  const char* label;
  size_t noteBytes;
  int every;
  int count;
};
constexpr SetShape Shapes[] = {{"5000 notes of 200 bytes", 200, 6, 5000},
                               {"a note of 2048 bytes on every verse", 2048, 1, VerseCount}};

// The system's temporary folder, on disk.
std::string Disk() {
  return std::filesystem::temp_directory_path().string();
}

// A folder of its own under `under` with the set "Bench" of the shape, entered and
// loaded for the benchmark's run and removed after it. On a memory file system
// (dev/shm) the flushes cost nothing, which shows the save's own work apart from
// the disk's.
struct SetFolder {
  SetFolder(const std::string& under, const SetShape& shape) : path(under + "/quill-bench-XXXXXX") {
    if (!mkdtemp(path.data()) || chdir(path.c_str()) != 0 ||
        !WriteMadeNoteSet("Bench", shape.noteBytes, shape.every, shape.count)) {
      path.clear();
      return;
    }
    DiscoverNoteSets();
    notesSize = std::filesystem::file_size("Bench.nmd");
  }
  ~SetFolder() {
    ReleaseNoteSets();
    if (chdir("/") == 0 && !path.empty()) std::filesystem::remove_all(path);
  }
  bool Ready(benchmark::State& state) const {
    if (path.empty() || NoteSetTable.setCount != 1) state.SkipWithError("no set was made");
    return !path.empty();
  }
  std::string path;
  size_t notesSize = 0;
};

const SetShape& ShapeOf(benchmark::State& state) {
  const SetShape& shape = Shapes[state.range(0)];
  state.SetLabel(shape.label);
  return shape;
}

// ShowNote's read: open the notes file, read one note into noteBuffer, close.
void BM_ShowNoteRead(benchmark::State& state) {
  SetFolder set(Disk(), Shapes[0]);
  if (!set.Ready(state)) return;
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
  SetFolder set(Disk(), Shapes[0]);
  if (!set.Ready(state)) return;
  int first = int(state.range(0));
  for (auto _ : state)
    for (int v = first; v < first + 40; ++v) benchmark::DoNotOptimize(HasNote(v));
}
BENCHMARK(BM_HasNotePage)->Arg(15000)->Arg(LastVerse - 39)->Unit(benchmark::kMicrosecond);

// One save in the middle of the set, on disk (the temporary folder) and in memory
// (/dev/shm). The
// baseline writes as many bytes to two new files with one flush each.
void SaveIn(benchmark::State& state, const std::string& under) {
  SetFolder set(under, ShapeOf(state));
  if (!set.Ready(state)) return;
  std::string text = MadeNoteText(1, 210);
  for (auto _ : state)
    if (SaveNote(0, 6 * 2500, text.data(), text.size()) != NoteSaveResult::Saved)
      state.SkipWithError("the save failed");
}
void BM_SaveNoteDisk(benchmark::State& state) {
  SaveIn(state, Disk());
}
void BM_SaveNoteMemory(benchmark::State& state) {
  SaveIn(state, "/dev/shm");
}
BENCHMARK(BM_SaveNoteDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNoteMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BaselineWriteAndFlush(benchmark::State& state) {
  SetFolder set(Disk(), ShapeOf(state));
  if (!set.Ready(state)) return;
  std::vector<char> bytes(set.notesSize);
  for (auto _ : state) {
    for (size_t size : {bytes.size(), size_t(IndexFileSize)}) {
      FILE* out = std::fopen(size == bytes.size() ? "copy.nmd" : "copy.nmi", "wb");
      std::fwrite(bytes.data(), 1, size, out);
      std::fflush(out);
      fsync(fileno(out));
      std::fclose(out);
    }
  }
}
BENCHMARK(BM_BaselineWriteAndFlush)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Start-up's discovery of the set: its index read and checked against the notes
// file. The baseline reads the two files whole into memory that is already there.
void BM_DiscoverNoteSets(benchmark::State& state) {
  SetFolder set(Disk(), ShapeOf(state));
  if (!set.Ready(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(DiscoverNoteSets());
}
BENCHMARK(BM_DiscoverNoteSets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BaselineReadPair(benchmark::State& state) {
  SetFolder set(Disk(), ShapeOf(state));
  if (!set.Ready(state)) return;
  std::vector<char> bytes(set.notesSize);
  for (auto _ : state)
    for (const char* name : {"Bench.nmi", "Bench.nmd"}) {
      FILE* in = std::fopen(name, "rb");
      benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
      std::fclose(in);
    }
}
BENCHMARK(BM_BaselineReadPair)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A note search that finds nothing, so every note is read and searched. The
// baseline reads the notes file whole and looks for the text in its bytes once.
void BM_NoteSearchNoMatch(benchmark::State& state) {
  SetFolder set(Disk(), ShapeOf(state));
  if (!set.Ready(state)) return;
  NoteSearchRequest request;
  request.text = "nowhere at all";
  request.endVerse = LastVerse;
  NoteSearchMatch match;
  for (auto _ : state)
    if (SearchNotes(0, request, &match) != NoteSearchOutcome::NotFound)
      state.SkipWithError("the search did not end without a match");
  state.SetBytesProcessed(int64_t(state.iterations() * set.notesSize));
}
BENCHMARK(BM_NoteSearchNoMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BaselineScanNotes(benchmark::State& state) {
  SetFolder set(Disk(), ShapeOf(state));
  if (!set.Ready(state)) return;
  std::vector<char> bytes(set.notesSize);
  const char text[] = "nowhere at all";
  for (auto _ : state) {
    FILE* in = std::fopen("Bench.nmd", "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    benchmark::DoNotOptimize(memmem(bytes.data(), bytes.size(), text, sizeof text - 1));
  }
  state.SetBytesProcessed(int64_t(state.iterations() * set.notesSize));
}
BENCHMARK(BM_BaselineScanNotes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The names the note-set tab labels take after each repaint that moved a verse: a
// set's name decoded from its file names (UTF-8, or cp1252 of an older version),
// for 40 sets, beside only cutting the file names at their last ".".
void FillFortyNames() {
  for (int set = 0; set < MaxNoteSets; ++set)
    NoteSetTable.entries[set].notesFile =
        (set % 2 ? "\xC3\x89tudes " : "Sermons ") + std::to_string(set) + NotesExtension;
  NoteSetTable.setCount = MaxNoteSets;
}

void BM_TabSetNames(benchmark::State& state) {
  FillFortyNames();
  for (auto _ : state)
    for (int set = 0; set < MaxNoteSets; ++set) benchmark::DoNotOptimize(SetName(set));
  ReleaseNoteSets();
}
BENCHMARK(BM_TabSetNames)->Unit(benchmark::kMicrosecond);

void BM_BaselineCutFileNames(benchmark::State& state) {
  FillFortyNames();
  for (auto _ : state)
    for (int set = 0; set < MaxNoteSets; ++set) {
      const std::string& file = NoteSetTable.entries[set].notesFile;
      benchmark::DoNotOptimize(file.substr(0, file.rfind('.')));
    }
  ReleaseNoteSets();
}
BENCHMARK(BM_BaselineCutFileNames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
