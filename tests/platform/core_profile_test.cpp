// The private-profile service over Quillmere.INI.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/hang_guard.h"
#include "support/temp_folder.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Runs the settings service against real INI files in a temporary folder. The fixture points the
// service at that folder; a test then plants the file's bytes with WriteFile, calls the service,
// and compares the value returned or the bytes left on disk. Writes pass through a neighbouring
// .new file, so a folder of that name makes them fail. The profile folder and the file call filter
// outlast a single call, so they have to be put back before the next test.
const char* const Ini = "Quillmere.INI";

// A profile folder of its own for each test.
class CoreProfile : public ::testing::Test {
 protected:
  void SetUp() override { plat::SetProfileFolderForTest(folder.path().c_str()); }
  // Runs before the folder member is destroyed, so the service is off this path by then.
  void TearDown() override { plat::SetProfileFolderForTest(nullptr); }
  // Holds up to 63 characters and the terminator; a longer value would come back cut.
  std::string Get(const char* section, const char* key, const char* def = "none") {
    char out[64];
    plat::GetProfileString(Ini, section, key, def, out, sizeof(out));
    return out;
  }
  testsupport::TempFolder folder;
};

TEST_F(CoreProfile, MissingFileOrKeyGivesTheDefault) {
  EXPECT_EQ(Get("MISC", "Maxed"), "none");
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "Maxed", 7), 7);
  WriteFile(folder.file(Ini), "[MISC]\nMaxed=1\n");
  EXPECT_EQ(Get("MISC", "Width"), "none");
  EXPECT_EQ(Get("VIEW", "Maxed"), "none");
}

// Blanks around a key and its value are dropped, those inside Times New Roman stay. ReadVerse
// stands in both sections, 42 and 9, to show that a lookup keeps to its own section.
TEST_F(CoreProfile, MatchesSectionsAndKeysWithoutCase) {
  WriteFile(folder.file(Ini),
            "; comment\r\n[misc]\r\n ReadVerse = 42 \r\nName=Times New Roman\r\n\r\n"
            "[Options]\r\nPARAGRAPH FORMAT=1\r\nReadVerse=9\r\n");
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "readverse", 0), 42);
  EXPECT_EQ(Get("MISC", "NAME"), "Times New Roman");
  EXPECT_EQ(plat::GetProfileInt(Ini, "OPTIONS", "Paragraph Format", 0), 1);
  EXPECT_EQ(plat::GetProfileInt(Ini, "OPTIONS", "ReadVerse", 0), 9);
}

// The default 31101 is expected in no row: a key that is present but has no leading number gives
// 0, not the default. Reading stops at the first non-digit, so 7abc gives 7, and 4294967295 is
// held at INT_MAX instead of wrapping to -1.
TEST_F(CoreProfile, ReadsIntegersAsDecimalText) {
  struct Row {
    const char* value;
    int expected;
  } rows[] = {{"12", 12},
              {"-3", -3},
              {"+5", 5},
              {"7abc", 7},
              {"abc", 0},
              {"", 0},
              {"4294967295", INT_MAX},
              {"-99999999999", INT_MIN}};
  for (const Row& row : rows) {
    WriteFile(folder.file(Ini), std::string("[SEARCH]\nEndVerse=") + row.value + "\n");
    EXPECT_EQ(plat::GetProfileInt(Ini, "SEARCH", "EndVerse", 31101), row.expected) << row.value;
  }
}

TEST_F(CoreProfile, CutsLongValuesToTheBuffer) {
  WriteFile(folder.file(Ini), "[S]\nK=abcdefgh\n");
  char out[4];
  // The count leaves out the terminator: 4 bytes hold abc and the zero, so 3 comes back.
  EXPECT_EQ(plat::GetProfileString(Ini, "S", "K", "", out, sizeof(out)), 3);
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(plat::GetProfileString(Ini, "S", "K", "", out, 0), 0);
}

