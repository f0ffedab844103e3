// The walk of a notes file read in stretches: the same offsets and the same
// refusals as the walk of its bytes held whole, wherever the stretches end.
#include "notes/note_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "note_folder.h"

namespace {

constexpr size_t S = NotesStretchBytes;

// A notes file whose first note has `first` bytes of 'a', the other notes empty.
std::string FirstNoteOf(size_t first) {
  return std::string(first, 'a') + std::string(VerseCount, '\0');
}

using NoteFilesTest = NoteFolderTest;

TEST_F(NoteFilesTest, AFileReadInStretchesGivesTheOffsetsOfItsBytes) {
  std::string zeroed = FirstNoteOf(2 * S);
  zeroed.replace(S - 10, 20, 20, '\0');  // a block of zeros across a stretch's end
  std::string oneShort = FirstNoteOf(S - VerseCount + 1).substr(0, S);
  struct Row {
    const char* what;
    std::string bytes;
    bool held;
  } rows[] = {
      {"a NUL ends the first stretch", FirstNoteOf(S - 1), true},
      {"a NUL starts the second stretch", FirstNoteOf(S), true},
      {"a note over three stretches", FirstNoteOf(2 * S + 5), true},
      {"the file ends with a stretch", FirstNoteOf(2 * S - VerseCount), true},
      {"a note in the last verse across stretches", NotesBytes({{LastVerse, std::string(S, 'z')}}),
       true},
      {"zeros inside a note", zeroed, false},
      {"one NUL too few, at a stretch's end", oneShort, false},
      {"a byte after the last NUL", FirstNoteOf(S - 1) + "x", false},
      {"one NUL too many", FirstNoteOf(S) + std::string(1, '\0'), false},
      {"an empty file", "", false},
  };
  for (const Row& r : rows) {
    testsupport::WriteFile("Set.nmd", r.bytes);
    plat::FileHandle file = plat::OpenFile("Set.nmd", plat::FileAccess::Read, plat::FileShare::Read,
                                           plat::FileCreate::OpenExisting, plat::FileHint::None);
    ASSERT_NE(file, plat::NoFile) << r.what;
    std::vector<uint32_t> read, held;
    EXPECT_EQ(OffsetsFromNotes(file, &read), r.held) << r.what;
    plat::CloseFile(file);
    EXPECT_EQ(OffsetsFromBytes(r.bytes.data(), r.bytes.size(), &held), r.held) << r.what;
    if (r.held) {
      EXPECT_EQ(read, held) << r.what;
    }
  }
}

}  // namespace
