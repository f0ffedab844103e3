// The running program's writing actions besides the notes: the settings written at
// shutdown, Save Range, Save Verse List and printing the verse list or a range to a file, each
// failing at every one of its file calls and allocations and killed at each file call: the file
// is the old one or the whole new one, the user is told through a message box (the settings, as
// the program ends, on standard error), and the program goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../app/shell_fixture.h"
#include "app/settings.h"
#include "app/shell.h"
#include "output/dialogs/file_save.h"
#include "platform/profile.h"
#include "platform/testing.h"
#include "print_to_file.h"
#include "support/file_steps.h"
#include "support/golden.h"
#include "support/temp_folder.h"
#include "views/passage_window.h"

using testsupport::ReadFile;
using testsupport::WritingAction;

namespace {

constexpr const char* OldFile = "the user's old file";
constexpr const char* OldSettings = "[MISC]\nReadVerse=100\n";
constexpr const char* PrintedRange = "Ps 119:1 - 119:176";  // pages enough for a run of writes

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

// The pages of a PDF file as Qt writes it: one object of type Page each.
int PagesOf(const std::string& pdf) {
  int pages = 0;
  for (size_t at = 0; (at = pdf.find("/Type /Page", at)) != std::string::npos; at += 11)
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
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
    FillVerseListToPrint();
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
    action.failureMessages = {
        "Save Error: Could not open file for writing\n\nold.txt: "
        "Input/output error",
        "Save Error: Error in writing to file", "Save Error: Could not open notes file"};
    action.memoryMessages = {"Save Error: Could not allocate memory for file text"};
    action.goesOn = [save](const std::string& when) {
      EXPECT_EQ(MessageOf(save), "") << when;
      EXPECT_NE(ReadFile("old.txt"), OldFile) << when;
    };
    return action;
  }

