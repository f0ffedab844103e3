// The note commands of the running program, each failing at every one of its file
// calls and allocations: the user sees the command's own message box, the folder holds the old sets
// or the new ones, and the program's tabs and table go on agreeing with the disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../app/notes_fixture.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "note_folder_state.h"
#include "notes/note_messages.h"
#include "notes/note_sets.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/testing.h"
#include "res/commands.h"
#include "res/note_dialogs.h"
#include "support/file_steps.h"
#include "support/golden.h"

using plat::testing::ShownMessages;
using testsupport::WritingAction;

namespace {

// The next modal dialog gets text in its name field and then OK.
void TypeAndOk(const std::string& text) {
  plat::testing::DriveNextDialog([text](plat::Window d) {
    plat::SetItemText(d, NoteDialogNameField, text);
    plat::testing::PressButton(d, NoteDialogOk);
  });
}

// Runs a command and returns the message boxes it showed, but for the question a
// delete asks first, one to a line; "" when it showed none.
std::string MessagesOf(int command) {
  size_t shown = ShownMessages().size();
  SendCommand(command);
  plat::testing::PumpEvents();
  std::string told;
  for (size_t i = shown; i < ShownMessages().size(); ++i) {
    const std::string& text = ShownMessages()[i].text;
    if (text.rfind("Are you SURE", 0) == 0) continue;
    told += (told.empty() ? "" : "\n") + text;
  }
  return told;
}

class ProgramNotesWritesTest : public NotesTest {
 protected:
  // The program started afresh over the two sets, without the settings the last
  // run kept, and Beta made the current set.
  void StartOverTwoSets() {
    if (MainWindow != nullptr && plat::IsWindowAlive(MainWindow)) plat::RemoveWindow(MainWindow);
    plat::testing::PumpEvents();
    std::remove((folders->profile() + "/Quillmere.INI").c_str());
    LayOutTwoSets();
    Start();
    Command(CmdNextNoteSet);
    ASSERT_EQ(NoteSetTable.currentSet, 1);
  }

  WritingAction Row(std::string name, std::function<std::string()> act,
                    std::vector<std::string> failures, std::vector<std::string> noMemory,
                    std::string deletedSet = "") {
    WritingAction action;
    action.name = std::move(name);
    action.setUp = [this] { StartOverTwoSets(); };
    action.act = std::move(act);
    action.readBack = [deletedSet] { return FolderState(deletedSet); };
    action.restart = [] {};
    action.failureMessages = std::move(failures);
    action.memoryMessages = std::move(noMemory);
    action.goesOn = [](const std::string& when) {
      EXPECT_EQ(plat::TabCount(NotesTabs), NoteSetTable.setCount) << when;
      ExpectNotesGoOn(when);
    };
    return action;
  }

  // Every note command that writes.
  std::vector<WritingAction> Actions() {
    char busy[256];
    std::snprintf(busy, sizeof busy, note_messages::NotesBusy, "Beta.nmd");
    return {
        Row("save from the editor",
            [] {
              size_t shown = ShownMessages().size();
              WriteNote("written in the editor");
              return shown == ShownMessages().size() ? "" : ShownMessages().back().text;
            },
            // Edit reads the stored note first.
            {note_messages::ReadFailed, CreateFailedFor("Beta.nmd.temp"),
             CreateFailedFor("Beta.nmi.temp"), note_messages::SaveWriteFailed,
             note_messages::SaveReplaceFailed, note_messages::SaveSetDamaged, busy},
            {note_messages::SaveMemoryFailed}),
        Row("create",
            [] {
              TypeAndOk("Sermons");
              return MessagesOf(CmdCreateNoteSet);
            },
            {note_messages::CreateFailed,
             std::string(note_messages::CreateFailed) + ": Sermons.nmd: Input/output error",
             std::string(note_messages::CreateFailed) + ": Sermons.nmi: Input/output error"},
            {note_messages::CreateFailed}),
        Row(
            "rename",
            [] {
              TypeAndOk("Gamma");
              return MessagesOf(CmdRenameNoteSet);
            },
            {note_messages::RenameFailed}, {}, "Beta"),
        Row(
            "delete",
            [] {
              plat::testing::ScriptMessageAnswers({plat::AnswerYes});
              return MessagesOf(CmdDeleteNoteSet);
            },
            // Once deleted, the note of the first set is shown, which reads its file.
            {note_messages::DeleteFailed, note_messages::ReadFailed}, {}, "Beta"),
    };
  }
};

TEST_F(ProgramNotesWritesTest, EachFailingStepShowsTheCommandsMessage) {
  for (const WritingAction& action : Actions()) {
    testsupport::StepsTried steps = testsupport::ExpectEachFailedStepLeavesOldOrNew(action);
    std::printf("%s: %d file calls and %d allocations failed in turn\n", action.name.c_str(),
                steps.fileCalls, steps.allocations);
  }
}

// The file calls of each action in their order. A flush dropped, or a rename moved
// before the flush of the file it puts in place, leaves every file's bytes as they
// were, and a kill loses nothing the system has cached: only this list shows it.
TEST_F(ProgramNotesWritesTest, EachActionMakesItsFileCallsInTheirOrder) {
  EXPECT_TRUE(testsupport::MatchesGolden("tests/reliability/golden/program_notes_file_calls.txt",
                                         testsupport::FileCallListOf(Actions())));
}

}  // namespace
