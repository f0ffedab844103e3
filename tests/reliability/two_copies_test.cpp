// Two running copies of the program saving notes into the same set at the same
// time, each in its own process: every save succeeds, every start finds the set,
// every note reads back, and no save is lost, on verses of their own and on the
// verses both write.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "../notes/note_folder.h"
#include "notes/note_discovery.h"
#include "notes/note_files.h"
#include "notes/note_save.h"
#include "notes/note_sets.h"

namespace {

constexpr int SavesEach = 1000;
constexpr int SharedVerses = 20;

// The verse and text of a copy's nth save: even saves go to a verse of the copy's
// own, odd ones to one of the verses both copies write.
int VerseOf(int copy, int nth) {
  return nth % 2 == 0 ? 1000 + copy * SavesEach + nth : (nth / 2) % SharedVerses;
}
std::string TextOf(int copy, int nth) {
  return "copy " + std::to_string(copy) + " save " + std::to_string(nth);
}

// The note of verse as this copy reads it now; "<no file>" when it cannot open it.
std::string ReadNow(int verse) {
  plat::FileHandle notes = OpenSetNotes(0, plat::FileHint::Random);
  if (notes == plat::NoFile) return "<no file>";
  char buffer[64];
  ReadSetNote(0, verse, notes, buffer, sizeof buffer);
  plat::CloseFile(notes);
  return buffer;
}

// A copy starts as the program does, loading the folder's sets, then saves, reads
// back each note on a verse of its own, and starts again now and then; it exits
// with the number of saves, reads and starts that failed.
pid_t StartCopy(int copy) {
  pid_t child = fork();
  if (child != 0) return child;
  int failed = 0;
  for (int nth = 0; nth < SavesEach; ++nth) {
    if (nth % 100 == 0) {
      DiscoveryReport report = DiscoverNoteSets();
      if (NoteSetTable.setCount != 1 || !report.refusedSets.empty()) {
        ++failed;
        std::fprintf(stderr, "copy %d, start before save %d: %d sets\n", copy, nth,
                     NoteSetTable.setCount);
      }
    }
    std::string text = TextOf(copy, nth);
    NoteSaveResult result = SaveNote(0, VerseOf(copy, nth), text.data(), text.size());
    if (result != NoteSaveResult::Saved) {
      ++failed;
      std::fprintf(stderr, "copy %d, save %d: result %d\n", copy, nth, int(result));
    }
    if (nth % 2 == 0 && ReadNow(VerseOf(copy, nth)) != text) {
      ++failed;
      std::fprintf(stderr, "copy %d, save %d: read back otherwise\n", copy, nth);
    }
  }
  _exit(failed > 250 ? 250 : failed);
}

using TwoCopiesTest = NoteFolderTest;

TEST_F(TwoCopiesTest, AThousandSavesEachAreAllKept) {
  WriteNoteSet("Shared", {{30000, "before both"}});
  pid_t copies[2] = {StartCopy(0), StartCopy(1)};
  for (pid_t copy : copies) {
    int status = 0;
    waitpid(copy, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "a copy did not end by itself";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves, reads and starts that failed";
  }
  DiscoveryReport report = DiscoverNoteSets();
  ASSERT_EQ(NoteSetTable.setCount, 1);
  EXPECT_TRUE(report.refusedSets.empty());
  for (int copy = 0; copy < 2; ++copy)
    for (int nth = 0; nth < SavesEach; nth += 2)
      ASSERT_EQ(LoadedNote("Shared", VerseOf(copy, nth)), TextOf(copy, nth));
  // A verse both wrote holds the last save of one copy or the other.
  for (int verse = 0; verse < SharedVerses; ++verse) {
    int last = SavesEach - 1;
    while (VerseOf(0, last) != verse) --last;
    std::string note = LoadedNote("Shared", verse);
    EXPECT_TRUE(note == TextOf(0, last) || note == TextOf(1, last)) << verse << ": " << note;
  }
  EXPECT_EQ(LoadedNote("Shared", 30000), "before both");
}

}  // namespace
