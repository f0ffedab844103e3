// Note-set files: discovery, the default set, the has-note test, reading a note,
// and create, rename and delete with their failures.
#include "notes/note_sets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "note_folder.h"
#include "notes/devotional.h"
#include "notes/note_discovery.h"
#include "notes/note_files.h"
#include "notes/note_set_files.h"
#include "platform/file_faults.h"
#include "support/hang_guard.h"

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

std::string Names() {
  std::string names;
  for (int i = 0; i < NoteSetTable.setCount; ++i) {
    if (i) names += '|';
    names += SetName(i);
  }
  return names;
}

std::string ShownNote(int set, int verse) {
  plat::FileHandle notes = OpenSetNotes(set, plat::FileHint::Random);
  if (notes == plat::NoFile) return "<no file>";
  char buffer[NoteBufferSize];
  bool read = ReadSetNote(set, verse, notes, buffer, sizeof buffer);
  plat::CloseFile(notes);
  return read ? buffer : "<read error>";
}

using NoteSetsTest = NoteFolderTest;

TEST_F(NoteSetsTest, AnEmptyFolderGetsMyNotesWithItsExactBytes) {
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_TRUE(report.defaultCreated);
  EXPECT_EQ(Names(), "My Notes");
  EXPECT_EQ(ReadFile("My Notes.nmd"), std::string(VerseCount, '\0'));
  std::string index = ReadFile("My Notes.nmi");
  ASSERT_EQ(index.size(), size_t(IndexFileSize));
  for (int v : {0, 1, 2, 17, 31101}) {
    uint32_t entry;
    std::memcpy(&entry, index.data() + v * 4, 4);
    EXPECT_EQ(entry, uint32_t(v));
  }
  EXPECT_EQ(NoteSetTable.devotionalSet, -1);
  EXPECT_FALSE(HasNote(0));
  EXPECT_FALSE(HasNote(LastVerse));
}

TEST_F(NoteSetsTest, OneSetIsFoundWithItsNotes) {
  WriteNoteSet("Study", {{0, "In the beginning"}, {17, "seventeen"}, {LastVerse, "Amen."}});
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_FALSE(report.defaultCreated);
  EXPECT_EQ(Names(), "Study");
  EXPECT_TRUE(HasNote(0));
  EXPECT_FALSE(HasNote(1));
  EXPECT_TRUE(HasNote(17));
  EXPECT_TRUE(HasNote(LastVerse));
  EXPECT_EQ(ShownNote(0, 17), "seventeen");
  EXPECT_EQ(ShownNote(0, LastVerse), "Amen.");
  EXPECT_EQ(ShownNote(0, 18), "");
  EXPECT_FALSE(plat::FileExists("My Notes.nmi"));
}

TEST_F(NoteSetsTest, ThirtyOneOfThirtyTwoSetsAreTakenInByteOrder) {
  for (int i = 32; i >= 1; --i) WriteNoteSet("Set " + std::string(std::to_string(100 + i)), {});
  WriteNoteSet("apple", {});  // lower case sorts after every capital
  DiscoverNoteSets();
  ASSERT_EQ(NoteSetTable.setCount, MaxDiscoveredSets);
  EXPECT_EQ(SetName(0), "Set 101");
  EXPECT_EQ(SetName(30), "Set 131");
}

TEST_F(NoteSetsTest, ALeftoverNotesFileKeepsTheDefaultSetFromBeingMade) {
  WriteFile("My Notes.nmd", "left over");
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_TRUE(report.defaultCreateFailed);
  EXPECT_EQ(Names(), "My Notes");
  EXPECT_EQ(ReadFile("My Notes.nmd"), "left over");
  EXPECT_FALSE(plat::FileExists("My Notes.nmi"));
  EXPECT_FALSE(HasNote(5));
}

TEST_F(NoteSetsTest, AnIndexThatDisagreesIsRebuiltFromTheNotes) {
  WriteNoteSet("Study", {{5, "five"}});
  WriteFile("Study.nmi", std::string(size_t(IndexFileSize), '\0'));
  DiscoverNoteSets();
  ASSERT_EQ(Names(), "Study");
  EXPECT_EQ(ShownNote(0, 5), "five");
  EXPECT_EQ(ReadFile("Study.nmi"), IndexBytes(ReadFile("Study.nmd")));
}

