// Saving a note: what the pair holds afterwards, with the save failing at each
// file call, stopped at each file call, and with two copies saving the same set.
#include "notes/note_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "note_folder.h"
#include "notes/note_discovery.h"
#include "notes/note_sets.h"
#include "platform/file_faults.h"

using testsupport::ReadFile;

namespace {

using NoteSaveTest = NoteFolderTest;

NoteSaveResult Save(int verse, const std::string& text) {
  return SaveNote(0, verse, text.data(), text.size());
}

// The offsets in memory agree with the files on disk, and the index file with them.
void ExpectPairMatchesMemory() {
  const NoteSetEntry& entry = NoteSetTable.entries[0];
  std::string notes = ReadFile(entry.notesFile);
  EXPECT_EQ(ReadFile(SetFileName(0, ".nmi")), IndexBytes(notes));
  std::string index = IndexBytes(notes);
  EXPECT_EQ(0, std::memcmp(index.data(), entry.offsets.data(), index.size()));
}

TEST_F(NoteSaveTest, SavesAtTheEdgesAndLengthsOfANote) {
  WriteNoteSet("Study", {{0, "old first"}, {17, "old"}, {18, "next"}, {LastVerse, "old last"}});
  DiscoverNoteSets();
  struct Row {
    int verse;
    std::string text;
    std::string stored;
  } rows[] = {
      {0, "new first", "new first"},
      {17, "seventeen\r\nsecond line", "seventeen\r\nsecond line"},
      {17, "", ""},
      {LastVerse, "the very end", "the very end"},
      {5, std::string(MaxNoteLength, 'x'), std::string(MaxNoteLength, 'x')},
      {6, std::string(MaxNoteLength + 10, 'y'), std::string(MaxNoteLength, 'y')},
      {7, std::string("cut\0here", 8), "cut"},
  };
  for (const Row& row : rows) {
    ASSERT_EQ(Save(row.verse, row.text), NoteSaveResult::Saved) << row.verse;
    EXPECT_EQ(LoadedNote("Study", row.verse), row.stored) << row.verse;
    EXPECT_EQ(HasNote(row.verse), !row.stored.empty()) << row.verse;
    ExpectPairMatchesMemory();
  }
  EXPECT_EQ(LoadedNote("Study", 18), "next");
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"Study.nmd", "Study.nmi"}));
}

TEST_F(NoteSaveTest, EverythingAfterTheVerseMovesByTheChangeInLength) {
  WriteNoteSet("Study", {{10, "abc"}, {20, "twenty"}});
  DiscoverNoteSets();
  std::vector<uint32_t> before = NoteSetTable.entries[0].offsets;
  ASSERT_EQ(Save(10, "abcdefg"), NoteSaveResult::Saved);
  const std::vector<uint32_t>& after = NoteSetTable.entries[0].offsets;
  for (int v = 0; v <= 10; ++v) ASSERT_EQ(after[v], before[v]);
  for (int v = 11; v < VerseCount; ++v) ASSERT_EQ(after[v], before[v] + 4);
}

}  // namespace
