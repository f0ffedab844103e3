// Fuzz target: the note-set loader fed damaged copies of a set's three files (.nmi,
// .nmd, .dti) beside an intact set. Whatever it accepts must then be safe to use:
// the has-note test and the reading of every note, the devotional table, a note
// search and a save, which must read back; the intact set must load unchanged.
//
// Input: three 16-bit signed changes of the files' lengths (cut, or padded with
// zero bytes; -32768 removes the file), then any number of 6-byte patches (the
// file, a 32-bit offset taken modulo its size, and the byte to write there).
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
#include "notes/devotional.h"
#include "notes/note_discovery.h"
#include "notes/note_save.h"
#include "notes/note_search.h"
#include "notes/note_sets.h"

namespace {

const char* const Damaged[3] = {"Study.nmi", "Study.nmd", "Study.dti"};
std::vector<char> Originals[3];
std::vector<char> IntactNotes, IntactIndex;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s\n", what);
  __builtin_trap();
}

// The bytes of a notes file with text on some verses and empty notes elsewhere.
std::vector<char> NotesWith(const std::vector<std::pair<int, std::string>>& notes) {
  std::vector<std::string> texts(VerseCount);
  for (const auto& [verse, text] : notes) texts[verse] = text;
  std::vector<char> bytes;
  for (const std::string& text : texts) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
  }
  return bytes;
}

std::vector<char> IndexOf(const std::vector<char>& notes) {
  std::vector<char> index;
  uint32_t at = 0;
  for (int v = 0; v < VerseCount; ++v) {
    const char* bytes = reinterpret_cast<const char*>(&at);
    index.insert(index.end(), bytes, bytes + 4);
    at += uint32_t(std::strlen(notes.data() + at) + 1);
  }
  return index;
}

// The intact set "Plain" sorts before "Study", so a damaged Study cannot hide it.
void WriteSets() {
  IntactNotes = NotesWith({{1, "plain one"}, {LastVerse, "plain last"}});
  WriteWhole("Plain.nmd", IntactNotes);
  IntactIndex = IndexOf(IntactNotes);
  WriteWhole("Plain.nmi", IntactIndex);
  Originals[1] = NotesWith({{0, "In the beginning"},
                            {17, "#Ge 1:1-3 Joh 3:16\r\nsecond line"},
                            {18, "next"},
                            {LastVerse, std::string(1000, 'z')}});
  Originals[0] = IndexOf(Originals[1]);
  std::vector<uint32_t> table(DevotionalEntries);
  for (int i = 0; i < DevotionalEntries; ++i) table[i] = uint32_t(i * 41 % VerseCount);
  const char* t = reinterpret_cast<const char*>(table.data());
  Originals[2].assign(t, t + table.size() * 4);
  for (int f = 0; f < 3; ++f) WriteWhole(Damaged[f], Originals[f]);
}

int FindSet(const char* name) {
  for (int s = 0; s < NoteSetTable.setCount; ++s)
    if (SetName(s) == name) return s;
  return -1;
}

// Reads every note of a loaded set that has one (at most 200) and its last one.
void ReadNotes(int set) {
  plat::FileHandle notes = OpenSetNotes(set, plat::FileHint::Random);
  if (notes == plat::NoFile) return;
  const std::vector<uint32_t>& offsets = NoteSetTable.entries[set].offsets;
  Check(offsets.size() == size_t(VerseCount), "offsets of every verse");
  int read = 0;
  for (int v = FirstVerse; v < LastVerse; ++v) {
    if (offsets[v + 1] - offsets[v] == 1) continue;
    Check(offsets[v] < offsets[v + 1], "offsets rise");
    if (SetHasNote(set, v) && read++ < 200)
      ReadSetNote(set, v, notes, NoteSetTable.noteBuffer, NoteBufferSize);
  }
  SetHasNote(set, LastVerse);  // the one has-note test that reads the file
  ReadSetNote(set, LastVerse, notes, NoteSetTable.noteBuffer, NoteBufferSize);
  plat::CloseFile(notes);
}

void UseDevotionalTable() {
  for (int month = 0; month <= 13; ++month)
    for (int day = 0; day <= 32; ++day)
      for (int reading = 0; reading < 2; ++reading) {
        int v = DevotionalVerse(month, day, reading);
        Check(v == NoVerse || (v >= FirstVerse && v <= LastVerse), "devotional verse");
      }
}

// Saves a note into the loaded set and checks that a fresh load reads it back.
void SaveAndReload(int set, int verse) {
  const char text[] = "saved by the fuzzer";
  if (SaveNote(set, verse, text, sizeof text - 1) != NoteSaveResult::Saved) return;
  DiscoverNoteSets();
  int again = FindSet("Study");
  Check(again >= 0, "a saved set loads again");
  plat::FileHandle notes = OpenSetNotes(again, plat::FileHint::Random);
  Check(notes != plat::NoFile, "a saved set opens");
  char buffer[64];
  ReadSetNote(again, verse, notes, buffer, sizeof buffer);
  plat::CloseFile(notes);
  Check(std::strcmp(buffer, text) == 0, "the saved note reads back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterWorkFolder("notes");
  WriteSets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  std::vector<char> bytes[3];
  for (int f = 0; f < 3; ++f) {
    int16_t change = 0;
    std::memcpy(&change, data + 2 * f, 2);
    bytes[f] = Originals[f];
    long length = long(bytes[f].size()) + change;
    bytes[f].resize(length < 0 ? 0 : size_t(length), '\0');
    if (change == INT16_MIN) bytes[f].clear();
  }
  for (size_t p = 6; p + 6 <= size; p += 6) {
    std::vector<char>& file = bytes[data[p] % 3];
    uint32_t offset = 0;
    std::memcpy(&offset, data + p + 1, 4);
    if (!file.empty()) file[offset % file.size()] = char(data[p + 5]);
  }
  for (int f = 0; f < 3; ++f) {
    int16_t change = 0;
    std::memcpy(&change, data + 2 * f, 2);
    if (change == INT16_MIN)
      std::remove(Damaged[f]);
    else
      WriteWhole(Damaged[f], bytes[f]);
  }

  DiscoverNoteSets();
  int plain = FindSet("Plain");
  Check(plain >= 0 && NoteSetTable.entries[plain].offsets[1] == 1, "the intact set loads");
  for (int s = 0; s < NoteSetTable.setCount; ++s) ReadNotes(s);
  UseDevotionalTable();
  NoteSearchRequest request;
  request.text = "e";
  request.endVerse = LastVerse;
  NoteSearchMatch match;
  for (int s = 0; s < NoteSetTable.setCount; ++s) SearchNotes(s, request, &match);
  int study = FindSet("Study");
  if (study >= 0) SaveAndReload(study, int(data[0] * 131 + data[1]) % VerseCount);

  ReleaseNoteSets();
  for (int f = 0; f < 3; ++f) WriteWhole(Damaged[f], Originals[f]);
  for (const char* leftover : {"Study.nmd.temp", "Study.nmi.temp", "My Notes.nmd", "My Notes.nmi"})
    std::remove(leftover);
  return 0;
}
