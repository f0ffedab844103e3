// Create, rename and delete: a note set's files on disk and its table entry.
#include "notes/note_set_files.h"

#include <cstring>
#include <string>

#include "notes/note_files.h"
#include "notes/note_sets.h"

namespace {

// Writes an empty set into the two files just created: 31,102 NULs and the
// offsets 0..31101, flushed. *stamp receives the notes file's stamp.
bool WriteEmptySet(plat::FileHandle notes, plat::FileHandle index, plat::FileStamp* stamp) {
  std::vector<char> nuls(VerseCount, 0);
  std::vector<uint32_t> offsets = EmptySetOffsets();
  if (!plat::WriteExact(notes, nuls.data(), nuls.size()) || !plat::FlushFile(notes)) return false;
  if (!plat::WriteExact(index, offsets.data(), size_t(IndexFileSize)) || !plat::FlushFile(index))
    return false;
  *stamp = plat::StampOf(notes);
  return true;
}

// Creates the notes file and then the index file of an empty set, each failing if
// it exists. A file that cannot be created leaves the other one as it was made,
// empty; a failed write removes both, since both are this call's own.
bool MakeEmptySetFiles(const std::string& name, plat::FileStamp* stamp) {
  std::string notesFile = name + NotesExtension;
  std::string indexFile = name + IndexExtension;
  plat::FileHandle lock = LockNoteFolder();
  plat::FileHandle notes =
      plat::OpenFile(notesFile.c_str(), plat::FileAccess::Write, plat::FileShare::None,
                     plat::FileCreate::CreateNew, plat::FileHint::Sequential);
  plat::FileHandle index = plat::NoFile;
  if (notes != plat::NoFile)
    index = plat::OpenFile(indexFile.c_str(), plat::FileAccess::Write, plat::FileShare::None,
                           plat::FileCreate::CreateNew, plat::FileHint::Sequential);
  bool made = notes != plat::NoFile && index != plat::NoFile && WriteEmptySet(notes, index, stamp);
  if (!made && index != plat::NoFile) {
    plat::DeleteFileNamed(indexFile.c_str());
    plat::DeleteFileNamed(notesFile.c_str());
  }
  plat::CloseFile(index);
  plat::CloseFile(notes);
  if (made) plat::FlushFolder();
  UnlockNoteFolder(lock);
  return made;
}

// Puts a new entry in slot set with the offsets of an empty set.
void FillEmptyEntry(int set, const std::string& name, const plat::FileStamp& stamp) {
  NoteSetEntry& entry = NoteSetTable.entries[set];
  entry.notesFile = name + NotesExtension;
  entry.offsets = EmptySetOffsets();
  entry.stamp = stamp;
}

}  // namespace

// A name is used as the start of a file name in the working folder, so it may hold
// no "/" (which would reach another folder) and no more than 98 characters.
bool IsSafeSetName(const char* name) {
  return std::strchr(name, '/') == nullptr && std::strlen(name) <= size_t(MaxSetNameLength);
}

// Creates an empty set called name as the last set; the table changes only when
// both files were made.
NoteSetChange CreateNoteSet(const char* name) {
  if (!IsSafeSetName(name)) return NoteSetChange::BadName;
  if (NoteSetTable.setCount >= MaxNoteSets) return NoteSetChange::TableFull;
  plat::FileStamp stamp;
  if (!MakeEmptySetFiles(name, &stamp)) return NoteSetChange::CreateFailed;
  FillEmptyEntry(NoteSetTable.setCount, name, stamp);
  ++NoteSetTable.setCount;
  return NoteSetChange::Done;
}

// Makes "My Notes" the only set. Its entry exists even when its files could not be
// made; its stamp then says it has no file, so a save first looks at what is there.
NoteSetChange CreateDefaultNoteSet() {
  plat::FileStamp stamp;
  bool made = MakeEmptySetFiles(DefaultSetName, &stamp);
  FillEmptyEntry(0, DefaultSetName, made ? stamp : plat::FileStamp{});
  NoteSetTable.setCount = 1;
  return made ? NoteSetChange::Done : NoteSetChange::CreateFailed;
}

// Renames notes file, then index file, then the devotional table, never over an
// existing file. When the index cannot follow, the notes file goes back.
NoteSetChange RenameCurrentNoteSet(const char* newName) {
  int set = NoteSetTable.currentSet;
  if (set < 0 || set >= NoteSetTable.setCount) return NoteSetChange::RenameFailed;
  if (!IsSafeSetName(newName)) return NoteSetChange::BadName;
  std::string oldName = SetName(set);
  if (oldName == newName) return NoteSetChange::Done;
  std::string oldNotes = oldName + NotesExtension, newNotes = newName + std::string(NotesExtension);
  std::string oldIndex = oldName + IndexExtension, newIndex = newName + std::string(IndexExtension);
  plat::FileHandle lock = LockNoteFolder();
  bool moved = plat::RenameFileNoReplace(oldNotes.c_str(), newNotes.c_str());
  if (moved && !plat::RenameFileNoReplace(oldIndex.c_str(), newIndex.c_str())) {
    plat::RenameFileNoReplace(newNotes.c_str(), oldNotes.c_str());
    moved = false;
  }
  if (moved && set == NoteSetTable.devotionalSet)
    plat::RenameFileNoReplace((oldName + DevotionalExtension).c_str(),
                              (newName + std::string(DevotionalExtension)).c_str());
  if (moved) plat::FlushFolder();
  UnlockNoteFolder(lock);
  if (!moved) return NoteSetChange::RenameFailed;
  NoteSetTable.entries[set].notesFile = newNotes;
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
