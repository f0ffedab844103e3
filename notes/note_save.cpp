// Saving one note: the new notes file and the new index are written to temporary
// files, flushed, and renamed over the old ones under the folder's lock.
#include "notes/note_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "notes/note_files.h"
#include "notes/note_messages.h"
#include "notes/note_set_files.h"
#include "notes/note_sets.h"
#include "platform/memory_blocks.h"

namespace {

// The set's notes as they stand on disk, held for the length of one save.
struct OldNotes {
  plat::Block bytes;
  size_t size = 0;
  std::vector<uint32_t> offsets;
  plat::FileStamp stamp;
};

// Reads the notes file whole and takes the offsets from its NULs: the file held
// under the lock decides, whatever memory says (another copy may have saved).
NoteSaveResult ReadOldNotes(plat::FileHandle notes, OldNotes* old) {
  old->stamp = plat::StampOf(notes);
  int64_t size = plat::FileSize(notes);
  if (size <= 0 || size > MaxNotesFileSize || !plat::SeekFile(notes, 0))
    return NoteSaveResult::SetDamaged;
  old->bytes.reset(plat::AllocateBlockToFill(size_t(size)));
  if (!old->bytes) return NoteSaveResult::MemoryFailed;
  old->size = size_t(size);
  if (!plat::ReadExact(notes, old->bytes.get(), old->size) ||
      !OffsetsFromBytes(old->bytes.get(), old->size, &old->offsets))
    return NoteSaveResult::SetDamaged;
  return NoteSaveResult::Saved;
}

// A set whose files were never made on disk holds only empty notes: 31,102 NULs.
// Its notes file is missing, or empty where a create could not finish.
NoteSaveResult ImplyEmptyNotes(const NoteSetEntry& entry, OldNotes* old) {
  if (entry.stamp.present || !AreEmptySetOffsets(entry.offsets)) return NoteSaveResult::SetDamaged;
  old->bytes.reset(plat::AllocateBlock(VerseCount));
  if (!old->bytes) return NoteSaveResult::MemoryFailed;
  std::memset(old->bytes.get(), 0, VerseCount);
  old->size = VerseCount;
  old->offsets = entry.offsets;
  return NoteSaveResult::Saved;
}

// The bytes of note verse in the old file: from its offset to the next one's.
size_t OldEnd(const OldNotes& old, int verse) {
  return verse < LastVerse ? old.offsets[verse + 1] : old.size;
}

// One save's work: the files it writes, the notes they replace, the changes, the
// temporary files on their way, and where the new offsets and the new notes file's
// stamp go. The caller owns everything it points at.
struct SaveJob {
  const std::string& notesFile;
  const std::string& indexFile;
  const OldNotes& old;
  const NoteChange* changes;
  size_t count;
  std::vector<uint32_t>* offsets;
  plat::FileStamp* stamp;
  Replacement notes{};
  Replacement index{};
};

// The pieces of a new notes file gathered into few writes: an import of a note on
// every verse made two writes a note, 62,204 for a full set. One save at a time
// uses the buffer, which is static so that a save allocates nothing more.
constexpr size_t GatherBytes = size_t(256) << 10;
char gatherBuffer[GatherBytes];

struct GatheredWrites {
  plat::FileHandle file;
  size_t used = 0;

