// Saving a note: what the pair holds afterwards, with the save failing at each
// file call, stopped at each file call, and with two copies saving the same set.
#include "notes/note_save.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "note_folder.h"
#include "notes/note_discovery.h"
#include "notes/note_files.h"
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

TEST_F(NoteSaveTest, SeveralNotesGoInOneSave) {
  WriteNoteSet("Study", {{0, "first"}, {10, "ten"}, {LastVerse, "last"}});
  DiscoverNoteSets();
  NoteChange changes[] = {
      {0, "", 0}, {5, "five", 4}, {10, "ten, longer", 11}, {LastVerse, "end", 3}};
  ASSERT_EQ(SaveNotes(0, changes, 4), NoteSaveResult::Saved);
  struct Row {
    int verse;
    const char* note;
  } rows[] = {{0, ""}, {5, "five"}, {6, ""}, {10, "ten, longer"}, {LastVerse, "end"}};
  for (const Row& r : rows) EXPECT_EQ(LoadedNote("Study", r.verse), r.note) << r.verse;
  ExpectPairMatchesMemory();
  NoteChange unordered[] = {{7, "b", 1}, {3, "a", 1}};
  EXPECT_EQ(SaveNotes(0, unordered, 2), NoteSaveResult::SetDamaged);
  NoteChange twice[] = {{3, "a", 1}, {3, "b", 1}};
  EXPECT_EQ(SaveNotes(0, twice, 2), NoteSaveResult::SetDamaged);
  EXPECT_EQ(LoadedNote("Study", 3), "");
}

// --- Faults and stops. Each runs the same save of verse 17 in a fresh set and
// checks that the pair on disk then loads to the old note or the new one.

const char* const OldText = "old seventeen";
const char* const NewText = "a new and longer note on verse seventeen";

void MakeStudySet() {
  for (const std::string& file : FolderFiles()) std::remove(file.c_str());
  ReleaseNoteSets();
  WriteNoteSet("Study", {{3, "three"}, {17, OldText}, {LastVerse, "end"}});
  DiscoverNoteSets();
}

// The pair loads, verse 17 holds the old or new note, the other notes are intact.
void ExpectOldOrNew(const std::string& when) {
  std::string note = LoadedNote("Study", 17);
  EXPECT_TRUE(note == OldText || note == NewText) << when << ": " << note;
  EXPECT_EQ(LoadedNote("Study", 3), "three") << when;
  EXPECT_EQ(LoadedNote("Study", LastVerse), "end") << when;
}

int callsSeen;
int failAt;
bool FailNth(plat::testing::FileCall) {
  return ++callsSeen != failAt;
}

TEST_F(NoteSaveTest, ASaveWhoseFileCallFailsLeavesTheOldPairOrTheNewOne) {
  MakeStudySet();
  callsSeen = 0;
  failAt = 0;
  plat::testing::SetFileCallFilter(FailNth);
  ASSERT_EQ(Save(17, NewText), NoteSaveResult::Saved);
  int calls = callsSeen;
  ASSERT_GT(calls, 8);
  for (failAt = 1; failAt <= calls; ++failAt) {
    plat::testing::SetFileCallFilter(nullptr);
    MakeStudySet();
    callsSeen = 0;
    plat::testing::SetFileCallFilter(FailNth);
    NoteSaveResult result = Save(17, NewText);
    plat::testing::SetFileCallFilter(nullptr);
    std::string when = "call " + std::to_string(failAt);
    ExpectOldOrNew(when);
    // Memory says what the disk says, so the editor's next try saves cleanly.
    EXPECT_EQ(LoadedNote("Study", 17), result == NoteSaveResult::Saved ? NewText : OldText) << when;
    EXPECT_EQ(HasNote(3), true) << when;
    ASSERT_EQ(Save(17, NewText), NoteSaveResult::Saved) << when;
    EXPECT_EQ(LoadedNote("Study", 17), NewText) << when;
    ExpectPairMatchesMemory();
  }
}

TEST_F(NoteSaveTest, AFailedWriteSaysWhyAndKeepsTheOldNote) {
  MakeStudySet();
  plat::testing::SetFileCallFilter(
      [](plat::testing::FileCall call) { return call != plat::testing::FileCall::Write; });
  EXPECT_EQ(Save(17, NewText), NoteSaveResult::WriteFailed);
  plat::testing::SetFileCallFilter(nullptr);
  EXPECT_EQ(NoteSaveMessage(NoteSaveResult::WriteFailed, 0), "Failure writing. Disk may be full!");
  EXPECT_EQ(LoadedNote("Study", 17), OldText);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"Study.nmd", "Study.nmi"}));
}

