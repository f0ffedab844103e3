// Create, rename and delete: a note set's files on disk and its table entry.
#include "notes/note_set_files.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "notes/note_files.h"
#include "notes/note_sets.h"
#include "platform/memory_blocks.h"

namespace {

// What the files of an empty set hold: 31,102 NULs and the offsets 0, 1, ..., 31101.
struct EmptySet {
  std::vector<char> nuls;
  std::vector<uint32_t> offsets;
};

// Fills both, had before any file is made, so that a set made on disk always gets
// its entry. False when the memory cannot be had.
bool MakeEmptySet(EmptySet* empty) {
  if (!plat::Reserve(&empty->nuls, VerseCount) || !plat::Reserve(&empty->offsets, VerseCount))
    return false;
  empty->nuls.resize(VerseCount);
  FillEmptySetOffsets(&empty->offsets);
  return true;
}

plat::FileHandle CreateNew(const std::string& file) {
  return plat::OpenFile(file.c_str(), plat::FileAccess::Write, plat::FileShare::None,
                        plat::FileCreate::CreateNew, plat::FileHint::Sequential);
}

// Writes bytes to a file just created and flushes them. False when they may not be
// on disk.
bool WriteFlushed(plat::FileHandle file, const void* bytes, size_t size) {
  return file != plat::NoFile && plat::WriteExact(file, bytes, size) && plat::FlushFile(file);
}

// Creates the notes file of an empty set and writes its 31,102 NULs, and only then
// creates and writes the index, each file failing if it exists: a stop in between
// leaves a notes file that the next start does not look at, or a whole one whose
// index it rebuilds, never an empty pair that loads as a damaged set. An index that
// cannot be created leaves the notes file on disk, empty; a failed write removes
// the files made, since they are this call's own. *failure (when given) receives
// the file that failed and the system's reason.
bool MakeEmptySetFiles(const std::string& name, const EmptySet& empty, plat::FileStamp* stamp,
                       std::string* failure) {
  std::string notesFile = SetFileBase(name) + NotesExtension;
  std::string indexFile = SetFileBase(name) + IndexExtension;
  plat::FileHandle lock = LockNoteFolder();
  plat::FileHandle notes = CreateNew(notesFile);
  bool notesWritten = WriteFlushed(notes, empty.nuls.data(), empty.nuls.size());
  std::string failed = notesWritten ? "" : FailureOf(notesFile);
  plat::FileHandle index = notesWritten ? CreateNew(indexFile) : plat::NoFile;
  bool made = WriteFlushed(index, empty.offsets.data(), size_t(IndexFileSize));
  if (notesWritten && !made) failed = FailureOf(indexFile);
  if (failure) *failure = failed;
  if (made) *stamp = plat::StampOf(notes);
  plat::CloseFile(index);
  plat::CloseFile(notes);
  if (!made && index != plat::NoFile) {
    plat::DeleteFileNamed(indexFile.c_str());
    plat::DeleteFileNamed(notesFile.c_str());
  } else if (!made && notes != plat::NoFile && !notesWritten) {
    plat::DeleteFileNamed(notesFile.c_str());
  } else if (!made && notes != plat::NoFile) {
    plat::CloseFile(plat::OpenFile(notesFile.c_str(), plat::FileAccess::Write,
                                   plat::FileShare::None, plat::FileCreate::CreateAlways,
                                   plat::FileHint::None));
  }
  if (made) plat::FlushFolder();
  UnlockNoteFolder(lock);
  return made;
}

// Gives each pair's first file its second name beside the first, never over
// another file; a second name that already names the same file (left by a rename
// that was stopped) is kept. When one cannot be made, those made are removed.
// False when any could not be made.
bool LinkTogether(const std::vector<std::pair<std::string, std::string>>& names) {
  for (size_t i = 0; i < names.size(); ++i) {
    const char* from = names[i].first.c_str();
    const char* to = names[i].second.c_str();
    plat::FileStamp target = plat::StampOfNamed(to);
    if (target.present && target == plat::StampOfNamed(from)) continue;
    if (plat::LinkFileNoReplace(from, to)) continue;
    while (i-- > 0) plat::DeleteFileNamed(names[i].second.c_str());
    return false;
  }
  return true;
}

// Puts a new entry in slot set with the offsets of an empty set.
void FillEmptyEntry(int set, const std::string& name, const plat::FileStamp& stamp,
                    std::vector<uint32_t> offsets) {
  NoteSetEntry& entry = NoteSetTable.entries[set];
  entry.notesFile = SetFileBase(name) + NotesExtension;
  entry.offsets = std::move(offsets);
  entry.stamp = stamp;
}

}  // namespace

// A name is used as the start of a file name in the working folder, so it may hold
// no "/" (which would reach another folder) and no more than 98 characters; an
// empty one would make hidden files and a tab without a label.
bool IsSafeSetName(const char* name) {
  return name[0] != '\0' && std::strchr(name, '/') == nullptr &&
         std::strlen(name) <= size_t(MaxSetNameLength);
}

std::string SetNameTaken(const char* name, int except) {
  for (int set = 0; set < NoteSetTable.setCount; ++set)
    if (set != except && SetName(set) == name)
      return std::string("a note set called \"") + name + "\" exists already";
  // The UTF-8 names new files get, and the cp1252 ones an older version gave them.
  for (const std::string& base : {SetFileBase(name), std::string(name)})
    for (const char* extension : {NotesExtension, IndexExtension}) {
      std::string file = base + extension;
      if (except >= 0 && file == SetFileName(except, extension)) continue;
      if (plat::NameKindError(file.c_str()) != ENOENT)
        return "the file " + SetNameOfFileBase(base) + extension + " exists already";
    }
  return "";
}

