// The notes text format over a set with a note on every one of the 31,102 verses:
// exporting it, and importing the export back (parsing and one save of the whole
// set), against a save of one note in the same set, the baseline of the run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench_data.h"
#include "notes/note_discovery.h"
#include "notes/note_save.h"
#include "notes/note_sets.h"
#include "notes/note_text.h"

namespace {

// "Full" with a note of two lines on every verse, in a folder of its own.
bool MakeFullSet() {
  static bool made = [] {
    if (!EnterBenchFolder("notes-text")) return false;
    std::string notes, index;
    for (int v = 0; v < VerseCount; ++v) {
      uint32_t at = static_cast<uint32_t>(notes.size());
      index.append(reinterpret_cast<const char*>(&at), 4);
      notes += "Note " + std::to_string(v) + ": see # Joh 1:1-3\r\nA second line, caf\xE9.";
      notes += '\0';
    }
    std::ofstream("Full.nmd", std::ios::binary) << notes;
    std::ofstream("Full.nmi", std::ios::binary) << index;
    DiscoverNoteSets();
    return NoteSetTable.setCount == 1;
  }();
  return made;
}

// The export of the full set into text, the input of the import benchmarks; false
// when the set cannot be made.
bool ExportFullSet(std::string* text) {
  return MakeFullSet() && ExportNotesText(0, text);
}

void BM_SaveOneNote(benchmark::State& state) {
  if (!MakeFullSet()) return state.SkipWithError("no set");
  const std::string text = "Note 17: see # Joh 1:1-3\r\nA second line, caf\xE9.";
  for (auto _ : state) benchmark::DoNotOptimize(SaveNote(0, 17, text.data(), text.size()));
}
BENCHMARK(BM_SaveOneNote)->Unit(benchmark::kMillisecond);

void BM_ExportNotes(benchmark::State& state) {
  if (!MakeFullSet()) return state.SkipWithError("no set");
  std::string text;
  for (auto _ : state) benchmark::DoNotOptimize(ExportNotesText(0, &text));
  state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ExportNotes)->Unit(benchmark::kMillisecond);

// The reading part of an import alone.
void BM_ParseNotesText(benchmark::State& state) {
  std::string text;
  if (!ExportFullSet(&text)) return state.SkipWithError("no set");
  std::vector<TextNote> notes;
  for (auto _ : state) {
    NotesTextError error;
    benchmark::DoNotOptimize(ParseNotesText(text, &notes, &error));
  }
}
BENCHMARK(BM_ParseNotesText)->Unit(benchmark::kMillisecond);

void BM_ImportNotes(benchmark::State& state) {
  std::string text;
  if (!ExportFullSet(&text)) return state.SkipWithError("no set");
  std::vector<TextNote> notes;
  for (auto _ : state) {
    NotesTextError error;
    if (!ParseNotesText(text, &notes, &error)) return state.SkipWithError(error.message.c_str());
    if (ReplaceNotes(0, notes) != NoteSaveResult::Saved) return state.SkipWithError("save");
  }
  state.counters["notes"] = static_cast<double>(notes.size());
}
BENCHMARK(BM_ImportNotes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOverData(argc, argv);
}
