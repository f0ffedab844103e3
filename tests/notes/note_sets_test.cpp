// Note-set files: discovery, the default set, the has-note test, reading a note,
// and create, rename and delete with their failures.
#include "notes/note_sets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "note_folder.h"
#include "notes/devotional.h"
#include "notes/note_discovery.h"
#include "notes/note_files.h"
#include "notes/note_set_files.h"
#include "notes/note_text.h"
#include "platform/file_faults.h"
#include "support/hang_guard.h"
#include "text/data_files.h"

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Joins the set names in table order with '|', so one comparison checks count, order and spelling
// together. An empty name still shows: "" before "My Notes" gives "|My Notes".
std::string Names() {
  std::string names;
  for (int i = 0; i < NoteSetTable.setCount; ++i) {
    if (i) names += '|';
    names += SetName(i);
  }
  return names;
}

// Reads a note through the table's file name, the way a set is opened by number. The bracketed
// results keep a missing file and a failed read apart from a verse without a note, which gives "".
std::string ShownNote(int set, int verse) {
  plat::FileHandle notes = OpenSetNotes(set, plat::FileHint::Random);
  if (notes == plat::NoFile) return "<no file>";
  char buffer[NoteBufferSize];
  bool read = ReadSetNote(set, verse, notes, buffer, sizeof buffer);
  // Closed before the result is looked at, so a failed read does not leave the file open for the
  // deletes and renames of a test.
  plat::CloseFile(notes);
  return read ? buffer : "<read error>";
}

using NoteSetsTest = NoteFolderTest;

// The build's data files, for the references that messages name; false without them.
bool LoadBuildData() {
  static bool loaded = [] {
    std::string records = std::string(QUILL_TEST_DATA) + "/_avvidx.dat";
    char previous[4096];
    if (!plat::FileExists(records.c_str()) || !getcwd(previous, sizeof previous) ||
        chdir(QUILL_TEST_DATA) != 0)
      return false;
    const char* failed = "";
    bool done = LoadDataFiles(&failed);
    return chdir(previous) == 0 && done;
  }();
  return loaded;
}

// A set without notes is one NUL for each verse, and its index holds the byte at which each note
// starts.
TEST_F(NoteSetsTest, AnEmptyFolderGetsMyNotesWithItsExactBytes) {
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_TRUE(report.defaultCreated);
  EXPECT_EQ(Names(), "My Notes");
  EXPECT_EQ(ReadFile("My Notes.nmd"), std::string(VerseCount, '\0'));
  std::string index = ReadFile("My Notes.nmi");
  ASSERT_EQ(index.size(), size_t(IndexFileSize));
  // Each empty note takes one byte, so note v starts at byte v: the entry for verse 17 lies at
  // byte 68 of the index and holds 17.
  for (int v : {0, 1, 2, 17, 31101}) {
    uint32_t entry;
    std::memcpy(&entry, index.data() + v * 4, 4);
    EXPECT_EQ(entry, uint32_t(v));
  }
  EXPECT_EQ(NoteSetTable.devotionalSet, -1);
  EXPECT_FALSE(HasNote(0));
  EXPECT_FALSE(HasNote(LastVerse));
}

// Notes of different lengths shift those after them. "In the beginning" takes 17 bytes with its
// NUL and verses 1 to 16 one each, so verse 17 starts at byte 33, not 17.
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
  // Reading a verse without a note succeeds with an empty text; it is not a read error.
  EXPECT_EQ(ShownNote(0, 18), "");
  EXPECT_FALSE(plat::FileExists("My Notes.nmi"));
}

