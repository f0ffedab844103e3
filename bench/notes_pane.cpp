// ShowNote in the program started offscreen: opening the notes file, reading one
// note and setting the note view's text, for a short note and for a long one, against
// the engine's read of the same note alone (open, read, close) as the baseline; and
// Find First of Search Notes without a match against the engine's search alone.
#include "notes/window/notes_pane.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell.h"
#include "bench/bench_folder.h"
#include "notes/note_search.h"
#include "notes/note_sets.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/profile.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/note_dialogs.h"

namespace {

constexpr int ShortVerse = 100;  // a note of one line
constexpr int LongVerse = 200;   // a note of 60,000 bytes in lines of 60

void PutWord(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// "My Notes" with the two notes and a note of 200 bytes on every tenth verse besides.
void WriteNoteSet() {
  std::string longNote;
  while (longNote.size() < 60000) longNote += std::string(58, 'w') + "\r\n";
  std::string notes, index;
  for (int v = 0; v < VerseCount; ++v) {
    PutWord(index, static_cast<uint32_t>(notes.size()));
    if (v == ShortVerse)
      notes += "In the beginning: see # Joh 1:1-3";
    else if (v == LongVerse)
      notes += longNote;
    else if (v % 10 == 0)
      notes += std::string(200, 'n');
    notes += '\0';
  }
  std::ofstream("My Notes.nmd", std::ios::binary) << notes;
  std::ofstream("My Notes.nmi", std::ios::binary) << index;
}

// The program in a folder of its own holding the data files and the set.
plat::Window Program() {
  static plat::Window main = [] {
    plat::testing::StartTestApplication();
    if (!EnterBenchFolder("notes")) return static_cast<plat::Window>(nullptr);
    WriteNoteSet();
    plat::Window w = StartQuillmere(plat::ShowMode::Normal);
    plat::testing::PumpEvents();
    return w;
  }();
  return main;
}

int VerseOf(const benchmark::State& state) {
  return state.range(0) == 0 ? ShortVerse : LongVerse;
}

void BM_ShowNote(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  const int verse = VerseOf(state);
  for (auto _ : state) ShowNote(verse);
  state.counters["bytes"] = static_cast<double>(strlen(NoteSetTable.noteBuffer));
}
BENCHMARK(BM_ShowNote)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The baseline: the same note read from the same file, without the view.
void BM_ReadNoteAlone(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  const int verse = VerseOf(state);
  for (auto _ : state) {
    const plat::FileHandle notes = OpenSetNotes(NoteSetTable.currentSet, plat::FileHint::Random);
    benchmark::DoNotOptimize(ReadNote(verse, notes));
    plat::CloseFile(notes);
  }
}
BENCHMARK(BM_ReadNoteAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Find First in the Search Notes dialog for a text no note holds, timed from the
// press to the end of the search (its "Text not found" is recorded, not shown): the
// progress box, the walk over every verse and the notes read. Run it on a display
// (QT_QPA_PLATFORM=xcb) to count the painting of the progress bar as a user meets it.
void BM_SearchNotesDialogNoMatch(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    state.PauseTiming();
    plat::testing::DriveNextDialog([&state](plat::Window d) {
      plat::SetItemText(d, SearchNotesText, "nowhere");
      state.ResumeTiming();
      plat::testing::PressButton(d, SearchNotesFindFirst);
      state.PauseTiming();
    });
    SendCommand(CmdSearchNotes);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SearchNotesDialogNoMatch)->Unit(benchmark::kMillisecond);

// The baseline: the engine's search of the same set for the same text.
void BM_SearchNotesEngineNoMatch(benchmark::State& state) {
  if (!Program()) return state.SkipWithError("start-up failed");
  NoteSearchRequest request;
  request.text = "nowhere";
  request.endVerse = LastVerse;
  NoteSearchMatch match;
  for (auto _ : state)
    benchmark::DoNotOptimize(SearchNotes(NoteSetTable.currentSet, request, &match));
}
BENCHMARK(BM_SearchNotesEngineNoMatch)->Unit(benchmark::kMillisecond);

}  // namespace