TEST_F(CoreProfile, WritesNewAndChangedKeys) {
  std::string sub = folder.file("deep/quillmere");
  // Nothing here creates this nested folder, so the first write has to.
  plat::SetProfileFolderForTest(sub.c_str());
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "XPos", "10"));
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "YPos", "20"));
  EXPECT_TRUE(plat::WriteProfileString(Ini, "VIEW", "ToolBar", "1"));
  EXPECT_TRUE(plat::WriteProfileString(Ini, "misc", "xpos", "11"));
  EXPECT_TRUE(plat::WriteProfileString(Ini, "VIEW", "Bad", "two\nlines"));
  // Writing xpos replaced the XPos line where it stood, with the new spelling, but the [MISC]
  // heading kept its own. A value ends at its line feed, or the rest would become a line of the
  // file.
  EXPECT_EQ(ReadFile(sub + "/" + Ini), "[MISC]\nxpos=11\nYPos=20\n\n[VIEW]\nToolBar=1\nBad=two\n");
  // A null value removes the key, so the next read falls back to the default.
  EXPECT_TRUE(plat::WriteProfileString(Ini, "VIEW", "Bad", nullptr));
  EXPECT_EQ(Get("VIEW", "Bad"), "none");
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "XPos", 0), 11);
}

TEST_F(CoreProfile, AFailedWriteLeavesTheOldFile) {
  WriteFile(folder.file(Ini), "[MISC]\nMaxed=1\n");
  std::string blocker = folder.file("Quillmere.INI.new");
  // A folder where the temporary file should go makes the write fail.
  std::filesystem::create_directory(blocker);
  EXPECT_FALSE(plat::WriteProfileString(Ini, "MISC", "Maxed", "0"));
  EXPECT_EQ(ReadFile(folder.file(Ini)), "[MISC]\nMaxed=1\n");
}

// Any run of CRs before the LF ends the line, so the section and key still match and
// a write lands in the one section the next read finds.
TEST_F(CoreProfile, ARunOfCarriageReturnsEndsTheLine) {
  WriteFile(folder.file(Ini), "[MISC]\r\r\nReadVerse=7\r\r\r\n[VIEW]\r\nToolBar=0\r\n");
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "ReadVerse", 0), 7);
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "Note", "2"));
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "Note", 0), 2);
  // One write turns every line end into a plain LF, and the new key goes at the end of its
  // section, ahead of [VIEW].
  EXPECT_EQ(ReadFile(folder.file(Ini)), "[MISC]\nReadVerse=7\nNote=2\n[VIEW]\nToolBar=0\n");
}

TEST_F(CoreProfile, ABatchReadsOnceAndWritesTheWholeFileOnce) {
  WriteFile(folder.file(Ini), "[MISC]\nReadVerse=7\n");
  plat::BeginProfileBatch(Ini);
  WriteFile(folder.file(Ini), "changed behind the batch's back\n");
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "ReadVerse", 0), 7);
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "ReadVerse", "8"));
  EXPECT_TRUE(plat::WriteProfileString(Ini, "VIEW", "ToolBar", "0"));
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "ReadVerse", 0), 8);
  // Writes in a batch change only the copy in memory, which reads already see.
  EXPECT_EQ(ReadFile(folder.file(Ini)), "changed behind the batch's back\n");
  EXPECT_TRUE(plat::EndProfileBatch());
  // The copy replaces the file whole, so what was written to disk meanwhile is lost.
  EXPECT_EQ(ReadFile(folder.file(Ini)), "[MISC]\nReadVerse=8\n\n[VIEW]\nToolBar=0\n");
  // A batch without writes leaves the file alone, even one that is not there.
  std::filesystem::remove(folder.file(Ini));
  plat::BeginProfileBatch(Ini);
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "ReadVerse", 3), 3);
  EXPECT_TRUE(plat::EndProfileBatch());
  EXPECT_FALSE(std::filesystem::exists(folder.file(Ini)));
  EXPECT_TRUE(plat::EndProfileBatch());  // none open
}

TEST_F(CoreProfile, ABatchWhoseWriteFailsLeavesTheOldFile) {
  WriteFile(folder.file(Ini), "[MISC]\nMaxed=1\n");
  std::filesystem::create_directory(folder.file("Quillmere.INI.new"));
  plat::BeginProfileBatch(Ini);
  // Succeeds because only memory changes; the blocked disk write shows up at EndProfileBatch.
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "Maxed", "0"));
  EXPECT_FALSE(plat::EndProfileBatch());
  EXPECT_EQ(ReadFile(folder.file(Ini)), "[MISC]\nMaxed=1\n");
  // The batch is over: the next write goes to the disk again.
  std::filesystem::remove(folder.file("Quillmere.INI.new"));
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "Maxed", "0"));
  EXPECT_EQ(ReadFile(folder.file(Ini)), "[MISC]\nMaxed=0\n");
}