// Forty sets: the first 31 in byte order load, and the rest are reported by name.
TEST_F(NoteSetsTest, ThirtyOneSetsAreTakenInByteOrderAndTheRestReported) {
  for (int i = 40; i >= 1; --i) WriteNoteSet("Set " + std::string(std::to_string(100 + i)), {});
  WriteNoteSet("apple", {});  // lower case sorts after every capital
  DiscoveryReport report = DiscoverNoteSets();
  ASSERT_EQ(NoteSetTable.setCount, MaxDiscoveredSets);
  EXPECT_EQ(SetName(0), "Set 101");
  EXPECT_EQ(SetName(30), "Set 131");
  std::vector<std::string> beyond;
  for (int i = 32; i <= 40; ++i) beyond.push_back("Set " + std::to_string(100 + i));
  beyond.push_back("apple");
  EXPECT_EQ(report.setsBeyondLimit, beyond);
  EXPECT_EQ(SetsBeyondLimitMessage({"Set 132", "apple"}),
            "Only 31 note sets are loaded at start-up; these were not: \"Set 132\", \"apple\". "
            "Their files were left as they are.");
}

// A leftover notes file, or sets that do not load, keep "My Notes" from being made
// on disk: it stands in the table alone and the user is told why.
TEST_F(NoteSetsTest, NoDefaultSetIsMadeBesideFilesOfNoteSets) {
  const struct {
    const char* file;
    std::string bytes;
  } rows[] = {
      {"My Notes.nmd", "left over"},
      {"Other.nmd", NotesBytes({{3, "kept"}})},
      {"Damaged.nmi", "short"},  // its notes file is missing
      {".nmd", "hidden"},
  };
  for (const auto& r : rows) {
    WriteFile(r.file, r.bytes);
    DiscoveryReport report = DiscoverNoteSets();
    EXPECT_TRUE(report.defaultCreateFailed) << r.file;
    EXPECT_FALSE(report.defaultCreated) << r.file;
    EXPECT_EQ(report.defaultFailure,
              std::string("\"My Notes\" was not made, as this folder already holds note-set "
                          "files (") +
                  r.file + ")");
    EXPECT_EQ(Names(), "My Notes");
    EXPECT_EQ(FolderFiles(), (std::vector<std::string>{r.file})) << r.file;
    EXPECT_EQ(ReadFile(r.file), r.bytes);
    EXPECT_FALSE(HasNote(5));
    std::remove(r.file);
  }
}

TEST_F(NoteSetsTest, AFolderThatCannotBeWrittenNamesTheFileOfTheDefaultSet) {
  plat::testing::SetFileCallFilter(
      [](plat::testing::FileCall call) { return call != plat::testing::FileCall::Write; });
  DiscoveryReport report = DiscoverNoteSets();
  plat::testing::SetFileCallFilter(nullptr);
  EXPECT_TRUE(report.defaultCreateFailed);
  EXPECT_EQ(report.defaultFailure, "My Notes.nmd: Input/output error");
  EXPECT_EQ(Names(), "My Notes");
}

// The false index has the right size, so only its entries can give it away. With "five" at verse
// 5, verse 6 has to start at byte 10, where the zeros say 0. The rebuilt index must reach the disk
// too, not just the table.
TEST_F(NoteSetsTest, AnIndexThatDisagreesIsRebuiltFromTheNotes) {
  WriteNoteSet("Study", {{5, "five"}});
  WriteFile("Study.nmi", std::string(size_t(IndexFileSize), '\0'));
  DiscoverNoteSets();
  ASSERT_EQ(Names(), "Study");
  EXPECT_EQ(ShownNote(0, 5), "five");
  EXPECT_EQ(ReadFile("Study.nmi"), IndexBytes(ReadFile("Study.nmd")));
}