TEST_F(NoteSetsTest, ANotesFileWithoutOneNotePerVerseIsReportedAndLeftAlone) {
  WriteNoteSet("Good", {});
  std::string shortNotes(VerseCount - 1, '\0');
  WriteFile("Short.nmd", shortNotes);
  WriteFile("Short.nmi", IndexBytes(std::string(VerseCount, '\0')));
  std::string unended = NotesBytes({}) + "x";
  WriteFile("Unended.nmd", unended);
  WriteFile("Unended.nmi", IndexBytes(std::string(VerseCount, '\0')));
  WriteFile("Missing.nmi", IndexBytes(std::string(VerseCount, '\0')));
  // A block of zeros inside a note, as a damaged disk leaves it: every NUL where the
  // index says a note ends is still there, and the extra ones make it no set.
  std::string zeroed = NotesBytes({{5, std::string(20000, 'a')}});
  WriteFile("Zeroed.nmi", IndexBytes(zeroed));
  zeroed.replace(5 + 8000, 4096, 4096, '\0');
  WriteFile("Zeroed.nmd", zeroed);
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_EQ(Names(), "Good");
  EXPECT_EQ(report.damagedSets,
            (std::vector<std::string>{"Missing", "Short", "Unended", "Zeroed"}));
  EXPECT_EQ(ReadFile("Short.nmd"), shortNotes);
  EXPECT_EQ(ReadFile("Unended.nmd"), unended);
  EXPECT_EQ(ReadFile("Zeroed.nmd"), zeroed);
}

// Files of a set that no read may wait on or take whole: a FIFO as the notes file or
// the devotional table (whose open waited for a writer for ever, at every start and
// every companion command), and notes files larger than 31,102 notes of the longest
// a note can be, grown sparse (a 64 GB one made the read's allocation throw). Each is
// refused, unread, and discovery goes on to the next set.
TEST_F(NoteSetsTest, HostileFilesOfASetAreRefusedWithoutWaitingOrReading) {
  testsupport::HangGuard guard(60);
  const struct {
    const char* what;
    void (*make)();
    bool loads;  // the hostile set loads (without its devotional table)
  } rows[] = {
      {"a FIFO as the notes file", [] { std::remove("A.nmd"), mkfifo("A.nmd", 0600); }, false},
      {"a FIFO as the devotional table", [] { mkfifo("A.dti", 0600); }, true},
      {"a sparse 64 GB notes file", [] { truncate("A.nmd", int64_t(64) << 30); }, false},
      {"one byte over the largest set", [] { truncate("A.nmd", MaxNotesFileSize + 1); }, false},
  };
  for (const auto& r : rows) {
    for (const std::string& file : FolderFiles()) std::remove(file.c_str());
    WriteNoteSet("A", {{0, "a"}});
    WriteNoteSet("B", {{0, "b"}});
    r.make();
    DiscoveryReport report = DiscoverNoteSets();
    EXPECT_EQ(Names(), r.loads ? "A|B" : "B") << r.what;
    EXPECT_EQ(report.damagedSets,
              r.loads ? std::vector<std::string>{} : std::vector<std::string>{"A"})
        << r.what;
    EXPECT_EQ(NoteSetTable.devotionalSet, -1) << r.what;
    EXPECT_EQ(ShownNote(NoteSetTable.setCount - 1, 0), "b") << r.what;
  }
}

TEST_F(NoteSetsTest, TheLastDevotionalTableFoundWins) {
  WriteNoteSet("A", {});
  WriteNoteSet("B", {});
  std::vector<uint32_t> a(DevotionalEntries, 7), b(DevotionalEntries, 9);
  b[DevotionalSlot(2, 29, EveningReading)] = 40000;
  WriteFile("A.dti", std::string(reinterpret_cast<char*>(a.data()), a.size() * 4));
  WriteFile("B.dti", std::string(reinterpret_cast<char*>(b.data()), b.size() * 4));
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_EQ(NoteSetTable.devotionalSet, 1);
  EXPECT_TRUE(report.devotionalOutOfRange);
  EXPECT_EQ(DevotionalVerse(1, 1, MorningReading), 9);
  EXPECT_EQ(DevotionalVerse(2, 29, EveningReading), NoVerse);
}

