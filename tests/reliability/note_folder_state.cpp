// Laying out the note folder of the writing-action tables and reading it back.
#include "note_folder_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

#include "../notes/note_folder.h"
#include "notes/note_discovery.h"
#include "notes/note_files.h"
#include "notes/note_messages.h"
#include "notes/note_save.h"
#include "notes/note_sets.h"

using testsupport::ReadFile;

// Puts a known pair of sets on disk, loads them with the program's own discovery, and turns what
// loads into text, so that states before and after a fault can be compared as strings. FolderState
// adds the file names to what LoadedSets reports, while ExpectNotesGoOn saves through the table in
// memory and then checks it against the disk. File names are relative, so the working folder must
// be the note folder.
void LayOutTwoSets() {
  for (const std::string& file : FolderFiles()) std::remove(file.c_str());
  WriteNoteSet("Alpha", {{3, "alpha three"}, {LastVerse, "alpha last"}});
  WriteNoteSet("Beta", {{0, "beta first"}, {17, "beta seventeen"}});
  testsupport::WriteFile("Beta.dti", std::string(size_t(DevotionalFileSize), '\x01'));
  DiscoverNoteSets();
  // Index 1 is Beta, the set that the rename and delete actions then work on.
  NoteSetTable.currentSet = 1;
}

void StartAgain() {
  DiscoverNoteSets();
}

std::string LoadedSets() {
  std::string state;
  for (const std::string& file : plat::FindFiles("*.nmi")) {
    std::string name = file.substr(0, file.rfind('.'));
    NoteSetEntry entry;
    SetLoad load = LoadNoteSet(name, &entry);
    // A damaged set gets one line and its offsets are not used. A rebuilt index counts as loading,
    // just like an intact one.
    if (load == SetLoad::Damaged || load == SetLoad::NoIndex) {
      state += name + ": damaged\n";
      continue;
    }
    state += name + " loads\n";
    std::string notes = ReadFile(entry.notesFile);
    // An offset that points at a null byte means the verse has no note; otherwise the note runs to
    // the next null, giving lines such as "Alpha 3: alpha three".
    for (int v = FirstVerse; v <= LastVerse; ++v)
      if (notes[entry.offsets[v]] != 0)
        state += name + " " + std::to_string(v) + ": " + (notes.c_str() + entry.offsets[v]) + "\n";
    // Only the table's size enters the state, not its bytes.
    std::string table = ReadFile(name + DevotionalExtension);
    if (!table.empty())
      state += name + " devotional table of " + std::to_string(table.size()) + "\n";
  }
  return state;
}

std::string FolderState(const std::string& deletedSet) {
  std::string state;
  for (const std::string& name : FolderFiles()) {
    std::string set = name.substr(0, name.rfind('.'));
    bool indexed = plat::FileExists((set + IndexExtension).c_str());
    bool emptied = name.ends_with(NotesExtension) && ReadFile(name).empty();
    bool deleted = set == deletedSet &&
                   (name.ends_with(NotesExtension) || name.ends_with(DevotionalExtension));
    // A set with an index has all its files listed. A leftover Beta.nmd.temp is listed too: its
    // stem is "Beta.nmd" and its ending fits neither exception.
    if (!indexed && (emptied || deleted)) continue;
    state += name + "\n";
  }
  return state + LoadedSets();
}

void ExpectNotesGoOn(const std::string& when) {
  for (int s = 0; s < NoteSetTable.setCount; ++s) {
    const char text[] = "goes on";
    // The length leaves out the terminating null. A failed save ends this function at once, so the
    // comparison below is skipped.
    ASSERT_EQ(SaveNote(s, 9, text, sizeof text - 1), NoteSaveResult::Saved) << when << " " << s;
    EXPECT_EQ(LoadedNote(SetName(s), 9), text) << when;
  }
  // Keyed by name, so the order of the sets does not matter. A set that loads as damaged is left
  // out of onDisk and makes the maps differ if memory still holds it.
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

std::string CreateFailedFor(const std::string& file) {
  return std::string(note_messages::SaveCreateFailed) + ": " + file + ": Input/output error";
}