// Every set that does not load is reported with the file refused and the reason,
// and discovery goes on past it: an index that could not be opened used to end the
// walk, and a folder or a FIFO of an index name was passed over without a word.
TEST_F(NoteSetsTest, SetsThatDoNotLoadAreReportedByFileAndReasonAndPassedOver) {
  if (!LoadBuildData()) GTEST_SKIP() << "the build's data files are not there";
  const std::string index = IndexBytes(NotesBytes({}));
  const std::string shortNotes(VerseCount - 1, '\0');
  const std::string unended = NotesBytes({}) + "x";
  const struct {
    std::string name;
    std::string file;
    std::string reason;
  } rows[] = {
      {"A loop", "A loop.nmi", "Too many levels of symbolic links"},
      {"Dangling", "Dangling.nmi", "No such file or directory"},
      {"Empty", "Empty.nmd", "it is empty"},
      {"Folder", "Folder.nmi", "Is a directory"},
      {"Long end", "Long end.nmd",
       "its note on Revelation 22:21 is 65,534 characters long, more than a note can hold "
       "(65,533)"},
      {"Long", "Long.nmd",
       "its note on Genesis 1:2 is 70,003 characters long, more than a note can hold (65,533)"},
      {"Missing", "Missing.nmd", "No such file or directory"},
      {"Notes folder", "Notes folder.nmd", "Is a directory"},
      {"Notes pipe", "Notes pipe.nmd", "not a regular file"},
      {"Pipe", "Pipe.nmi", "not a regular file"},
      {"Short", "Short.nmd", "it holds 31,101 notes, not one for each of the 31,102 verses"},
      {"Unended", "Unended.nmd", "its last note does not end with a zero byte"},
      {"Zeroed", "Zeroed.nmd", "it holds 35,198 notes, not one for each of the 31,102 verses"},
  };
  ASSERT_EQ(symlink("A loop.nmi", "A loop.nmi"), 0);
  ASSERT_EQ(symlink("nowhere", "Dangling.nmi"), 0);
  ASSERT_EQ(mkdir("Folder.nmi", 0755), 0);
  ASSERT_EQ(mkfifo("Pipe.nmi", 0644), 0);
  for (const char* name : {"Empty", "Missing", "Notes folder", "Notes pipe", "Short", "Unended"})
    WriteFile(std::string(name) + ".nmi", index);
  WriteFile("Empty.nmd", "");
  ASSERT_EQ(mkdir("Notes folder.nmd", 0755), 0);
  ASSERT_EQ(mkfifo("Notes pipe.nmd", 0644), 0);
  WriteFile("Short.nmd", shortNotes);
  WriteFile("Unended.nmd", unended);
  // A block of zeros inside a note, as a damaged disk leaves it: every NUL where the
  // index says a note ends is still there, and the extra ones make it no set.
  std::string zeroed = NotesBytes({{5, std::string(20000, 'a')}});
  WriteFile("Zeroed.nmi", IndexBytes(zeroed));
  zeroed.replace(5 + 8000, 4096, 4096, '\0');
  WriteFile("Zeroed.nmd", zeroed);
  // Written by another program: the program would show, print, search and save such
  // a note cut to what it holds.
  WriteNoteSet("Long", {{1, std::string(70003, 'x')}});
  WriteNoteSet("Long end", {{LastVerse, std::string(65534, 'x')}});
  WriteNoteSet("B good", {{1, "one"}});
  WriteNoteSet("Z good", {});
  const std::vector<std::string> files = FolderFiles();

  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_EQ(Names(), "B good|Z good");
  EXPECT_FALSE(report.defaultCreated);
  EXPECT_FALSE(report.defaultCreateFailed);
  ASSERT_EQ(report.refusedSets.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(report.refusedSets[i].name, rows[i].name);
    EXPECT_EQ(RefusalText(report.refusedSets[i]), rows[i].file + ": " + rows[i].reason);
  }
  EXPECT_EQ(FolderFiles(), files);
  EXPECT_EQ(ReadFile("Short.nmd"), shortNotes);
  EXPECT_EQ(ReadFile("Unended.nmd"), unended);
  EXPECT_EQ(ReadFile("Zeroed.nmd"), zeroed);
  EXPECT_EQ(RefusedSetMessage(report.refusedSets[3]),
            "The note set \"Folder\" was not loaded: Folder.nmi: Is a directory. Its files were "
            "left as they are.");
}