  // A print into a PDF file over old.pdf: the verse list with an empty range, else
  // that range. The file is the old one, or a whole document with all its pages (its
  // bytes differ from print to print by their time of making); a kill may leave the
  // temporary file old.pdf.temp, which the next print replaces, and nothing else.
  WritingAction PrintRow(std::string name, std::string range) {
    WritingAction action;
    action.name = std::move(name);
    std::string work = folders->work();
    std::string profile = folders->profile();
    std::string pdf = work + "/old.pdf";
    auto whole = [pdf] {
      std::string bytes = ReadFile(pdf);
      if (bytes == OldFile) return std::string("old");
      bool document = bytes.starts_with("%PDF") && bytes.find("%%EOF") != std::string::npos;
      return document ? "a document of " + std::to_string(PagesOf(bytes)) + " pages" : bytes;
    };
    auto companions = [work, whole](bool withTemporary) {
      std::string state = whole() + "\n--\n";
      for (const auto& entry : std::filesystem::directory_iterator(work)) {
        std::string file = entry.path().filename().string();
        if (file.starts_with("old.pdf") && (withTemporary || file != "old.pdf.temp"))
          state += file + "\n";
      }
      return state;
    };
    action.setUp = [pdf] { testsupport::WriteFile(pdf, OldFile); };
    action.act = [range, pdf] {
      return MessageOf([&] {
        PrintToFile(range, pdf);
        return true;
      });
    };
    action.readBack = [companions] { return companions(true); };
    action.readBackAfterKill = [companions] { return companions(false); };
    action.runKilledAt = [work, profile, pdf, range](int nth) {
      std::vector<std::string> args = {QUILL_PRINT_CHILD, work, profile, pdf, std::to_string(nth)};
      if (!range.empty()) args.push_back(range);
      return testsupport::RunProgram(args);
    };
    action.restart = [] {};
    // After a range the notes pane reads the current note again.
    action.failureMessages = {"Print Error: EndDoc failure", "Print Error: StartDoc failure",
                              "Print Error: StartPage failure", "Error: Error reading note file"};
    action.goesOn = [action](const std::string& when) {
      EXPECT_EQ(action.act(), "") << when;
      std::string state = action.readBack();
      EXPECT_TRUE(state.starts_with("a document of ") && state.ends_with(" pages\n--\nold.pdf\n"))
          << when << ":\n"
          << state;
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
    action.memoryMessages = action.failureMessages;
    action.goesOn = [](const std::string& when) {
      EXPECT_TRUE(WriteSettings()) << when;
      char verse[16];
      plat::GetProfileString(SettingsFile, "MISC", "ReadVerse", "", verse, sizeof verse);
      EXPECT_EQ(std::string(verse), std::to_string(CurrentVerse)) << when;
    };
    return action;
  }

  // Every writing action of this table.
  std::vector<WritingAction> Actions() {
    return {
        SettingsRow(),
        SaveRow("save range", [] { return WriteRangeToFile(0, 30, "old.txt", -1); }),
        SaveRow("save range with notes", [] { return WriteRangeToFile(0, 30, "old.txt", 0); }),
        SaveRow("save verse list", [] { return SaveVerseList("old.txt"); }),
        PrintRow("print the verse list to a file", ""),
        PrintRow("print a range to a file", PrintedRange),
    };
  }
};

TEST_F(ProgramWritesTest, EachFailingStepLeavesTheOldFileOrTheNewOne) {
  for (const WritingAction& action : Actions()) {
    testsupport::StepsTried steps = testsupport::ExpectEachFailedStepLeavesOldOrNew(action);
    std::printf("%s: %d file calls and %d allocations failed in turn\n", action.name.c_str(),
                steps.fileCalls, steps.allocations);
  }
}

// The file calls of each action in their order. A flush dropped, or a rename moved
// before the flush of the file it puts in place, leaves every file's bytes as they
// were, and a kill loses nothing the system has cached: only this list shows it.
TEST_F(ProgramWritesTest, EachActionMakesItsFileCallsInTheirOrder) {
  EXPECT_TRUE(testsupport::MatchesGolden("tests/reliability/golden/program_file_calls.txt",
                                         testsupport::FileCallListOf(Actions())));
}

// The prints are killed in a fresh copy of the program: one made by fork while Qt's
// threads run cannot print.
TEST_F(ProgramWritesTest, AKillAtEachFileCallLeavesTheOldFileOrTheNewOne) {
  const WritingAction actions[] = {
      SettingsRow(),
      SaveRow("save range", [] { return WriteRangeToFile(0, 30, "old.txt", -1); }),
      SaveRow("save verse list", [] { return SaveVerseList("old.txt"); }),
      PrintRow("print the verse list to a file", ""),
      PrintRow("print a range to a file", PrintedRange),
  };
  for (const WritingAction& action : actions) {
    int points = testsupport::ExpectEachKillLeavesOldOrNew(action);
    std::printf("%s: killed at %d points\n", action.name.c_str(), points);
  }
}

// A print whose file may not grow past a limit, as on a full disk: Qt's writer fails
// without a word, so the program itself must see that the document is short. For a cut
// at the first byte, midway and at the last one, the old file stays, the temporary one
// is gone and the user is told; then a print without the limit succeeds.
TEST_F(ProgramWritesTest, APrintThatRunsOutOfRoomKeepsTheOldFileAndSaysSo) {
  const std::string work = folders->work();
  const std::string pdf = work + "/old.pdf";
  // Prints in a fresh program: its exit status and what it told the user.
  auto print = [&](const std::string& range, const std::string& limit) {
    std::vector<std::string> args = {QUILL_PRINT_CHILD, work, folders->profile(), pdf, "0", range};
    if (!limit.empty()) args.push_back(limit);
    ::testing::internal::CaptureStderr();
    std::string result = "exit " + std::to_string(testsupport::ExitStatusOf(args));
    std::string err = ::testing::internal::GetCapturedStderr();
    for (size_t at = 0; (at = err.find("told: ", at)) != std::string::npos; ++at)
      result += ", " + err.substr(at, err.find('\n', at) - at);
    return result;
  };
  auto whole = [&] {
    std::string bytes = ReadFile(pdf);
    return bytes.starts_with("%PDF-") && bytes.ends_with("%%EOF\n");
  };
  for (const std::string range : {"", PrintedRange}) {
    ASSERT_EQ(print(range, ""), "exit 0") << range;
    ASSERT_TRUE(whole()) << range;
    const size_t size = ReadFile(pdf).size();
    for (size_t limit : {size_t{1}, size / 2, size - 1}) {
      std::string row = "'" + range + "' cut at " + std::to_string(limit) + " of " +
                        std::to_string(size) + " bytes";
      testsupport::WriteFile(pdf, OldFile);
      // Qt's writer may also refuse a new page once a write has failed.
      std::string told = print(range, std::to_string(limit));
      EXPECT_TRUE(told == "exit 1, told: Print Error: EndDoc failure" ||
                  told == "exit 1, told: Print Error: StartPage failure")
          << row << ": " << told;
      EXPECT_EQ(FileAndCompanions(work, "old.pdf"), std::string(OldFile) + "\n--\nold.pdf\n")
          << row;
      EXPECT_EQ(print(range, ""), "exit 0") << row;
      EXPECT_TRUE(whole()) << row;
    }
  }
}

}  // namespace
