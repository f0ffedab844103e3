#pragma once
// The file work shared by the note-set operations: loading a set's pair and
// checking it, writing a file under a temporary name and putting it in place, and
// the working folder's lock that keeps two running copies from writing at once.
#include <string>
#include <vector>

#include "notes/note_sets.h"

// The most a notes file can hold: 31,102 notes of the longest a note can be, each
// with its NUL (2,038,238,468 bytes). A larger file is refused by its size, unread.
constexpr int64_t MaxNotesFileSize = int64_t(VerseCount) * (MaxNoteLength + 1);

// The offsets of the 31,102 notes that the bytes of a notes file hold. False
// unless they are exactly 31,102 NUL-ended notes; *offsets then means nothing.
bool OffsetsFromBytes(const char* bytes, size_t size, std::vector<uint32_t>* offsets);
// What a walk through a notes file reads at once: small enough to stay in the
// processor's cache while its NULs are found, large enough to cost few reads.
constexpr size_t NotesStretchBytes = size_t(128) << 10;
// The same for an open notes file, read from its start a stretch at a time, so
// that memory never holds the whole file; false also when it cannot be read.
bool OffsetsFromNotes(plat::FileHandle notes, std::vector<uint32_t>* offsets);

// Opens a set's notes file for reading. Another running copy's save holds it
// exclusively while it writes, and its readers hold it shared, each for a moment,
// so an open refused by a lock is tried again for up to a second. NoFile when the
// file is missing, cannot be opened (plat::LastFileError says why) or stays in use.
plat::FileHandle OpenNotesFile(const std::string& file, plat::FileShare share, plat::FileHint hint);
// Opens a set's notes file to read it, for a caller that does not hold the folder
// lock: when OpenNotesFile's tries fail because another copy keeps saving, waits for
// the folder lock, which every save holds, and opens the file between two saves
// (without that, a start took the set for damaged and a read failed). NoFile when
// the file is missing or stays in use.
plat::FileHandle OpenNotesFileToRead(const std::string& file, plat::FileHint hint);

enum class SetLoad { Loaded, IndexRebuilt, NoIndex, Damaged };
// Why a set was not loaded: the file that was refused and the reason in words, the
// system's ("Permission denied", "not a regular file") or what its bytes lack.
struct SetRefusal {
  std::string file;
  std::string reason;
};
// Loads the set called name into entry: its index, checked against its notes file.
// IndexRebuilt: the index disagreed and entry holds the notes file's own offsets.
// NoIndex: the index file is no regular file or cannot be opened. Damaged: the notes
// file is missing, no regular file, cannot be read or holds no set. On those two
// *refusal (when given) says which file and why. entry is changed only on Loaded and
// IndexRebuilt.
SetLoad LoadNoteSet(const std::string& name, NoteSetEntry* entry, SetRefusal* refusal = nullptr);

// "31102" as "31,102", for the messages.
std::string WithCommas(uint64_t n);
// "file: reason" for the file call that just failed, with the system's reason.
std::string FailureOf(const std::string& file);

// Writes a set's offsets as its index file, through a temporary file.
bool WriteIndexFile(const std::string& indexFile, const std::vector<uint32_t>& offsets);

// A file written under its name followed by ".temp" and then renamed over it.
struct Replacement {
  std::string target;
  std::string temp;
  plat::FileHandle file = plat::NoFile;
};
// Creates the temporary file (replacing a leftover one). False when it cannot.
bool BeginReplacement(const std::string& target, Replacement* r);
// The same for a file the user named, which a symbolic link may stand for: the file
// the link leads to is replaced, in its own folder, and the link stays. False, with
// plat::LastFileError set, when name is not a regular file (a FIFO, a device, a
// folder) or the temporary file cannot be made.
bool BeginOutputReplacement(const std::string& name, Replacement* r);
// Flushes and closes the temporary file. False when the bytes may not be on disk.
bool FinishReplacement(Replacement* r);
// Renames the temporary file over the target. False when it could not.
bool PutReplacementInPlace(Replacement* r);
// Closes and deletes the temporary file of a replacement given up.
void AbandonReplacement(Replacement* r);

// Takes the working folder's exclusive lock, waiting a short while for another
// copy to release it. NoFile when it could not be had.
plat::FileHandle LockNoteFolder();
// Takes it only when it is free now; NoFile when another copy holds it.
plat::FileHandle TryLockNoteFolder();
void UnlockNoteFolder(plat::FileHandle lock);

// The offsets of a set without notes: 0, 1, ..., 31101.
std::vector<uint32_t> EmptySetOffsets();
void FillEmptySetOffsets(std::vector<uint32_t>* offsets);
bool AreEmptySetOffsets(const std::vector<uint32_t>& offsets);