// A save stopped midway leaves its temporary files; the next start removes them,
// unless a save holds the folder now, and never touches another ".temp" file.
TEST_F(NoteSetsTest, DiscoveryRemovesTheTemporariesOfAStoppedSave) {
  WriteNoteSet("Study", {});
  for (const char* file : {"Study.nmd.temp", "Study.nmi.temp", "notes.txt.temp"})
    WriteFile(file, "partly written");
  plat::FileHandle lock = LockNoteFolder();
  DiscoverNoteSets();
  UnlockNoteFolder(lock);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"Study.nmd", "Study.nmd.temp", "Study.nmi",
                                                     "Study.nmi.temp", "notes.txt.temp"}));
  DiscoverNoteSets();
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"Study.nmd", "Study.nmi", "notes.txt.temp"}));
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
    const char* refusal;  // null: the set loads (without its devotional table)
  } rows[] = {
      {"a FIFO as the notes file", [] { std::remove("A.nmd"), mkfifo("A.nmd", 0600); },
       "A.nmd: not a regular file"},
      {"a FIFO as the devotional table", [] { mkfifo("A.dti", 0600); }, nullptr},
      {"a sparse 64 GB notes file", [] { truncate("A.nmd", int64_t(64) << 30); },
       "A.nmd: it is larger than a notes file can be (2,038,238,468 bytes)"},
      {"one byte over the largest set", [] { truncate("A.nmd", MaxNotesFileSize + 1); },
       "A.nmd: it is larger than a notes file can be (2,038,238,468 bytes)"},
  };
  for (const auto& r : rows) {
    for (const std::string& file : FolderFiles()) std::remove(file.c_str());
    WriteNoteSet("A", {{0, "a"}});
    WriteNoteSet("B", {{0, "b"}});
    r.make();
    DiscoveryReport report = DiscoverNoteSets();
    EXPECT_EQ(Names(), r.refusal ? "B" : "A|B") << r.what;
    ASSERT_EQ(report.refusedSets.size(), r.refusal ? 1u : 0u) << r.what;
    if (r.refusal) {
      EXPECT_EQ(RefusalText(report.refusedSets[0]), r.refusal);
    }
    EXPECT_EQ(NoteSetTable.devotionalSet, -1) << r.what;
    EXPECT_EQ(ShownNote(NoteSetTable.setCount - 1, 0), "b") << r.what;
  }
}

// A later set's devotional table that is there but cannot be read (a FIFO, a
// folder) was passed over without a word, or, for a folder, took the devotional
// role with no reading in it. It is reported by file and reason, and the earlier
// set keeps the role and its readings; a missing table says nothing.
TEST_F(NoteSetsTest, ADevotionalTableThatCannotBeReadIsReportedAndLeavesTheRole) {
  testsupport::HangGuard guard(60);
  const struct {
    const char* what;
    void (*make)();
    const char* refusal;  // null: nothing is reported
  } rows[] = {
      {"a FIFO", [] { mkfifo("B.dti", 0600); }, "B.dti: not a regular file"},
      {"a folder", [] { mkdir("B.dti", 0700); }, "B.dti: Is a directory"},
      {"no file", [] {}, nullptr},
  };
  std::vector<uint32_t> a(DevotionalEntries, 7);
  for (const auto& r : rows) {
    std::filesystem::remove_all("B.dti");
    WriteNoteSet("A", {});
    WriteNoteSet("B", {});
    WriteFile("A.dti", std::string(reinterpret_cast<char*>(a.data()), a.size() * 4));
    r.make();
    DiscoveryReport report = DiscoverNoteSets();
    EXPECT_EQ(Names(), "A|B") << r.what;
    EXPECT_EQ(NoteSetTable.devotionalSet, 0) << r.what;
    EXPECT_EQ(DevotionalVerse(1, 1, MorningReading), 7) << r.what;
    ASSERT_EQ(report.refusedTables.size(), r.refusal ? 1u : 0u) << r.what;
    if (r.refusal) {
      EXPECT_EQ(RefusalText(report.refusedTables[0]), r.refusal) << r.what;
      EXPECT_EQ(RefusedTableMessage(report.refusedTables[0]),
                std::string("The devotional table of the note set \"B\" was not read: ") +
                    r.refusal + ". The set was loaded without it.");
    }
  }
}

