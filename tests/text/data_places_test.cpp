// Where the data and the note sets are looked for: the current folder first, then
// the installed folders in their order, then the user's own folder.
#include "text/data_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "text/data_files.h"

namespace {

namespace fs = std::filesystem;

// A folder with the five data files (empty: only their presence is looked at).
void FillData(const std::string& folder) {
  fs::create_directories(folder);
  for (const char* name : DataFileNames) testsupport::WriteFile(folder + "/" + name, "");
}

class DataPlacesTest : public ::testing::Test {
 protected:
  // Each variable is saved before it is changed. HOME and both system folders then point below
  // root, so nothing installed on the machine can be found.
  DataPlacesTest() {
    Keep("HOME");
    Keep("XDG_DATA_HOME");
    Keep("XDG_DATA_DIRS");
    setenv("HOME", root.file("home").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    setenv("XDG_DATA_DIRS", (root.file("sys1") + ":" + root.file("sys2")).c_str(), 1);
    fs::create_directories(root.file("work"));
    // The folder must exist before it is entered. As in is declared after root, it is destroyed
    // first, and the old current folder is back before root is deleted.
    in.emplace(root.file("work"));
  }
  ~DataPlacesTest() override {
    for (auto& [name, value] : kept) {
      if (value.has_value()) setenv(name.c_str(), value->c_str(), 1);
      if (!value.has_value()) unsetenv(name.c_str());
    }
  }
  void Keep(const char* name) {
    // An unset variable is kept as nullopt, apart from one set to an empty string, so the
    // destructor can unset it again. The text is copied because a later setenv may invalidate
    // getenv's pointer.
    const char* value = std::getenv(name);
    kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  DataPlaces Find() { return FindDataPlaces(root.file("prefix/bin/quillmere")); }
  testsupport::TempFolder root;
  std::optional<testsupport::ChangeFolder> in;
  std::vector<std::pair<std::string, std::optional<std::string>>> kept;
};

// From the third row on, each row pairs a new folder with the winner of the row before, so every
// step of the order is checked against its neighbour.
TEST_F(DataPlacesTest, TheFirstFolderHoldingTheDataWinsInOrder) {
  const std::string user = root.file("home/.local/share/quillmere");
  struct Row {
    const char* holding;  // the folders given data files, below the root
    std::string data;     // the data folder found
  } rows[] = {
      {"", ""},
      {"home/.local/share/quillmere", user},
      {"sys2/quillmere home/.local/share/quillmere", root.file("sys2/quillmere")},
      {"sys1/quillmere sys2/quillmere", root.file("sys1/quillmere")},
      {"prefix/bin/data sys1/quillmere", root.file("prefix/bin/data")},
      {"prefix/share/quillmere prefix/bin/data", root.file("prefix/share/quillmere")},
  };
  for (const Row& r : rows) {
    std::string holding = r.holding;
    for (size_t at = 0; at < holding.size();) {
      // For the last name find gives npos, which min turns into the string's size. With
      // "sys1/quillmere sys2/quillmere", end is 14, then 29, and at becomes 30, which ends the
      // loop; an empty string never enters it.
      size_t end = std::min(holding.find(' ', at), holding.size());
      FillData(root.file(holding.substr(at, end - at)));
      at = end + 1;
    }
    DataPlaces places = Find();
    EXPECT_FALSE(places.currentFolder) << r.holding;
    EXPECT_EQ(places.found, !r.data.empty()) << r.holding;
    EXPECT_EQ(places.data, r.data) << r.holding;
    // Notes go to the user's folder whichever folder holds the data, even when none does.
    EXPECT_EQ(places.notes, user) << r.holding;
    // The count stays at six wherever the data is found, so the list does not stop at the match.
    EXPECT_EQ(places.lookedIn.size(), 6u) << r.holding;
    // Data left from this row could win in the next one.
    fs::remove_all(root.file("home"));
    fs::remove_all(root.file("sys1"));
    fs::remove_all(root.file("sys2"));
    fs::remove_all(root.file("prefix"));
  }
}

TEST_F(DataPlacesTest, ACurrentFolderWithAnyDataFileIsUsedAsItIs) {
  FillData(root.file("sys1/quillmere"));
  // One file of the five is enough to choose the current folder, even over a complete set in sys1.
  testsupport::WriteFile(root.file("work/_avtext.dat"), "");
  DataPlaces places = Find();
  EXPECT_TRUE(places.currentFolder) << "four files are missing, and the load will say so";
  EXPECT_EQ(places.data, "");
  EXPECT_EQ(places.notes, "");
}

// An empty or relative XDG_DATA_HOME counts as unset, and the folder falls back to the one under
// HOME.
TEST_F(DataPlacesTest, TheUsersFolderFollowsXdgDataHome) {
  struct Row {
    const char* dataHome;  // nullptr: unset
    std::string folder;
  } rows[] = {
      {nullptr, root.file("home/.local/share/quillmere")},
      {"", root.file("home/.local/share/quillmere")},
      {"relative/share", root.file("home/.local/share/quillmere")},
      {"/elsewhere/share", "/elsewhere/share/quillmere"},
  };
  for (const Row& r : rows) {
    if (r.dataHome) setenv("XDG_DATA_HOME", r.dataHome, 1);
    if (!r.dataHome) unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserDataFolder(), r.folder) << (r.dataHome ? r.dataHome : "unset");
  }
  // With neither variable set there is no folder to name, and the result is empty.
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(UserDataFolder(), "");
}

TEST_F(DataPlacesTest, DataFilesAreReadFromTheFolderSet) {
  SetDataFolder("/usr/share/quillmere");
  EXPECT_EQ(DataFilePath("_avtext.dat"), "/usr/share/quillmere/_avtext.dat");
  // An empty folder gives the bare file name, which is read from the current folder. Coming last,
  // this call also leaves no folder set for later tests in the process.
  SetDataFolder("");
  EXPECT_EQ(DataFilePath("_avtext.dat"), "_avtext.dat");
}

}  // namespace
