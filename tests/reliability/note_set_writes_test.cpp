// Every action that writes note-set files, failing at each of its file calls and
// killed at each of them: the folder then holds the old sets or the new ones, the
// user is told what went wrong, and the program goes on.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "../notes/note_folder.h"
#include "notes/note_discovery.h"
#include "notes/note_files.h"
#include "notes/note_messages.h"
#include "notes/note_save.h"
#include "notes/note_set_files.h"
#include "notes/note_sets.h"
#include "support/file_steps.h"

using testsupport::ReadFile;
using testsupport::WritingAction;

namespace {

// The sets a fresh start loads, each with its notes, and the devotional tables.
std::string LoadedSets() {
  std::string state;
  std::vector<std::string> indexes = plat::FindFiles("*.nmi");
  for (const std::string& file : indexes) {
    std::string name = file.substr(0, file.rfind('.'));
    NoteSetEntry entry;
    SetLoad load = LoadNoteSet(name, &entry);
    if (load == SetLoad::Damaged || load == SetLoad::NoIndex) {
      state += name + ": damaged\n";
      continue;
    }
    std::string notes = ReadFile(entry.notesFile);
    for (int v = FirstVerse; v <= LastVerse; ++v)
      if (notes[entry.offsets[v]] != 0)
        state += name + " " + std::to_string(v) + ": " + (notes.c_str() + entry.offsets[v]) + "\n";
    std::string table = ReadFile(name + DevotionalExtension);
    if (!table.empty())
      state += name + " devotional table of " + std::to_string(table.size()) + "\n";
  }
  return state;
}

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

// Two sets, the second the devotional set and current, as a fresh start loads them.
void TwoSets() {
  for (const std::string& file : FolderFiles()) std::remove(file.c_str());
  WriteNoteSet("Alpha", {{3, "alpha three"}, {LastVerse, "alpha last"}});
  WriteNoteSet("Beta", {{0, "beta first"}, {17, "beta seventeen"}});
  testsupport::WriteFile("Beta.dti", std::string(size_t(DevotionalFileSize), '\x01'));
  DiscoverNoteSets();
  NoteSetTable.currentSet = 1;
}

void Restart() {
  DiscoverNoteSets();
}

// A note saved now into every set reads back; then memory names the sets the disk
// holds, with the same offsets.
void GoesOn(const std::string& when) {
  for (int s = 0; s < NoteSetTable.setCount; ++s) {
    const char text[] = "goes on";
    ASSERT_EQ(SaveNote(s, 9, text, sizeof text - 1), NoteSaveResult::Saved) << when << " " << s;
    EXPECT_EQ(LoadedNote(SetName(s), 9), text) << when;
  }
  std::map<std::string, std::vector<uint32_t>> onDisk, inMemory;
  for (const std::string& file : plat::FindFiles("*.nmi")) {
    std::string name = file.substr(0, file.rfind('.'));
    NoteSetEntry entry;
    SetLoad load = LoadNoteSet(name, &entry);
    if (load == SetLoad::Loaded || load == SetLoad::IndexRebuilt) onDisk[name] = entry.offsets;
  }
  for (int s = 0; s < NoteSetTable.setCount; ++s)
    inMemory[SetName(s)] = NoteSetTable.entries[s].offsets;
  EXPECT_TRUE(inMemory == onDisk) << when;
}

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

// The file names of the folder and the sets loaded from it. Left out is what no
// start loads and the program leaves by its rules: the notes file, emptied, of a
// create that could not make its index, and the notes file and devotional table of
// a deleted set that could not be removed once its index was gone.
std::string FolderState(const std::string& deletedSet) {
  std::string state;
  for (const std::string& name : FolderFiles()) {
    std::string set = name.substr(0, name.rfind('.'));
    bool indexed = plat::FileExists((set + IndexExtension).c_str());
    bool emptied = name.ends_with(NotesExtension) && ReadFile(name).empty();
    bool deleted = set == deletedSet &&
                   (name.ends_with(NotesExtension) || name.ends_with(DevotionalExtension));
    if (!indexed && (emptied || deleted)) continue;
    state += name + "\n";
  }
  return state + LoadedSets();
}

std::vector<WritingAction> NoteSetActions() {
  auto row = [](std::string name, std::function<std::string()> act,
                std::vector<std::string> failures) {
    WritingAction action;
    action.name = std::move(name);
    action.setUp = TwoSets;
    action.act = std::move(act);
    action.readBack = [] { return FolderState(""); };
    action.readBackAfterKill = LoadedSets;
    action.restart = Restart;
    action.failureMessages = std::move(failures);
    action.goesOn = GoesOn;
    return action;
  };
  std::vector<WritingAction> actions = {
      row("note save", SaveInBeta,
          {note_messages::SaveCreateFailed, note_messages::SaveWriteFailed,
           note_messages::SaveReplaceFailed, note_messages::SaveSetDamaged, BusyMessage()}),
      row("create", [] { return ChangeMessage(CreateNoteSet("Sermons")); },
          {note_messages::CreateFailed}),
      row("rename", [] { return ChangeMessage(RenameCurrentNoteSet("Gamma")); },
          {note_messages::RenameFailed}),
      row("delete", [] { return ChangeMessage(DeleteCurrentNoteSet()); },
          {note_messages::DeleteFailed}),
      row("default set at start-up",
          [] {
            DiscoveryReport report = DiscoverNoteSets();
            return report.defaultCreateFailed ? note_messages::CreateFailed : "";
          },
          {note_messages::CreateFailed}),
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

TEST_F(NoteSetWritesTest, EachFailingFileCallLeavesTheOldSetsOrTheNewOnes) {
  for (const WritingAction& action : NoteSetActions()) {
    int steps = testsupport::ExpectEachFailedStepLeavesOldOrNew(action);
    EXPECT_GT(steps, 3) << action.name;
    std::printf("%s: %d file calls failed in turn\n", action.name.c_str(), steps);
  }
}

TEST_F(NoteSetWritesTest, AKillAtEachFileCallLeavesTheOldSetsOrTheNewOnes) {
  for (const WritingAction& action : NoteSetActions()) {
    int points = testsupport::ExpectEachKillLeavesOldOrNew(action);
    std::printf("%s: killed at %d points\n", action.name.c_str(), points);
  }
}

}  // namespace