  // Writes what is gathered. False when a byte is not written.
  bool Flush() {
    bool written = used == 0 || plat::WriteExact(file, gatherBuffer, used);
    used = 0;
    return written;
  }
  // Gathers the bytes; a piece larger than the buffer goes out at once, after what
  // was gathered before it. False when a write fails.
  bool Put(const char* bytes, size_t size) {
    if (used + size > GatherBytes) {
      if (!Flush()) return false;
      if (size >= GatherBytes) return plat::WriteExact(file, bytes, size);
    }
    if (size > 0) std::memcpy(gatherBuffer + used, bytes, size);
    used += size;
    return true;
  }
};

// Writes the old notes with the changed ones replaced by their texts and NULs to
// the job's temporary notes file; every offset moves by the change in length of
// the notes before it.
bool WriteNewNotes(const SaveJob& job) {
  const OldNotes& old = job.old;
  const char nul = 0;
  size_t from = 0;
  GatheredWrites out{job.notes.file};
  for (size_t k = 0; k < job.count; ++k) {
    const NoteChange& c = job.changes[k];
    size_t start = old.offsets[c.verse];
    if (!out.Put(old.bytes.get() + from, start - from) || !out.Put(c.text, c.length) ||
        !out.Put(&nul, 1))
      return false;
    from = OldEnd(old, c.verse);
  }
  if (!out.Put(old.bytes.get() + from, old.size - from) || !out.Flush()) return false;
  std::vector<uint32_t>& offsets = *job.offsets;
  offsets.resize(VerseCount);
  int64_t shift = 0;
  for (int v = 0, k = 0; v < VerseCount; ++v) {
    offsets[v] = uint32_t(old.offsets[v] + shift);
    if (size_t(k) < job.count && job.changes[k].verse == v) {
      shift += int64_t(job.changes[k].length + 1) - int64_t(OldEnd(old, v) - old.offsets[v]);
      ++k;
    }
  }
  return true;
}

// The file that the last save could not make and the system's reason ("My
// Notes.nmd.temp: Permission denied"), told after "Failure saving note (file
// creation error)"; empty when the save did not fail so. Set only by the saves.
std::string createFailure;

// Keeps the file and the reason of the failed call that made the save fail.
NoteSaveResult CreateFailure(const std::string& file) {
  createFailure = FailureOf(file);
  return NoteSaveResult::CreateFailed;
}

// Writes the new notes and then the new index, each to its temporary file, and
// flushes both. The job's stamp receives the new notes file's stamp.
NoteSaveResult WriteTemporaries(SaveJob* job) {
  if (!BeginReplacement(job->notesFile, &job->notes)) return CreateFailure(job->notes.temp);
  if (!WriteNewNotes(*job)) return NoteSaveResult::WriteFailed;
  *job->stamp = plat::StampOf(job->notes.file);
  if (!FinishReplacement(&job->notes)) return NoteSaveResult::WriteFailed;
  if (!BeginReplacement(job->indexFile, &job->index)) return CreateFailure(job->index.temp);
  if (!plat::WriteExact(job->index.file, job->offsets->data(), size_t(IndexFileSize)) ||
      !FinishReplacement(&job->index))
    return NoteSaveResult::WriteFailed;
  return NoteSaveResult::Saved;
}

// Writes both temporary files and renames them into place, notes file first: a
// stop between the two renames leaves the new notes with the old index, which the
// next load rebuilds from the notes.
NoteSaveResult ReplacePair(SaveJob* job) {
  NoteSaveResult result = WriteTemporaries(job);
  if (result == NoteSaveResult::Saved && !PutReplacementInPlace(&job->notes))
    result = NoteSaveResult::ReplaceFailed;
  if (result != NoteSaveResult::Saved) {
    AbandonReplacement(&job->notes);
    AbandonReplacement(&job->index);
    return result;
  }
  // The notes are in place; a stale index is only slower to load, never wrong.
  if (!PutReplacementInPlace(&job->index)) AbandonReplacement(&job->index);
  plat::FlushFolder();
  return NoteSaveResult::Saved;
}

// Writes a new set's pair to temporary files and renames them into place, the notes
// file first and the index last, each only where no file of its name exists. The
// set exists from the moment its index does: a stop before that leaves a notes file
// without an index, which is no set, and a stop after it the whole set. When the
// index cannot be placed the notes file just placed, this call's own, goes again.
NoteSaveResult PlaceNewPair(SaveJob* job) {
  NoteSaveResult result = WriteTemporaries(job);
  bool notesPlaced = result == NoteSaveResult::Saved &&
                     plat::RenameFileNoReplace(job->notes.temp.c_str(), job->notesFile.c_str());
  bool placed =
      notesPlaced && plat::RenameFileNoReplace(job->index.temp.c_str(), job->indexFile.c_str());
  if (!placed) {
    if (result == NoteSaveResult::Saved)
      result = CreateFailure(notesPlaced ? job->indexFile : job->notesFile);
    if (notesPlaced) plat::DeleteFileNamed(job->notesFile.c_str());
    AbandonReplacement(&job->notes);
    AbandonReplacement(&job->index);
    return result;
  }
  plat::FlushFolder();
  return NoteSaveResult::Saved;
}

// True when the changes name verses in increasing order, each at most once.
bool InVerseOrder(const NoteChange* changes, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    int v = changes[k].verse;
    if (v < FirstVerse || v > LastVerse || (k > 0 && v <= changes[k - 1].verse)) return false;
  }
  return true;
}

// The buffers of a save, had before the folder is locked so that a failure has
// nothing to undo: the changes with each text cut to what a note keeps (65,533
// bytes, or up to a NUL), and room for the old notes' offsets and the new ones.
// False when the memory cannot be had.
bool PrepareSave(const NoteChange* changes, size_t count, std::vector<NoteChange>* cut,
                 std::vector<uint32_t>* oldOffsets, std::vector<uint32_t>* newOffsets) {
  if (!plat::Reserve(cut, count) || !plat::Reserve(oldOffsets, VerseCount) ||
      !plat::Reserve(newOffsets, VerseCount))
    return false;
  cut->assign(changes, changes + count);
  for (NoteChange& c : *cut) c.length = strnlen(c.text, std::min<size_t>(c.length, MaxNoteLength));
  return true;
}

}  // namespace

