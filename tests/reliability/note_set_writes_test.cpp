// Every action that writes note-set files, failing at each of its file calls and
// allocations and killed at each file call: the folder then holds the old sets or the new ones, the
// user is told what went wrong, and the program goes on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../notes/note_folder.h"
#include "note_folder_state.h"
#include "notes/note_discovery.h"
#include "notes/note_files.h"
#include "notes/note_messages.h"
#include "notes/note_save.h"
#include "notes/note_set_files.h"
#include "notes/note_sets.h"
#include "support/file_steps.h"
#include "support/golden.h"

using testsupport::ReadFile;
using testsupport::WritingAction;

namespace {

// Runs the actions that write note sets through two drivers, one failing each step in turn and one
// killing the action at each file call. NoteSetActions describes each action as a row: how to set
// up the folder, what to run, how to read the result back and which messages a failure may give.
// An action returns its message as a string, so result codes are turned into text first. Save,
// rename and delete count on the layout having put Beta at index 1 and made it current.
std::string ChangeMessage(NoteSetChange change) {
  switch (change) {
    case NoteSetChange::Done:
    case NoteSetChange::DeletedDevotional:
      return "";
    case NoteSetChange::CreateFailed:
      return note_messages::CreateFailed;
    case NoteSetChange::RenameFailed:
      return note_messages::RenameFailed;
    case NoteSetChange::DeleteFailed:
      return note_messages::DeleteFailed;
    case NoteSetChange::LastSet:
      return note_messages::LastSet;
    case NoteSetChange::TableFull:
      return note_messages::TableFull;
    case NoteSetChange::BadName:
      return "bad name";
  }
  return "?";
}

// Verse 17 already holds "beta seventeen", 14 characters, and the new text has 41, so it cannot
// fit in the old one's place.
std::string SaveInBeta() {
  const std::string text = "beta seventeen, said again at more length";
  NoteSaveResult result = SaveNote(1, 17, text.data(), text.size());
  return NoteSaveMessage(result, 1);
}

std::string BusyMessage() {
  char text[256];
  std::snprintf(text, sizeof text, note_messages::NotesBusy, "Beta.nmd");
  return text;
}

std::vector<WritingAction> NoteSetActions() {
  auto row = [](std::string name, std::function<std::string()> act,
                std::vector<std::string> failures, std::vector<std::string> noMemory) {
    WritingAction action;
    action.name = std::move(name);
    action.setUp = LayOutTwoSets;
    action.act = std::move(act);
    action.readBack = [] { return FolderState(""); };
    action.readBackAfterKill = LoadedSets;
    action.restart = StartAgain;
    action.failureMessages = std::move(failures);
    action.memoryMessages = std::move(noMemory);
    action.goesOn = ExpectNotesGoOn;
    return action;
  };
  std::vector<WritingAction> actions = {
      row("note save", SaveInBeta,
          {CreateFailedFor("Beta.nmd.temp"), CreateFailedFor("Beta.nmi.temp"),
           note_messages::SaveWriteFailed, note_messages::SaveReplaceFailed,
           note_messages::SaveSetDamaged, BusyMessage()},
          {note_messages::SaveMemoryFailed}),
      row("create", [] { return ChangeMessage(CreateNoteSet("Sermons")); },
          {note_messages::CreateFailed}, {note_messages::CreateFailed}),
      row("rename", [] { return ChangeMessage(RenameCurrentNoteSet("Gamma")); },
          {note_messages::RenameFailed}, {}),
      row("delete", [] { return ChangeMessage(DeleteCurrentNoteSet()); },
          {note_messages::DeleteFailed}, {}),
      row("default set at start-up",
          [] {
            DiscoveryReport report = DiscoverNoteSets();
            return report.defaultCreateFailed ? note_messages::CreateFailed : "";
          },
          {note_messages::CreateFailed}, {note_messages::CreateFailed}),
  };
  actions[2].readBack = [] { return FolderState("Beta"); };
  actions[3].readBack = [] { return FolderState("Beta"); };
  actions[4].setUp = [] {
    for (const std::string& file : FolderFiles()) std::remove(file.c_str());
    ReleaseNoteSets();
  };
  return actions;
}

using NoteSetWritesTest = NoteFolderTest;

TEST_F(NoteSetWritesTest, EachFailingStepLeavesTheOldSetsOrTheNewOnes) {
  for (const WritingAction& action : NoteSetActions()) {
    testsupport::StepsTried steps = testsupport::ExpectEachFailedStepLeavesOldOrNew(action);
    // An action refused before it wrote would pass with little tried, so at least four file calls
    // are asked for.
    EXPECT_GT(steps.fileCalls, 3) << action.name;
    std::printf("%s: %d file calls and %d allocations failed in turn\n", action.name.c_str(),
                steps.fileCalls, steps.allocations);
  }
}

TEST_F(NoteSetWritesTest, AKillAtEachFileCallLeavesTheOldSetsOrTheNewOnes) {
  for (const WritingAction& action : NoteSetActions()) {
    int points = testsupport::ExpectEachKillLeavesOldOrNew(action);
    std::printf("%s: killed at %d points\n", action.name.c_str(), points);
  }
}

// The file calls of each action in their order. A flush dropped, or a rename moved
// before the flush of the file it puts in place, leaves every file's bytes as they
// were, and a kill loses nothing the system has cached: only this list shows it.
TEST_F(NoteSetWritesTest, EachActionMakesItsFileCallsInTheirOrder) {
  EXPECT_TRUE(testsupport::MatchesGolden("tests/reliability/golden/note_set_file_calls.txt",
                                         testsupport::FileCallListOf(NoteSetActions())));
}

}  // namespace
