// The running program's writing actions besides the notes: the settings written at
// shutdown, Save Range and Save Verse List, each failing at every one of its file
// calls and killed at each: the file is the old one or the whole new one, the user
// is told through a message box (the settings, as the program ends, on standard
// error), and the program goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../app/shell_fixture.h"
#include "app/settings.h"
#include "app/shell.h"
#include "output/file_save.h"
#include "platform/profile.h"
#include "platform/testing.h"
#include "search/search_state.h"
#include "support/file_steps.h"
#include "support/temp_folder.h"
#include "views/passage_window.h"

using testsupport::ReadFile;
using testsupport::WritingAction;

namespace {

constexpr const char* OldFile = "the user's old file";
constexpr const char* OldSettings = "[MISC]\nReadVerse=100\n";

// The file's bytes, and the names of its folder's files that begin with its name,
// so that a temporary file left behind shows.
std::string FileAndCompanions(const std::string& folder, const std::string& name) {
  std::string state = ReadFile(folder + "/" + name) + "\n--\n";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string file = entry.path().filename().string();
    if (file.starts_with(name)) state += file + "\n";
  }
  return state;
}

// The text of the message box the action showed, "" when it showed none.
std::string MessageOf(const std::function<bool()>& action) {
  size_t shown = plat::testing::ShownMessages().size();
  bool done = action();
  const auto& messages = plat::testing::ShownMessages();
  if (messages.size() == shown) return done ? "" : "(failed without a word)";
  return messages.back().caption + ": " + messages.back().text;
}

class ProgramWritesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_NE(StartWithData(), nullptr);
    VerseList[0] = 0;
    VerseList[1] = 26136;
    VerseList[2] = 31101;
    VerseListCount = 3;
  }
  std::string Ini() const { return folders->profile() + "/" + SettingsFile; }

  // A save of the program that writes old.txt in the working folder.
  WritingAction SaveRow(std::string name, std::function<bool()> save) {
    WritingAction action;
    action.name = std::move(name);
    std::string work = folders->work();
    action.setUp = [] { testsupport::WriteFile("old.txt", OldFile); };
    action.act = [save] { return MessageOf(save); };
    action.readBack = [work] { return FileAndCompanions(work, "old.txt"); };
    action.readBackAfterKill = [] { return ReadFile("old.txt"); };
    action.restart = [] {};
    action.failureMessages = {"Save Error: Could not open file for writing",
                              "Save Error: Error in writing to file"};
    action.goesOn = [save](const std::string& when) {
      EXPECT_EQ(MessageOf(save), "") << when;
      EXPECT_NE(ReadFile("old.txt"), OldFile) << when;
    };
    return action;
  }

  // The settings written as the program ends; the user is told on standard error.
  WritingAction SettingsRow() {
    WritingAction action;
    action.name = "settings write";
    std::string ini = Ini();
    std::string profile = folders->profile();
    action.setUp = [ini] { testsupport::WriteFile(ini, OldSettings); };
    action.act = [] {
      ::testing::internal::CaptureStderr();
      bool written = WriteSettings();
      std::string err = ::testing::internal::GetCapturedStderr();
      if (written) return err;
      return err.substr(0, err.find(" in "));
    };
    action.readBack = [profile] { return FileAndCompanions(profile, SettingsFile); };
    action.readBackAfterKill = [ini] { return ReadFile(ini); };
    action.restart = [] {};
    action.failureMessages = {"quillmere: the settings could not be saved"};
    action.goesOn = [](const std::string& when) {
      EXPECT_TRUE(WriteSettings()) << when;
      char verse[16];
      plat::GetProfileString(SettingsFile, "MISC", "ReadVerse", "", verse, sizeof verse);
      EXPECT_EQ(std::string(verse), std::to_string(CurrentVerse)) << when;
    };
    return action;
  }
};

TEST_F(ProgramWritesTest, EachFailingFileCallLeavesTheOldFileOrTheNewOne) {
  const WritingAction actions[] = {
      SettingsRow(),
      SaveRow("save range", [] { return WriteRangeToFile(0, 30, "old.txt", -1); }),
      SaveRow("save range with notes", [] { return WriteRangeToFile(0, 30, "old.txt", 0); }),
      SaveRow("save verse list", [] { return SaveVerseList("old.txt"); }),
  };
  for (const WritingAction& action : actions) {
    int steps = testsupport::ExpectEachFailedStepLeavesOldOrNew(action);
    std::printf("%s: %d file calls failed in turn\n", action.name.c_str(), steps);
  }
}

TEST_F(ProgramWritesTest, AKillAtEachFileCallLeavesTheOldFileOrTheNewOne) {
  const WritingAction actions[] = {
      SettingsRow(),
      SaveRow("save range", [] { return WriteRangeToFile(0, 30, "old.txt", -1); }),
      SaveRow("save verse list", [] { return SaveVerseList("old.txt"); }),
  };
  for (const WritingAction& action : actions) {
    int points = testsupport::ExpectEachKillLeavesOldOrNew(action);
    std::printf("%s: killed at %d points\n", action.name.c_str(), points);
  }
}

}  // namespace
