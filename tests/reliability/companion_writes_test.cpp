// The companion's writing commands, notes import and notes export, failing at each
// of their file calls and allocations and killed at each file call: the folder holds the old notes
// or the new ones, the exported file is the old one or the whole new one, and what the user reads
// on standard error says what failed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../notes/note_folder.h"
#include "note_folder_state.h"
#include "notes/note_messages.h"
#include "notes/note_save.h"
#include "support/file_steps.h"
#include "support/golden.h"
#include "support/temp_folder.h"
#include "text/data_files.h"
#include "tools/cli/cli.h"

using testsupport::ReadFile;
using testsupport::WritingAction;

namespace {

const char* const ImportFile =
    "Quillmere notes 1\n\n## Genesis 1:1\n| imported first\n\n## Ex 3:5\n| imported\n| two lines\n";

// Runs the companion with these arguments after "--data <the build's data>", and
// returns what it wrote on standard error.
std::string Companion(std::vector<std::string> args) {
  args.insert(args.begin(), {"quillmere-cli", "--data", QUILL_TEST_DATA});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  testsupport::TempFolder errors;
  std::string file = errors.file("stderr");
  std::fflush(stderr);
  int saved = dup(2);
  std::FILE* capture = std::fopen(file.c_str(), "w");
  dup2(fileno(capture), 2);
  RunCompanion(int(args.size()), argv.data());
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fclose(capture);
  std::string told = ReadFile(file);
  if (!told.empty() && told.back() == '\n') told.pop_back();
  return told;
}

std::string Told(const std::string& message) {
  return "quillmere-cli: " + message;
}

// What the companion says when a step before the writing fails: a data file that
// cannot be loaded, a set the failed read of its files hid.
std::vector<std::string> EarlierFailures() {
  std::vector<std::string> told;
  for (const char* name : DataFileNames) told.push_back(Told(std::string("cannot load ") + name));
  return told;
}

// The import's refusal to make the set Gamma when a file of it could not be made.
std::string GammaFailed(const std::string& file) {
  return std::string(note_messages::CreateFailed) + ": \"Gamma\": " + file + ": Input/output error";
}

// A file of set Beta that the failed call left unread, refused with the reason.
std::string Unusable(const std::string& file) {
  return "the note set \"Beta\" cannot be used: " + file + ": Input/output error";
}

WritingAction CompanionRow(std::string name, std::function<std::string()> act,
                           std::vector<std::string> failures, std::vector<std::string> noMemory) {
  WritingAction action;
  action.name = std::move(name);
  action.setUp = [] {
    LayOutTwoSets();
    testsupport::WriteFile("import.txt", ImportFile);
    testsupport::WriteFile("export.txt", "the user's old export");
  };
  action.act = std::move(act);
  action.readBack = [] { return FolderState("") + ReadFile("export.txt"); };
  action.readBackAfterKill = [] { return LoadedSets() + ReadFile("export.txt"); };
  action.restart = StartAgain;
  action.failureMessages = EarlierFailures();
  for (const std::string& failure : failures) action.failureMessages.push_back(Told(failure));
  for (const std::string& failure : noMemory) action.memoryMessages.push_back(Told(failure));
  action.goesOn = [](const std::string& when) {
    StartAgain();
    ExpectNotesGoOn(when);
  };
  return action;
}

std::vector<WritingAction> CompanionActions() {
  char busy[256];
  std::snprintf(busy, sizeof busy, note_messages::NotesBusy, "Beta.nmd");
  return {
      CompanionRow(
          "notes import",
          [] {
            return Companion({"notes", "import", "--replace", "Beta", "import.txt"});
          },
          {"could not read import.txt: Input/output error", CreateFailedFor("Beta.nmd.temp"),
           CreateFailedFor("Beta.nmi.temp"), note_messages::SaveWriteFailed,
           note_messages::SaveReplaceFailed, note_messages::SaveSetDamaged, busy,
           Unusable("Beta.nmi"), Unusable("Beta.nmd"), note_messages::ReadFailed},
          {"not enough memory to read import.txt", note_messages::SaveMemoryFailed}),
      CompanionRow("notes import making a set",
                   [] {
                     return Companion({"notes", "import", "Gamma", "import.txt"});
                   },
                   {"could not read import.txt: Input/output error", note_messages::SaveWriteFailed,
                    note_messages::SaveReplaceFailed, note_messages::SaveSetDamaged,
                    GammaFailed("Gamma.nmd.temp"), GammaFailed("Gamma.nmi.temp"),
                    GammaFailed("Gamma.nmd"), GammaFailed("Gamma.nmi")},
                   {"not enough memory to read import.txt", note_messages::SaveMemoryFailed}),
      CompanionRow("notes export",
                   [] {
                     return Companion({"notes", "export", "Beta", "export.txt"});
                   },
                   {"could not write export.txt: Input/output error", note_messages::ReadFailed,
                    Unusable("Beta.nmi"), Unusable("Beta.nmd")},
                   {}),
  };
}

using CompanionWritesTest = NoteFolderTest;

TEST_F(CompanionWritesTest, EachFailingStepLeavesTheOldNotesOrTheNewOnes) {
  for (const WritingAction& action : CompanionActions()) {
    testsupport::StepsTried steps = testsupport::ExpectEachFailedStepLeavesOldOrNew(action);
    std::printf("%s: %d file calls and %d allocations failed in turn\n", action.name.c_str(),
                steps.fileCalls, steps.allocations);
  }
}

// An import into a set it makes leaves no set Gamma or the whole of it: never an
// empty one, nor one that loads as damaged.
TEST_F(CompanionWritesTest, AKillAtEachFileCallLeavesTheOldNotesOrTheNewOnes) {
  for (const WritingAction& action : CompanionActions()) {
    int points = testsupport::ExpectEachKillLeavesOldOrNew(action);
    std::printf("%s: killed at %d points\n", action.name.c_str(), points);
  }
}

// The file calls of each action in their order. A flush dropped, or a rename moved
// before the flush of the file it puts in place, leaves every file's bytes as they
// were, and a kill loses nothing the system has cached: only this list shows it.
TEST_F(CompanionWritesTest, EachActionMakesItsFileCallsInTheirOrder) {
  EXPECT_TRUE(testsupport::MatchesGolden("tests/reliability/golden/companion_file_calls.txt",
                                         testsupport::FileCallListOf(CompanionActions())));
}

}  // namespace