// The save, under the folder's lock: the notes file is opened exclusively, read
// whole and its offsets taken from its NULs, and the new pair replaces the old one.
// The set's offsets change only once the new notes file is in place; on any
// failure the old files, the offsets and the caller's texts stay. Under the lock
// only the old notes are allocated, as only the locked file tells their size.
NoteSaveResult SaveNotes(int set, const NoteChange* changes, size_t count) {
  createFailure.clear();
  if (set < 0 || set >= NoteSetTable.setCount || !InVerseOrder(changes, count))
    return NoteSaveResult::SetDamaged;
  std::vector<NoteChange> cut;
  std::vector<uint32_t> offsets;
  OldNotes old;
  if (!PrepareSave(changes, count, &cut, &old.offsets, &offsets))
    return NoteSaveResult::MemoryFailed;
  NoteSetEntry& entry = NoteSetTable.entries[set];
  plat::FileHandle lock = LockNoteFolder();
  if (lock == plat::NoFile) return NoteSaveResult::NotesBusy;
  plat::FileHandle notes =
      OpenNotesFile(entry.notesFile, plat::FileShare::None, plat::FileHint::Sequential);
  NoteSaveResult result = NoteSaveResult::NotesBusy;
  bool leftEmpty = notes != plat::NoFile && !entry.stamp.present && plat::FileSize(notes) == 0;
  if (notes != plat::NoFile && !leftEmpty)
    result = ReadOldNotes(notes, &old);
  else if (leftEmpty || !plat::FileExists(entry.notesFile.c_str()))
    result = ImplyEmptyNotes(entry, &old);
  plat::FileStamp stamp;
  if (result == NoteSaveResult::Saved) {
    // What the file held is now what memory says it holds, whatever the save does.
    entry.offsets = old.offsets;
    entry.stamp = old.stamp;
    std::string indexFile = SetFileName(set, IndexExtension);
    SaveJob job{entry.notesFile, indexFile, old, cut.data(), cut.size(), &offsets, &stamp};
    result = ReplacePair(&job);
  }
  plat::CloseFile(notes);
  UnlockNoteFolder(lock);
  if (result != NoteSaveResult::Saved) return result;
  entry.offsets = std::move(offsets);
  entry.stamp = stamp;
  return NoteSaveResult::Saved;
}

// The new set starts as an empty one that has no files yet, so that the save of its
// notes writes them over 31,102 empty notes; its files are put in place by
// PlaceNewPair, under the folder's lock. The table changes only once both are.
NoteSaveResult SaveNotesAsNewSet(const char* name, const NoteChange* changes, size_t count) {
  createFailure.clear();
  if (!IsSafeSetName(name) || NoteSetTable.setCount >= MaxNoteSets)
    return NoteSaveResult::CreateFailed;
  if (!InVerseOrder(changes, count)) return NoteSaveResult::SetDamaged;
  std::vector<NoteChange> cut;
  NoteSetEntry entry;
  OldNotes empty;
  if (!PrepareSave(changes, count, &cut, &empty.offsets, &entry.offsets))
    return NoteSaveResult::MemoryFailed;
  entry.notesFile = SetFileBase(name) + NotesExtension;
  FillEmptySetOffsets(&entry.offsets);
  std::string indexFile = SetFileBase(name) + IndexExtension;
  NoteSaveResult result = ImplyEmptyNotes(entry, &empty);
  if (result != NoteSaveResult::Saved) return result;
  plat::FileHandle lock = LockNoteFolder();
  if (lock == plat::NoFile) return NoteSaveResult::NotesBusy;
  std::string taken;
  for (const std::string& file : {entry.notesFile, indexFile})
    if (taken.empty() && plat::NameKindError(file.c_str()) != ENOENT) taken = file;
  if (!taken.empty()) createFailure = taken + ": File exists";
  SaveJob job{entry.notesFile, indexFile,      empty,       cut.data(),
              cut.size(),      &entry.offsets, &entry.stamp};
  result = !taken.empty() ? NoteSaveResult::CreateFailed : PlaceNewPair(&job);
  UnlockNoteFolder(lock);
  if (result != NoteSaveResult::Saved) return result;
  NoteSetTable.entries[NoteSetTable.setCount++] = std::move(entry);
  return NoteSaveResult::Saved;
}

// One note: text (length bytes, cut to 65,533 and at a NUL) on verse.
NoteSaveResult SaveNote(int set, int verse, const char* text, size_t length) {
  NoteChange change{verse, text, length};
  return SaveNotes(set, &change, 1);
}

std::string SaveCreateFailure() {
  return createFailure;
}

// The text the program shows for a failed save.
std::string NoteSaveMessage(NoteSaveResult result, int set) {
  return NoteSaveMessageFor(result, NoteSetTable.entries[set].notesFile);
}

std::string NoteSaveMessageFor(NoteSaveResult result, const std::string& file) {
  switch (result) {
    case NoteSaveResult::Saved:
      return "";
    case NoteSaveResult::NotesBusy: {
      std::vector<char> text(std::strlen(note_messages::NotesBusy) + file.size() + 1);
      std::snprintf(text.data(), text.size(), note_messages::NotesBusy, file.c_str());
      return text.data();
    }
    case NoteSaveResult::CreateFailed:
      return std::string(note_messages::SaveCreateFailed) +
             (createFailure.empty() ? "" : ": " + createFailure);
    case NoteSaveResult::MemoryFailed:
      return note_messages::SaveMemoryFailed;
    case NoteSaveResult::WriteFailed:
      return note_messages::SaveWriteFailed;
    case NoteSaveResult::ReplaceFailed:
      return note_messages::SaveReplaceFailed;
    case NoteSaveResult::SetDamaged:
      return note_messages::SaveSetDamaged;
  }
  return "";
}
