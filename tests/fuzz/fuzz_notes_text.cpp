// Fuzz target: the notes text format that notes import reads, over any file. What
// it accepts names real verses in rising order, each note within a note's length;
// written out again and read back it gives the same notes; and imported into a set
// as the companion does it, every note reads back from the set.
//
// Input: the file's bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "notes/note_discovery.h"
#include "notes/note_save.h"
#include "notes/note_sets.h"
#include "notes/note_text.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", what);
  __builtin_trap();
}

// The notes with text, written in the format.
std::string WrittenOut(const std::vector<TextNote>& notes) {
  std::string text = std::string(NotesTextHeader) + "\n\n";
  for (const TextNote& note : notes)
    if (!note.text.empty()) AppendNoteText(note.verse, note.text, &text);
  return text;
}

// Imports the notes into the folder's one set as notes import does: every verse
// gets its note or an empty one, in one save; then each note reads back.
void ImportAndReadBack(const std::vector<TextNote>& notes) {
  std::vector<NoteChange> changes(VerseCount);
  for (int v = FirstVerse; v <= LastVerse; ++v) changes[v] = {v, "", 0};
  for (const TextNote& note : notes)
    changes[note.verse] = {note.verse, note.text.c_str(), note.text.size()};
  Check(SaveNotes(0, changes.data(), changes.size()) == NoteSaveResult::Saved, "the import saves");
  plat::FileHandle file = OpenSetNotes(0, plat::FileHint::Random);
  Check(file != plat::NoFile, "the set opens");
  static char buffer[NoteBufferSize];
  for (const TextNote& note : notes) {
    ReadSetNote(0, note.verse, file, buffer, sizeof buffer);
    Check(note.text == buffer, "an imported note reads back");
  }
  plat::CloseFile(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LoadRealDataOrDie();
  EnterWorkFolder("import");
  DiscoverNoteSets();  // makes the empty set "My Notes"
  if (NoteSetTable.setCount != 1) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view file(reinterpret_cast<const char*>(data), size);
  std::vector<TextNote> notes;
  NotesTextError error;
  if (!ParseNotesText(file, &notes, &error)) {
    Check(error.line >= 1 && !error.message.empty(), "a refusal says where and why");
    return 0;
  }
  for (size_t i = 0; i < notes.size(); ++i) {
    Check(notes[i].verse >= FirstVerse && notes[i].verse <= LastVerse, "a real verse");
    Check(i == 0 || notes[i - 1].verse < notes[i].verse, "verses rise");
    Check(notes[i].text.size() <= size_t(MaxNoteLength), "a note's length");
    Check(notes[i].text.find('\0') == std::string::npos, "no NUL inside a note");
  }
  std::vector<TextNote> again;
  Check(ParseNotesText(WrittenOut(notes), &again, &error), "what was read is written readably");
  size_t k = 0;
  for (const TextNote& note : notes) {
    if (note.text.empty()) continue;
    Check(k < again.size() && again[k].verse == note.verse && again[k].text == note.text,
          "written out and read back, the same notes");
    ++k;
  }
  Check(k == again.size(), "no note more");
  ImportAndReadBack(notes);
  return 0;
}