// Creates an empty set called name as the last set; the table changes only when
// both files were made.
NoteSetChange CreateNoteSet(const char* name, std::string* failure) {
  if (!IsSafeSetName(name)) return NoteSetChange::BadName;
  if (NoteSetTable.setCount >= MaxNoteSets) return NoteSetChange::TableFull;
  plat::FileStamp stamp;
  EmptySet empty;
  if (!MakeEmptySet(&empty) || !MakeEmptySetFiles(name, empty, &stamp, failure))
    return NoteSetChange::CreateFailed;
  FillEmptyEntry(NoteSetTable.setCount, name, stamp, std::move(empty.offsets));
  ++NoteSetTable.setCount;
  return NoteSetChange::Done;
}

// Makes "My Notes" the only set. Its entry exists even when its files could not be
// made; its stamp then says it has no file, so a save first looks at what is there.
bool MakeEmptyNoteSetFiles(const char* name) {
  plat::FileStamp stamp;
  EmptySet empty;
  return MakeEmptySet(&empty) && MakeEmptySetFiles(name, empty, &stamp, nullptr);
}

NoteSetChange CreateDefaultNoteSet(std::string* failure) {
  plat::FileStamp stamp;
  EmptySet empty;
  bool made = MakeEmptySet(&empty) && MakeEmptySetFiles(DefaultSetName, empty, &stamp, failure);
  FillEmptyEntry(0, DefaultSetName, made ? stamp : plat::FileStamp{},
                 made ? std::move(empty.offsets) : EmptySetOffsets());
  NoteSetTable.setCount = 1;
  return made ? NoteSetChange::Done : NoteSetChange::CreateFailed;
}

void HoldDefaultNoteSet() {
  FillEmptyEntry(0, DefaultSetName, plat::FileStamp{}, EmptySetOffsets());
  NoteSetTable.setCount = 1;
}

// The notes file and the devotional table first get their new names beside the
// old ones; then the index moves, which is the moment the set changes its name, as
// the next start finds sets by their index: a stop before it leaves the old set,
// after it the new one. The old names are removed last.
NoteSetChange RenameCurrentNoteSet(const char* newName) {
  int set = NoteSetTable.currentSet;
  if (set < 0 || set >= NoteSetTable.setCount) return NoteSetChange::RenameFailed;
  if (!IsSafeSetName(newName)) return NoteSetChange::BadName;
  // A set an older version named in cp1252 moves to the UTF-8 names, even when the
  // name stays.
  std::string oldName = SetFileName(set, "");
  std::string newBase = SetFileBase(newName);
  if (oldName == newBase) return NoteSetChange::Done;
  std::vector<std::pair<std::string, std::string>> names;
  for (const char* extension : {NotesExtension, DevotionalExtension})
    names.emplace_back(oldName + extension, newBase + extension);
  std::string oldIndex = oldName + IndexExtension, newIndex = newBase + IndexExtension;
  plat::FileHandle lock = LockNoteFolder();
  if (set != NoteSetTable.devotionalSet || !plat::FileExists(names[1].first.c_str()))
    names.pop_back();
  bool linked = LinkTogether(names);
  bool moved = linked && plat::RenameFileNoReplace(oldIndex.c_str(), newIndex.c_str());
  for (const auto& [oldFile, newFile] : names)
    if (linked) plat::DeleteFileNamed((moved ? oldFile : newFile).c_str());
  if (moved) plat::FlushFolder();
  UnlockNoteFolder(lock);
  if (!moved) return NoteSetChange::RenameFailed;
  NoteSetTable.entries[set].notesFile = names[0].second;
  return NoteSetChange::Done;
}

// Deletes the index first: when that fails nothing has changed. Then the notes
// file and, for the devotional set, its table; later entries move down one slot.
NoteSetChange DeleteCurrentNoteSet() {
  int set = NoteSetTable.currentSet;
  if (NoteSetTable.setCount <= 1) return NoteSetChange::LastSet;
  if (set < 0 || set >= NoteSetTable.setCount) return NoteSetChange::DeleteFailed;
  plat::FileHandle lock = LockNoteFolder();
  bool deleted = plat::DeleteFileNamed(SetFileName(set, IndexExtension).c_str());
  if (deleted) {
    plat::DeleteFileNamed(NoteSetTable.entries[set].notesFile.c_str());
    if (set == NoteSetTable.devotionalSet)
      plat::DeleteFileNamed(SetFileName(set, DevotionalExtension).c_str());
    plat::FlushFolder();
  }
  UnlockNoteFolder(lock);
  if (!deleted) return NoteSetChange::DeleteFailed;
  bool wasDevotional = set == NoteSetTable.devotionalSet;
  if (wasDevotional) NoteSetTable.devotionalSet = -1;
  if (NoteSetTable.devotionalSet > set) --NoteSetTable.devotionalSet;
  for (int i = set; i + 1 < NoteSetTable.setCount; ++i)
    NoteSetTable.entries[i] = std::move(NoteSetTable.entries[i + 1]);
  --NoteSetTable.setCount;
  NoteSetTable.entries[NoteSetTable.setCount] = NoteSetEntry{};
  NoteSetTable.currentSet = 0;
  return wasDevotional ? NoteSetChange::DeletedDevotional : NoteSetChange::Done;
}
