// Loading and checking a set's pair, replacing a file through a temporary one, and
// the working folder's lock.
#include "notes/note_files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Reads an index file whole; false unless it holds exactly 31,102 entries.
bool ReadIndex(plat::FileHandle file, std::vector<uint32_t>* offsets) {
  if (plat::FileSize(file) != IndexFileSize) return false;
  offsets->resize(VerseCount);
  return plat::ReadExact(file, offsets->data(), size_t(IndexFileSize));
}

}  // namespace

// Walks the NULs: note v begins just after the v-th NUL. The bytes must end with
// the NUL of note 31101, with nothing after it. The offsets are filled in place,
// so that room reserved for them beforehand is used.
bool OffsetsFromBytes(const char* bytes, size_t size, std::vector<uint32_t>* offsets) {
  offsets->clear();
  if (size == 0 || size > UINT32_MAX || bytes[size - 1] != 0) return false;
  offsets->reserve(VerseCount);
  const char* end = bytes + size;
  for (const char* at = bytes; at < end;) {
    if (offsets->size() == size_t(VerseCount)) return false;
    offsets->push_back(uint32_t(at - bytes));
    at = static_cast<const char*>(std::memchr(at, 0, size_t(end - at))) + 1;
  }
  return offsets->size() == size_t(VerseCount);
}

// Reads the file's size in bytes from its start, a stretch at a time, and walks the
// NULs of each as OffsetsFromBytes walks the whole: a NUL that is not the file's
// last byte starts the next note. Holding only a stretch, a set of 64 MB is walked
// in a few milliseconds, where reading it whole into memory first took a hundred.
// A file larger than a set can be is refused by its size, unread: a sparse one of
// gigabytes would otherwise be walked to its end first.
bool OffsetsFromNotes(plat::FileHandle notes, std::vector<uint32_t>* offsets) {
  offsets->clear();
  int64_t size = plat::FileSize(notes);
  if (size <= 0 || size > MaxNotesFileSize || !plat::SeekFile(notes, 0)) return false;
  offsets->reserve(VerseCount);
  offsets->push_back(0);
  std::vector<char> stretch(NotesStretchBytes);
  char last = 1;
  for (int64_t from = 0; from < size;) {
    size_t want = size_t(std::min<int64_t>(int64_t(stretch.size()), size - from));
    if (!plat::ReadExact(notes, stretch.data(), want)) return false;
    const char* begin = stretch.data();
    const char* end = begin + want;
    for (const char* at = begin;
         (at = static_cast<const char*>(std::memchr(at, 0, size_t(end - at)))); ++at) {
      int64_t next = from + (at - begin) + 1;
      if (next == size) break;
      if (offsets->size() == size_t(VerseCount)) return false;
      offsets->push_back(uint32_t(next));
    }
    last = end[-1];
    from += int64_t(want);
  }
  return last == 0 && offsets->size() == size_t(VerseCount);
}

