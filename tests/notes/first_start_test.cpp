// A user's data folder on its first start: the empty "My Notes" and the shipped
// devotional set go in while the folder holds no set, and nothing ever goes over a
// file that is there.
#include "notes/first_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "note_folder.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

// The fixture's base makes a fresh empty folder the working one, so the bare file names in these
// tests are the user's files, while the shipped set lies in a second folder.
class FirstStart : public NoteFolderTest {
 protected:
  // Each file's content names its own extension, so a copy put under the wrong one shows up when
  // compared.
  FirstStart() {
    for (const char* ext : {".nmd", ".nmi", ".dti"})
      WriteFile(shipped.file(std::string(ShippedSetName) + ext), std::string("shipped ") + ext);
  }
  testsupport::TempFolder shipped;
};

const std::string Readings = ShippedSetName;

TEST_F(FirstStart, AnEmptyFolderGetsMyNotesAndTheReadings) {
  EXPECT_TRUE(PrepareNoteFolder(shipped.path()));
  // An empty note is just its ending NUL, so a set without notes is one zero byte for each of the
  // verses 0 to 31101.
  EXPECT_EQ(ReadFile("My Notes.nmd"), std::string(31102, '\0'));
  EXPECT_EQ(ReadFile("My Notes.nmi"), IndexBytes(std::string(31102, '\0')));
  for (const char* ext : {".nmd", ".nmi", ".dti"})
    EXPECT_EQ(ReadFile(Readings + ext), std::string("shipped ") + ext) << ext;
  for (const auto& entry : fs::directory_iterator("."))
    EXPECT_EQ(entry.path().string().find(".temp"), std::string::npos) << entry.path();
}

TEST_F(FirstStart, AFolderWithAnySetIsLeftAsItIs) {
  struct Row {
    // Half a pair is enough to count as a set, whichever half it is.
    const char* file;  // the one file the user's folder holds
  } rows[] = {{"Apologetics.nmi"},
              {"Apologetics.nmd"},
              {"Readings Through the Year.nmi"},
              {"My Notes.nmd"}};
  for (const Row& r : rows) {
    testsupport::TempFolder user;
    testsupport::ChangeFolder in(user.path());
    WriteFile(r.file, "the user's own");
    EXPECT_TRUE(PrepareNoteFolder(shipped.path())) << r.file;
    EXPECT_EQ(ReadFile(r.file), "the user's own") << r.file;
    // A count of 1 shows that the missing half was not filled in either, nor another set added.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) ++files;
    EXPECT_EQ(files, 1u) << r.file;
  }
}

TEST_F(FirstStart, WithoutAShippedSetOnlyMyNotesIsMade) {
  // An empty path means no shipped folder, which still counts as success.
  EXPECT_TRUE(PrepareNoteFolder(""));
  EXPECT_TRUE(fs::exists("My Notes.nmi"));
  EXPECT_FALSE(fs::exists(Readings + ".nmi"));
}

TEST_F(FirstStart, FoldersAreMadeWithTheirParents) {
  std::string deep = folder_.file("a/b/quillmere");
  EXPECT_TRUE(MakeFolderPath(deep));
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_TRUE(MakeFolderPath(deep)) << "a folder that is there is fine";
  // A plain file cannot be a parent folder, so the call has to report failure.
  WriteFile(folder_.file("plain"), "");
  EXPECT_FALSE(MakeFolderPath(folder_.file("plain/quillmere")));
}

}  // namespace