// A settings file that is a folder reads as empty and cannot be replaced.
TEST_F(CoreProfile, AFolderInPlaceOfTheFileGivesDefaultsAndRefusesWrites) {
  std::filesystem::create_directory(folder.file(Ini));
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "ReadVerse", 5), 5);
  EXPECT_FALSE(plat::WriteProfileString(Ini, "MISC", "ReadVerse", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.file(Ini)));
  // A refused write must not leave its temporary file behind.
  EXPECT_FALSE(std::filesystem::exists(folder.file("Quillmere.INI.new")));
}

// Returning true lets a call through, so only reads fail and the file still counts as present.
bool FailReads(plat::testing::FileCall call) {
  return call != plat::testing::FileCall::Read;
}

// A file that is there but cannot be read gives the defaults and is never replaced:
// its content is unknown, not empty.
TEST_F(CoreProfile, AFileThatCannotBeReadGivesDefaultsAndIsLeftAlone) {
  WriteFile(folder.file(Ini), "[MISC]\nReadVerse=7\n");
  plat::testing::SetFileCallFilter(FailReads);
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "ReadVerse", 3), 3);
  EXPECT_FALSE(plat::WriteProfileString(Ini, "MISC", "ReadVerse", "8"));
  plat::BeginProfileBatch(Ini);
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "ReadVerse", "9"));
  // The batch began without knowing the content; writing it out would leave a file holding only
  // the 9.
  EXPECT_FALSE(plat::EndProfileBatch());
  plat::testing::SetFileCallFilter(nullptr);
  EXPECT_EQ(ReadFile(folder.file(Ini)), "[MISC]\nReadVerse=7\n");
}

// A settings file kept elsewhere by a dotfile manager, through a symbolic link: a
// write replaces the file the link leads to, in its folder, and the link stays.
TEST_F(CoreProfile, AWriteThroughALinkKeepsTheLink) {
  testsupport::TempFolder dotfiles;
  WriteFile(dotfiles.file("quill.ini"), "[MISC]\nReadVerse=7\n");
  std::filesystem::create_symlink(dotfiles.file("quill.ini"), folder.file(Ini));
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "ReadVerse", 3), 7);
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "ReadVerse", "8"));
  plat::BeginProfileBatch(Ini);
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "NoteVerse", "9"));
  EXPECT_TRUE(plat::EndProfileBatch());
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file(Ini)));
  EXPECT_EQ(ReadFile(dotfiles.file("quill.ini")), "[MISC]\nReadVerse=8\nNoteVerse=9\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("Quillmere.INI.new")));
  EXPECT_FALSE(std::filesystem::exists(dotfiles.file("quill.ini.new")));
}

// A FIFO in place of the file, whose open waited for a writer for ever: it reads as
// unreadable at once, gives the defaults, says why, and is never replaced.
TEST_F(CoreProfile, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
  testsupport::HangGuard guard(20);
  ASSERT_EQ(mkfifo(folder.file(Ini).c_str(), 0600), 0);
  EXPECT_EQ(plat::GetProfileInt(Ini, "MISC", "ReadVerse", 5), 5);
  EXPECT_FALSE(plat::WriteProfileString(Ini, "MISC", "ReadVerse", "1"));
  EXPECT_FALSE(plat::BeginProfileBatch(Ini));
  EXPECT_EQ(plat::FileErrorText(plat::LastFileError()), "not a regular file");
  EXPECT_TRUE(plat::WriteProfileString(Ini, "MISC", "ReadVerse", "2"));
  EXPECT_FALSE(plat::EndProfileBatch());
  EXPECT_EQ(std::filesystem::status(folder.file(Ini)).type(), std::filesystem::file_type::fifo);
  EXPECT_FALSE(std::filesystem::exists(folder.file("Quillmere.INI.new")));
}

TEST(CoreProfileFolder, FollowsXdgConfigHomeElseHome) {
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", "/some/config", 1);
  EXPECT_EQ(plat::ProfileFolder(), "/some/config/quillmere");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(plat::ProfileFolder(), std::string(home) + "/.config/quillmere");
  }
  if (saved.empty()) unsetenv("XDG_CONFIG_HOME");
  if (!saved.empty()) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