TEST_F(NoteSetsTest, AShortDevotionalTableHasNoVerseWhereItEnds) {
  WriteNoteSet("A", {});
  std::vector<uint32_t> table(10, 3);
  WriteFile("A.dti", std::string(reinterpret_cast<char*>(table.data()), table.size() * 4));
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_TRUE(report.devotionalOutOfRange);
  EXPECT_EQ(DevotionalVerse(1, 5, EveningReading), 3);
  EXPECT_EQ(DevotionalVerse(1, 6, MorningReading), NoVerse);
}

TEST_F(NoteSetsTest, HasNoteOfTheLastVerseReadsTheFileSize) {
  WriteNoteSet("Study", {{LastVerse, "x"}});
  DiscoverNoteSets();
  EXPECT_TRUE(HasNote(LastVerse));
  NoteSetTable.currentSet = -1;
  EXPECT_FALSE(HasNote(LastVerse));
  EXPECT_FALSE(HasNote(0));
  NoteSetTable.currentSet = 0;
  std::remove("Study.nmd");
  EXPECT_FALSE(HasNote(LastVerse));
}

TEST_F(NoteSetsTest, ANoteLongerThanTheBufferIsCutWhenRead) {
  std::string huge(NoteBufferSize + 100, 'a');
  WriteNoteSet("Study", {{3, huge}});
  DiscoverNoteSets();
  EXPECT_EQ(ShownNote(0, 3), huge.substr(0, NoteBufferSize - 1));
}

TEST_F(NoteSetsTest, CreateAppendsAnEmptySetWithoutSelectingIt) {
  DiscoverNoteSets();
  EXPECT_EQ(CreateNoteSet("Sermons"), NoteSetChange::Done);
  EXPECT_EQ(CreateNoteSet("v1.2"), NoteSetChange::Done);
  EXPECT_EQ(Names(), "My Notes|Sermons|v1.2");
  EXPECT_EQ(NoteSetTable.entries[2].notesFile, "v1.2.nmd");
  EXPECT_EQ(NoteSetTable.currentSet, 0);
  EXPECT_EQ(ReadFile("Sermons.nmd"), ReadFile("My Notes.nmd"));
  EXPECT_EQ(ReadFile("Sermons.nmi"), ReadFile("My Notes.nmi"));
}

TEST_F(NoteSetsTest, CreateFailuresLeaveTheTableAndOtherFilesAlone) {
  DiscoverNoteSets();
  WriteFile("Taken.nmi", "keep");
  struct Row {
    const char* name;
    NoteSetChange result;
  } rows[] = {
      {"My Notes", NoteSetChange::CreateFailed},
      {"Taken", NoteSetChange::CreateFailed},
      {"../Outside", NoteSetChange::BadName},
      {"sub/set", NoteSetChange::BadName},
      {"/tmp/x", NoteSetChange::BadName},
      {"a name of ninety-nine characters..................................................."
       ".............end",
       NoteSetChange::BadName},
  };
  for (const Row& row : rows) EXPECT_EQ(CreateNoteSet(row.name), row.result) << row.name;
  EXPECT_EQ(Names(), "My Notes");
  EXPECT_EQ(ReadFile("Taken.nmi"), "keep");
  EXPECT_EQ(ReadFile("Taken.nmd"), "");  // made before its index was refused
  EXPECT_FALSE(plat::FileExists("../Outside.nmd"));
}

TEST_F(NoteSetsTest, AnEmptyNameMakesHiddenFilesThatStartUpFindsAgain) {
  DiscoverNoteSets();
  ASSERT_EQ(CreateNoteSet(""), NoteSetChange::Done);
  EXPECT_TRUE(plat::FileExists(".nmd"));
  DiscoverNoteSets();
  EXPECT_EQ(Names(), "|My Notes");
}

TEST_F(NoteSetsTest, AFailedWriteInCreateRemovesBothNewFiles) {
  DiscoverNoteSets();
  plat::testing::SetFileCallFilter(
      [](plat::testing::FileCall call) { return call != plat::testing::FileCall::Write; });
  EXPECT_EQ(CreateNoteSet("Full"), NoteSetChange::CreateFailed);
  plat::testing::SetFileCallFilter(nullptr);
  EXPECT_FALSE(plat::FileExists("Full.nmd"));
  EXPECT_FALSE(plat::FileExists("Full.nmi"));
}