// Each table repeats one number, 7 or 9, so the verse read tells which file was loaded. One bad
// entry raises the warning and reads as NoVerse, while the rest of the table stays in use.
TEST_F(NoteSetsTest, TheLastDevotionalTableFoundWins) {
  WriteNoteSet("A", {});
  WriteNoteSet("B", {});
  std::vector<uint32_t> a(DevotionalEntries, 7), b(DevotionalEntries, 9);
  // 40000 lies beyond the last verse, 31101.
  b[DevotionalSlot(2, 29, EveningReading)] = 40000;
  WriteFile("A.dti", std::string(reinterpret_cast<char*>(a.data()), a.size() * 4));
  WriteFile("B.dti", std::string(reinterpret_cast<char*>(b.data()), b.size() * 4));
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_EQ(NoteSetTable.devotionalSet, 1);
  EXPECT_TRUE(report.devotionalOutOfRange);
  EXPECT_EQ(DevotionalVerse(1, 1, MorningReading), 9);
  EXPECT_EQ(DevotionalVerse(2, 29, EveningReading), NoVerse);
}

// A folder holding the shipped readings alone (a plain copy of the data folder)
// found that set, made no "My Notes", and the user's notes went into the readings.
// "My Notes" is made beside them, first, as the next start's name order puts it;
// beside any other file of a set it is not.
TEST_F(NoteSetsTest, BesideTheShippedReadingsAloneMyNotesIsMadeFirst) {
  const std::string readings = "Readings Through the Year";
  const std::string table(DevotionalFileSize, '\0');
  const struct {
    const char* what;
    void (*more)();
    bool dti;
    const char* names;
  } rows[] = {
      {"the readings alone", [] {}, true, "My Notes|Readings Through the Year"},
      {"another set", [] { WriteNoteSet("Study", {}); }, true, "Readings Through the Year|Study"},
      {"a notes file left alone", [] { WriteFile("Orphan.nmd", "x"); }, true,
       "Readings Through the Year"},
      {"no devotional table", [] {}, false, "Readings Through the Year"},
  };
  for (const auto& r : rows) {
    for (const auto& entry : std::filesystem::directory_iterator("."))
      std::filesystem::remove(entry.path());
    WriteNoteSet(readings, {{5, "a reading"}});
    if (r.dti) WriteFile(readings + ".dti", table);
    r.more();
    DiscoveryReport report = DiscoverNoteSets();
    EXPECT_EQ(Names(), r.names) << r.what;
    const bool made = std::string(r.names).starts_with("My Notes");
    EXPECT_EQ(report.defaultCreated, made) << r.what;
    EXPECT_FALSE(report.defaultCreateFailed) << r.what;
    if (!made) continue;
    EXPECT_EQ(NoteSetTable.devotionalSet, 1) << r.what;
    EXPECT_EQ(ShownNote(1, 5), "a reading");
    EXPECT_EQ(ReadFile("My Notes.nmd"), std::string(31102, '\0'));
    DiscoverNoteSets();
    EXPECT_EQ(Names(), r.names) << r.what << ", started again";
    EXPECT_EQ(NoteSetTable.devotionalSet, 1) << r.what << ", started again";
  }
}

// A day takes two entries, morning then evening, so ten entries end with the evening of 5 January.
// The morning of 6 January would be the eleventh.
TEST_F(NoteSetsTest, AShortDevotionalTableHasNoVerseWhereItEnds) {
  WriteNoteSet("A", {});
  std::vector<uint32_t> table(10, 3);
  WriteFile("A.dti", std::string(reinterpret_cast<char*>(table.data()), table.size() * 4));
  DiscoveryReport report = DiscoverNoteSets();
  EXPECT_TRUE(report.devotionalOutOfRange);
  EXPECT_EQ(DevotionalVerse(1, 5, EveningReading), 3);
  EXPECT_EQ(DevotionalVerse(1, 6, MorningReading), NoVerse);
}

