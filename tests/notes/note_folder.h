#pragma once
// A working folder of its own for each note-set test, with helpers that lay out
// note-set files and read them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

// Each test runs in a fresh empty working folder with an empty note-set table.
class NoteFolderTest : public ::testing::Test {
 protected:
  NoteFolderTest();
  ~NoteFolderTest() override;

  testsupport::TempFolder folder_;
  testsupport::ChangeFolder in_{folder_.path()};
};

// The bytes of a notes file that holds these notes on these verses, empty elsewhere.
struct PlacedNote {
  int verse;
  std::string text;
};
std::string NotesBytes(const std::vector<PlacedNote>& notes);
// The index file that belongs to a notes file's bytes.
std::string IndexBytes(const std::string& notesBytes);
// Writes name.nmd and name.nmi holding these notes.
void WriteNoteSet(const std::string& name, const std::vector<PlacedNote>& notes);
// The note of a verse as the files of set name hold it, read the way a fresh start
// would: "<damaged>" when the pair does not load.
std::string LoadedNote(const std::string& name, int verse);
// The names of the files in the working folder, in byte order.
std::vector<std::string> FolderFiles();
