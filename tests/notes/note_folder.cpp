// Helpers of the note-set tests: a folder per test and note-set files made to order.
#include "note_folder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "notes/note_discovery.h"
#include "notes/note_files.h"
#include "notes/note_sets.h"
#include "platform/file_faults.h"

// Builds note-set pairs in memory, writes them to the working folder and reads notes back through
// a fresh load. The index is derived from the notes file's own bytes, so the two agree. The
// note-set table is emptied before and after each test.
NoteFolderTest::NoteFolderTest() {
  ReleaseNoteSets();
}

// The filter goes first, so a fault a test left armed cannot fail the cleanup.
NoteFolderTest::~NoteFolderTest() {
  plat::testing::SetFileCallFilter(nullptr);
  ReleaseNoteSets();
}

std::string NotesBytes(const std::vector<PlacedNote>& notes) {
  std::vector<std::string> texts(VerseCount);
  for (const PlacedNote& note : notes) texts[note.verse] = note.text;
  std::string bytes;
  for (const std::string& text : texts) {
    bytes += text;
    // Verses without a note get their zero too: "ab" on verse 0 puts verse 1 at offset 3 and verse
    // 2 at 4.
    bytes.push_back(0);
  }
  return bytes;
}

std::string IndexBytes(const std::string& notesBytes) {
  std::vector<uint32_t> offsets;
  EXPECT_TRUE(OffsetsFromBytes(notesBytes.data(), notesBytes.size(), &offsets));
  offsets.resize(VerseCount);
  return std::string(reinterpret_cast<const char*>(offsets.data()), offsets.size() * 4);
}

void WriteNoteSet(const std::string& name, const std::vector<PlacedNote>& notes) {
  std::string bytes = NotesBytes(notes);
  testsupport::WriteFile(name + ".nmd", bytes);
  testsupport::WriteFile(name + ".nmi", IndexBytes(bytes));
}

std::string LoadedNote(const std::string& name, int verse) {
  NoteSetEntry entry;
  // Loads into a local entry, so stale offsets in NoteSetTable cannot affect the answer.
  SetLoad load = LoadNoteSet(name, &entry);
  if (load == SetLoad::Damaged || load == SetLoad::NoIndex) return "<damaged>";
  std::string bytes = testsupport::ReadFile(name + ".nmd");
  size_t start = entry.offsets[verse];
  return std::string(bytes.c_str() + start);
}

std::vector<std::string> FolderFiles() {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator("."))
    names.push_back(item.path().filename().string());
  // Directory order is unspecified; sorting lets tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}