// No index entry follows the last verse to mark where its note ends, so the size of the notes file
// has to tell.
TEST_F(NoteSetsTest, HasNoteOfTheLastVerseReadsTheFileSize) {
  WriteNoteSet("Study", {{LastVerse, "x"}});
  DiscoverNoteSets();
  EXPECT_TRUE(HasNote(LastVerse));
  // -1 means that no set is selected; then no verse has a note, first or last.
  NoteSetTable.currentSet = -1;
  EXPECT_FALSE(HasNote(LastVerse));
  EXPECT_FALSE(HasNote(0));
  NoteSetTable.currentSet = 0;
  // The table still lists the set, but its file is gone: the answer is false, not an error.
  std::remove("Study.nmd");
  EXPECT_FALSE(HasNote(LastVerse));
}

// A set with a note longer than a note can be is the companion's to read (a start
// of the program refuses it): the export holds the note whole and names its verse,
// where it used to cut it to the buffer; a read into a buffer stops at its end.
TEST_F(NoteSetsTest, ANoteLongerThanANoteCanBeIsExportedWhole) {
  if (!LoadBuildData()) GTEST_SKIP() << "the build's data files are not there";
  std::string huge(NoteBufferSize + 100, 'a');
  WriteNoteSet("Study", {{3, huge}, {4, "after"}});
  RefusedSet refused;
  ASSERT_EQ(LoadNamedNoteSet("Study", &refused), NamedSetLoad::Loaded);
  std::string text;
  std::vector<int> overLong;
  ASSERT_TRUE(ExportNotesText(0, &text, &overLong));
  EXPECT_EQ(overLong, std::vector<int>{3});
  EXPECT_NE(text.find("## Genesis 1:4\n| " + huge + "\n\n## Genesis 1:5\n| after\n"),
            std::string::npos);
  EXPECT_EQ(ShownNote(0, 3), huge.substr(0, NoteBufferSize - 1));
}

// "v1.2" shows that a dot in a name is kept: the extension is added to the whole name and does not
// replace ".2".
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
  // Written after discovery, so the table does not know the name and only the file on disk can
  // refuse it. The notes name is still free, which lets creation get as far as the index.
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

// An empty name made the hidden files ".nmd" and ".nmi" and a tab without a label;
// it is refused. Such files made before are still found as a set.
TEST_F(NoteSetsTest, AnEmptyNameIsRefusedAndOldHiddenFilesAreStillFound) {
  DiscoverNoteSets();
  EXPECT_EQ(CreateNoteSet(""), NoteSetChange::BadName);
  EXPECT_FALSE(plat::FileExists(".nmd"));
  EXPECT_FALSE(plat::FileExists(".nmi"));
  WriteNoteSet("", {{0, "hidden"}});
  DiscoverNoteSets();
  EXPECT_EQ(Names(), "|My Notes");
}

// Set files were named with the cp1252 bytes of the set's name ("\311tudes.nmd"),
// which every other program shows garbled. New files get UTF-8 names; a name on
// disk that is not UTF-8 is read as cp1252, so an older set still opens, and its
// rename, even to the same name, moves it to UTF-8 names, never leaving two sets.
TEST_F(NoteSetsTest, SetFilesAreNamedInUtf8AndOlderCp1252NamesStillOpen) {
  WriteNoteSet("Caf\xE9 old", {{0, "older"}});  // cp1252 on disk
  DiscoverNoteSets();
  ASSERT_EQ(Names(), "Caf\xE9 old");
  EXPECT_EQ(ShownNote(0, 0), "older");
  ASSERT_EQ(CreateNoteSet("\xC9tudes"), NoteSetChange::Done);
  EXPECT_TRUE(plat::FileExists("\xC3\x89tudes.nmd"));
  EXPECT_TRUE(plat::FileExists("\xC3\x89tudes.nmi"));
  EXPECT_FALSE(plat::FileExists("\xC9tudes.nmi"));
  EXPECT_EQ(SetNameTaken("\xC9tudes"), "a note set called \"\xC9tudes\" exists already");
  NoteSetTable.currentSet = 0;
  ASSERT_EQ(RenameCurrentNoteSet("Caf\xE9 old"), NoteSetChange::Done);
  EXPECT_TRUE(plat::FileExists("Caf\xC3\xA9 old.nmd"));
  EXPECT_TRUE(plat::FileExists("Caf\xC3\xA9 old.nmi"));
  EXPECT_FALSE(plat::FileExists("Caf\xE9 old.nmd"));
  EXPECT_FALSE(plat::FileExists("Caf\xE9 old.nmi"));
  EXPECT_EQ(ShownNote(0, 0), "older");
  DiscoverNoteSets();
  EXPECT_EQ(Names(), "Caf\xE9 old|\xC9tudes");
  EXPECT_EQ(ShownNote(0, 0), "older");
}