TEST_F(NoteSetsTest, CreateStopsAtFortySets) {
  DiscoverNoteSets();
  for (int i = 1; i < MaxNoteSets; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "S%d", i);
    ASSERT_EQ(CreateNoteSet(name), NoteSetChange::Done);
  }
  EXPECT_EQ(CreateNoteSet("One too many"), NoteSetChange::TableFull);
  EXPECT_FALSE(plat::FileExists("One too many.nmd"));
}

TEST_F(NoteSetsTest, RenameMovesAllThreeFiles) {
  WriteNoteSet("Old", {{4, "four"}});
  WriteFile("Old.dti", std::string(size_t(DevotionalFileSize), '\0'));
  DiscoverNoteSets();
  EXPECT_EQ(RenameCurrentNoteSet("New"), NoteSetChange::Done);
  EXPECT_EQ(Names(), "New");
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"New.dti", "New.nmd", "New.nmi"}));
  EXPECT_EQ(ShownNote(0, 4), "four");
}

TEST_F(NoteSetsTest, RenameNeverReplacesAnotherSetAndRefusesOtherFolders) {
  WriteNoteSet("A", {{1, "a"}});
  WriteNoteSet("B", {{1, "b"}});
  DiscoverNoteSets();
  EXPECT_EQ(RenameCurrentNoteSet("B"), NoteSetChange::RenameFailed);
  EXPECT_EQ(RenameCurrentNoteSet("../A"), NoteSetChange::BadName);
  EXPECT_EQ(Names(), "A|B");
  EXPECT_EQ(LoadedNote("A", 1), "a");
  EXPECT_EQ(LoadedNote("B", 1), "b");
}

TEST_F(NoteSetsTest, ARenameThatFailsAtTheIndexMovesTheNotesBack) {
  WriteNoteSet("A", {{1, "a"}});
  DiscoverNoteSets();
  static int renames;
  renames = 0;
  plat::testing::SetFileCallFilter([](plat::testing::FileCall call) {
    return call != plat::testing::FileCall::Rename || ++renames != 2;
  });
  EXPECT_EQ(RenameCurrentNoteSet("Z"), NoteSetChange::RenameFailed);
  plat::testing::SetFileCallFilter(nullptr);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"A.nmd", "A.nmi"}));
  EXPECT_EQ(Names(), "A");
}

TEST_F(NoteSetsTest, DeleteRemovesTheFilesAndSelectsTheFirstSet) {
  WriteNoteSet("A", {});
  WriteNoteSet("B", {});
  WriteNoteSet("C", {});
  WriteFile("C.dti", std::string(size_t(DevotionalFileSize), '\0'));
  DiscoverNoteSets();
  NoteSetTable.currentSet = 1;
  EXPECT_EQ(DeleteCurrentNoteSet(), NoteSetChange::Done);
  EXPECT_EQ(Names(), "A|C");
  EXPECT_EQ(NoteSetTable.currentSet, 0);
  EXPECT_EQ(NoteSetTable.devotionalSet, 1);  // moved down with its set
  NoteSetTable.currentSet = 1;
  EXPECT_EQ(DeleteCurrentNoteSet(), NoteSetChange::DeletedDevotional);
  EXPECT_EQ(NoteSetTable.devotionalSet, -1);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"A.nmd", "A.nmi"}));
  EXPECT_EQ(DeleteCurrentNoteSet(), NoteSetChange::LastSet);
  EXPECT_EQ(Names(), "A");
}

TEST_F(NoteSetsTest, ADeleteWhoseIndexStaysChangesNothing) {
  WriteNoteSet("A", {});
  WriteNoteSet("B", {{2, "b"}});
  DiscoverNoteSets();
  NoteSetTable.currentSet = 1;
  plat::testing::SetFileCallFilter(
      [](plat::testing::FileCall call) { return call != plat::testing::FileCall::Delete; });
  EXPECT_EQ(DeleteCurrentNoteSet(), NoteSetChange::DeleteFailed);
  plat::testing::SetFileCallFilter(nullptr);
  EXPECT_EQ(Names(), "A|B");
  EXPECT_EQ(NoteSetTable.currentSet, 1);
  EXPECT_EQ(LoadedNote("B", 2), "b");
}

}  // namespace