plat::FileHandle OpenNotesFile(const std::string& file, plat::FileShare share,
                               plat::FileHint hint) {
  for (int attempt = 0;; ++attempt) {
    plat::FileHandle notes = plat::OpenFile(file.c_str(), plat::FileAccess::Read, share,
                                            plat::FileCreate::OpenExisting, hint);
    if (notes != plat::NoFile || attempt == 50 || plat::LastFileError() != EWOULDBLOCK)
      return notes;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Tries as OpenNotesFile does, then, since every save holds the folder lock, takes
// that lock and opens the file between two saves: a copy that saves note after note
// holds its notes file nearly all the time and can outlast the tries.
plat::FileHandle OpenNotesFileToRead(const std::string& file, plat::FileHint hint) {
  plat::FileHandle notes = OpenNotesFile(file, plat::FileShare::Read, hint);
  if (notes != plat::NoFile || plat::LastFileError() != EWOULDBLOCK) return notes;
  plat::FileHandle lock = LockNoteFolder();
  if (lock == plat::NoFile) return plat::NoFile;
  notes = plat::OpenFile(file.c_str(), plat::FileAccess::Read, plat::FileShare::Read,
                         plat::FileCreate::OpenExisting, hint);
  UnlockNoteFolder(lock);
  return notes;
}

namespace {

// What keeps an open notes file from holding a set, in words, found by walking it
// again a stretch at a time (only when a load has failed): the system's reason when
// it cannot be read, or what its bytes lack. A walk that finds them whole means the
// failed load met a read error, readError.
std::string ShapeProblem(plat::FileHandle notes, int readError) {
  int64_t size = plat::FileSize(notes);
  if (size == 0) return "it is empty";
  if (size > MaxNotesFileSize)
    return "it is larger than a notes file can be (" + WithCommas(uint64_t(MaxNotesFileSize)) +
           " bytes)";
  std::vector<char> stretch(NotesStretchBytes);
  uint64_t nuls = 0;
  char last = 0;
  if (!plat::SeekFile(notes, 0)) return plat::FileErrorText(plat::LastFileError());
  for (int64_t from = 0; from < size;) {
    size_t want = size_t(std::min<int64_t>(int64_t(stretch.size()), size - from));
    if (!plat::ReadExact(notes, stretch.data(), want))
      return plat::FileErrorText(plat::LastFileError());
    nuls += uint64_t(std::count(stretch.begin(), stretch.begin() + ptrdiff_t(want), '\0'));
    last = stretch[want - 1];
    from += int64_t(want);
  }
  if (last != 0) return "its last note does not end with a zero byte";
  if (nuls == uint64_t(VerseCount)) return plat::FileErrorText(readError);
  return "it holds " + WithCommas(nuls) + " notes, not one for each of the " +
         WithCommas(VerseCount) + " verses";
}

SetLoad Refuse(SetLoad load, SetRefusal* refusal, const std::string& file, std::string reason) {
  if (refusal) *refusal = {file, std::move(reason)};
  return load;
}

// Opens a file of a set to read it, after looking at its kind by name, so that a
// FIFO is never opened and a folder is told as one. NoFile with *reason set when it
// is no regular file or cannot be opened.
plat::FileHandle OpenSetFile(const std::string& file, bool notes, std::string* reason) {
  if (int kind = plat::NameKindError(file.c_str())) {
    *reason = plat::FileErrorText(kind);
    return plat::NoFile;
  }
  plat::FileHandle handle =
      notes ? OpenNotesFileToRead(file, plat::FileHint::Sequential)
            : plat::OpenFile(file.c_str(), plat::FileAccess::Read, plat::FileShare::Read,
                             plat::FileCreate::OpenExisting, plat::FileHint::Sequential);
  if (handle == plat::NoFile) *reason = plat::FileErrorText(plat::LastFileError());
  return handle;
}

}  // namespace

// Opens the index (its failure is NoIndex), then the notes file, whose NULs decide
// the offsets; an index that says otherwise is replaced in memory by what the notes
// file holds.
SetLoad LoadNoteSet(const std::string& name, NoteSetEntry* entry, SetRefusal* refusal) {
  std::string indexFile = name + IndexExtension;
  std::string reason;
  plat::FileHandle index = OpenSetFile(indexFile, false, &reason);
  if (index == plat::NoFile) return Refuse(SetLoad::NoIndex, refusal, indexFile, reason);
  std::vector<uint32_t> stored;
  bool indexRead = ReadIndex(index, &stored);
  plat::CloseFile(index);

  std::string notesFile = name + NotesExtension;
  plat::FileHandle notes = OpenSetFile(notesFile, true, &reason);
  if (notes == plat::NoFile) return Refuse(SetLoad::Damaged, refusal, notesFile, reason);
  std::vector<uint32_t> offsets;
  bool held = OffsetsFromNotes(notes, &offsets);
  if (!held) reason = ShapeProblem(notes, plat::LastFileError());
  plat::FileStamp stamp = plat::StampOf(notes);
  plat::CloseFile(notes);
  if (!held) return Refuse(SetLoad::Damaged, refusal, notesFile, reason);

  entry->notesFile = notesFile;
  entry->offsets = std::move(offsets);
  entry->stamp = stamp;
  return indexRead && stored == entry->offsets ? SetLoad::Loaded : SetLoad::IndexRebuilt;
}

// Groups the digits by threes.
std::string WithCommas(uint64_t n) {
  std::string digits = std::to_string(n), grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string FailureOf(const std::string& file) {
  return file + ": " + plat::FileErrorText(plat::LastFileError());
}

// Writes the 124,408 bytes of the offsets under a temporary name, then renames it
// over the index file.
bool WriteIndexFile(const std::string& indexFile, const std::vector<uint32_t>& offsets) {
  Replacement r;
  if (!BeginReplacement(indexFile, &r)) return false;
  if (!plat::WriteExact(r.file, offsets.data(), size_t(IndexFileSize)) || !FinishReplacement(&r) ||
      !PutReplacementInPlace(&r)) {
    AbandonReplacement(&r);
    return false;
  }
  return true;
}

// The temporary file is "name.temp", opened exclusively and emptied; a leftover of
// an interrupted save is simply replaced.
bool BeginReplacement(const std::string& target, Replacement* r) {
  r->target = target;
  r->temp = target + ".temp";
  r->file = plat::OpenFile(r->temp.c_str(), plat::FileAccess::Write, plat::FileShare::None,
                           plat::FileCreate::CreateAlways, plat::FileHint::Sequential);
  return r->file != plat::NoFile;
}

// A FIFO or a device is refused, not replaced by a plain file: a reader of the pipe
// would wait on, and whatever the name stood for would be gone.
bool BeginOutputReplacement(const std::string& name, Replacement* r) {
  std::string target;
  return plat::PlaceForReplacement(name.c_str(), &target) && BeginReplacement(target, r);
}

// Flushes before closing, so the rename that follows never puts in place a file
// whose bytes a power cut could still lose.
bool FinishReplacement(Replacement* r) {
  bool flushed = plat::FlushFile(r->file);
  plat::CloseFile(r->file);
  r->file = plat::NoFile;
  return flushed;
}

bool PutReplacementInPlace(Replacement* r) {
  return plat::RenameFile(r->temp.c_str(), r->target.c_str());
}

void AbandonReplacement(Replacement* r) {
  plat::CloseFile(r->file);
  r->file = plat::NoFile;
  plat::DeleteFileNamed(r->temp.c_str());
}

// The lock is an exclusive advisory lock on the folder itself: the note files are
// replaced by renames, so a lock on one of them would not outlive the save. It is
// tried every millisecond, for five seconds in all: a copy that saves note after
// note frees the lock only for a moment between its saves.
plat::FileHandle LockNoteFolder() {
  for (int attempt = 0; attempt < 5000; ++attempt) {
    plat::FileHandle lock = plat::OpenFile(".", plat::FileAccess::Read, plat::FileShare::None,
                                           plat::FileCreate::OpenExisting, plat::FileHint::None);
    if (lock != plat::NoFile) return lock;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return plat::NoFile;
}

plat::FileHandle TryLockNoteFolder() {
  return plat::OpenFile(".", plat::FileAccess::Read, plat::FileShare::None,
                        plat::FileCreate::OpenExisting, plat::FileHint::None);
}

void UnlockNoteFolder(plat::FileHandle lock) {
  plat::CloseFile(lock);
}

std::vector<uint32_t> EmptySetOffsets() {
  std::vector<uint32_t> offsets(VerseCount);
  for (int v = 0; v < VerseCount; ++v) offsets[v] = uint32_t(v);
  return offsets;
}

// Fills in place, so that room reserved for them is used.
void FillEmptySetOffsets(std::vector<uint32_t>* offsets) {
  offsets->clear();
  for (int v = 0; v < VerseCount; ++v) offsets->push_back(uint32_t(v));
}

// Compares in place, so that a save's check of an unmade set allocates nothing.
bool AreEmptySetOffsets(const std::vector<uint32_t>& offsets) {
  if (offsets.size() != size_t(VerseCount)) return false;
  for (int v = 0; v < VerseCount; ++v)
    if (offsets[v] != uint32_t(v)) return false;
  return true;
}