TEST_F(NoteSetsTest, AFailedWriteInCreateRemovesBothNewFiles) {
  DiscoverNoteSets();
  // The filter answers false for the calls that are to fail. Creating the files still works, so
  // both exist when the write fails and have to be cleaned up.
  plat::testing::SetFileCallFilter(
      [](plat::testing::FileCall call) { return call != plat::testing::FileCall::Write; });
  EXPECT_EQ(CreateNoteSet("Full"), NoteSetChange::CreateFailed);
  // The filter outlives the test unless it is cleared, and would fail the writes of later ones.
  plat::testing::SetFileCallFilter(nullptr);
  EXPECT_FALSE(plat::FileExists("Full.nmd"));
  EXPECT_FALSE(plat::FileExists("Full.nmi"));
}

TEST_F(NoteSetsTest, CreateStopsAtFortySets) {
  DiscoverNoteSets();
  // Counting starts at 1 because My Notes already takes one place, so the loop fills the table
  // exactly.
  for (int i = 1; i < MaxNoteSets; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "S%d", i);
    ASSERT_EQ(CreateNoteSet(name), NoteSetChange::Done);
  }
  EXPECT_EQ(CreateNoteSet("One too many"), NoteSetChange::TableFull);
  EXPECT_FALSE(plat::FileExists("One too many.nmd"));
}

// The whole folder is compared, so a file left under the old name fails the test as well. The note
// is then read through the table, which must hold the new file name.
TEST_F(NoteSetsTest, RenameMovesAllThreeFiles) {
  WriteNoteSet("Old", {{4, "four"}});
  WriteFile("Old.dti", std::string(size_t(DevotionalFileSize), '\0'));
  DiscoverNoteSets();
  EXPECT_EQ(RenameCurrentNoteSet("New"), NoteSetChange::Done);
  EXPECT_EQ(Names(), "New");
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"New.dti", "New.nmd", "New.nmi"}));
  EXPECT_EQ(ShownNote(0, 4), "four");
}

// A plain POSIX rename silently replaces an existing target, so the notes of both sets are read
// back to prove that neither was lost.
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
  // A static needs no capture in the lambda. It is set to 0 apart from its declaration because it
  // keeps its value when the test is repeated in one process.
  static int renames;
  renames = 0;
  // Only renames are counted. The first, of the notes, passes; the second, of the index, fails;
  // the third, which moves the notes back, passes again.
  plat::testing::SetFileCallFilter([](plat::testing::FileCall call) {
    return call != plat::testing::FileCall::Rename || ++renames != 2;
  });
  EXPECT_EQ(RenameCurrentNoteSet("Z"), NoteSetChange::RenameFailed);
  plat::testing::SetFileCallFilter(nullptr);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"A.nmd", "A.nmi"}));
  EXPECT_EQ(Names(), "A");
}

// Deleting B closes the gap, so C and its devotional table go from place 2 to 1. Deleting C then
// leaves no devotional set, which has a result of its own, and the only set left cannot be
// deleted.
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
  // Each delete selects the first set again, so C has to be picked before it can be deleted.
  NoteSetTable.currentSet = 1;
  EXPECT_EQ(DeleteCurrentNoteSet(), NoteSetChange::DeletedDevotional);
  EXPECT_EQ(NoteSetTable.devotionalSet, -1);
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"A.nmd", "A.nmi"}));
  EXPECT_EQ(DeleteCurrentNoteSet(), NoteSetChange::LastSet);
  EXPECT_EQ(Names(), "A");
}

// Every delete is refused here, so the first one attempted already ends the operation. The set
// must keep its place, its selection and a readable note.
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