// Runs the save in a child process that stops dead before its nth file call.
// Returns true when the child got through the whole save first.
bool SaveInChildStoppedAt(int nth) {
  pid_t child = fork();
  if (child == 0) {
    callsSeen = 0;
    failAt = nth;
    plat::testing::SetFileCallFilter([](plat::testing::FileCall) {
      if (++callsSeen == failAt) _exit(9);
      return true;
    });
    _exit(Save(17, NewText) == NoteSaveResult::Saved ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(NoteSaveTest, ASaveStoppedAtAnyFileCallLeavesTheOldPairOrTheNewOne) {
  bool finished = false;
  for (int nth = 1; !finished && nth < 100; ++nth) {
    MakeStudySet();
    finished = SaveInChildStoppedAt(nth);
    std::string when = "stopped at call " + std::to_string(nth);
    ExpectOldOrNew(when);
    if (finished) {
      EXPECT_EQ(LoadedNote("Study", 17), NewText);
    }
    // A fresh start after the stop loads and saves as usual.
    DiscoverNoteSets();
    ASSERT_EQ(NoteSetTable.setCount, 1) << when;
    ASSERT_EQ(Save(3, "three again"), NoteSaveResult::Saved) << when;
    EXPECT_EQ(LoadedNote("Study", 3), "three again") << when;
  }
  EXPECT_TRUE(finished);
}

TEST_F(NoteSaveTest, ASecondCopysNoteOnAnotherVerseIsKept) {
  WriteNoteSet("Study", {{3, "three"}});
  DiscoverNoteSets();
  pid_t child = fork();
  if (child == 0) _exit(Save(2, "written by the other copy") == NoteSaveResult::Saved ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // This copy's offsets are stale now; its save and its reads must not use them.
  ASSERT_EQ(Save(9, "written here"), NoteSaveResult::Saved);
  EXPECT_EQ(LoadedNote("Study", 2), "written by the other copy");
  EXPECT_EQ(LoadedNote("Study", 3), "three");
  EXPECT_EQ(LoadedNote("Study", 9), "written here");
  EXPECT_TRUE(HasNote(2));
  ExpectPairMatchesMemory();
}

// Starts a process that holds the folder lock and Study's notes file for 1.5 s,
// longer than the notes file's own tries last, as a copy saving note after note
// can; returns once both are held.
pid_t HoldStudyLikeASavingCopy() {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    plat::FileHandle lock = LockNoteFolder();
    plat::FileHandle notes =
        OpenNotesFile("Study.nmd", plat::FileShare::None, plat::FileHint::None);
    char held = lock != plat::NoFile && notes != plat::NoFile ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    _exit(0);
  }
  char held = 0;
  bool told = read(ready[0], &held, 1) == 1 && held == 'y';
  close(ready[0]);
  close(ready[1]);
  return told ? child : -1;
}

TEST_F(NoteSaveTest, StartsAndReadsWhileAnotherCopyKeepsSavingWaitForItsSave) {
  // Both wait for the folder lock, which every save holds, rather than taking the
  // set for damaged (and making a default set beside it) or failing the read.
  WriteNoteSet("Study", {{3, "three"}});
  pid_t other = HoldStudyLikeASavingCopy();
  ASSERT_GT(other, 0);
  DiscoveryReport report = DiscoverNoteSets();
  waitpid(other, nullptr, 0);
  EXPECT_TRUE(report.refusedSets.empty());
  EXPECT_FALSE(report.defaultCreated);
  ASSERT_EQ(NoteSetTable.setCount, 1);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"Study.nmd", "Study.nmi"}));

  other = HoldStudyLikeASavingCopy();
  ASSERT_GT(other, 0);
  plat::FileHandle notes = OpenSetNotes(0, plat::FileHint::Random);
  waitpid(other, nullptr, 0);
  ASSERT_NE(notes, plat::NoFile);
  EXPECT_TRUE(ReadNote(3, notes));
  plat::CloseFile(notes);
  EXPECT_STREQ(NoteSetTable.noteBuffer, "three");
}

TEST_F(NoteSaveTest, ReadsFollowANoteAnotherCopySaved) {
  WriteNoteSet("Study", {{3, "three"}});
  DiscoverNoteSets();
  pid_t child = fork();
  if (child == 0) _exit(Save(1, "one, from elsewhere") == NoteSaveResult::Saved ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  plat::FileHandle notes = OpenSetNotes(0, plat::FileHint::Random);
  ASSERT_NE(notes, plat::NoFile);
  ASSERT_TRUE(ReadNote(3, notes));
  plat::CloseFile(notes);
  EXPECT_STREQ(NoteSetTable.noteBuffer, "three");
  EXPECT_TRUE(HasNote(1));
}

TEST_F(NoteSaveTest, ASetWhoseFilesWereReplacedByNoSetIsNotWritten) {
  WriteNoteSet("Study", {{3, "three"}});
  DiscoverNoteSets();
  testsupport::WriteFile("Study.nmd", "not a note set");
  EXPECT_EQ(Save(3, "new"), NoteSaveResult::SetDamaged);
  EXPECT_EQ(ReadFile("Study.nmd"), "not a note set");
  std::remove("Study.nmd");
  EXPECT_EQ(Save(3, "new"), NoteSaveResult::SetDamaged);
  EXPECT_FALSE(plat::FileExists("Study.nmd"));
}

TEST_F(NoteSaveTest, ADefaultSetThatCouldNotBeMadeSavesIntoALeftoverOrAnew) {
  testsupport::WriteFile("My Notes.nmd", NotesBytes({{8, "left over"}}));
  DiscoverNoteSets();  // "Error creating note files": the index is missing
  ASSERT_EQ(Save(4, "four"), NoteSaveResult::Saved);
  EXPECT_EQ(LoadedNote("My Notes", 8), "left over");
  EXPECT_EQ(LoadedNote("My Notes", 4), "four");
}

}  // namespace
