// The note-set table, the has-note test and the reading of one note.
#include "notes/note_sets.h"

#include <algorithm>

#include "notes/note_files.h"
#include "platform/encoding.h"

NoteSetTableState NoteSetTable;

namespace {

// The set's notes file name cut at the last ".".
std::string FileBaseOf(int set) {
  const std::string& file = NoteSetTable.entries[set].notesFile;
  size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

std::string SetName(int set) {
  return SetNameOfFileBase(FileBaseOf(set));
}

// The start of the set's file names on disk followed by an extension (".nmi", ...).
std::string SetFileName(int set, const char* extension) {
  return FileBaseOf(set) + extension;
}

std::string SetFileBase(std::string_view name) {
  return plat::Cp1252ToUtf8(name);
}

// A base that comes back whole from cp1252 is UTF-8 of cp1252 characters; any other
// is taken byte for byte.
std::string SetNameOfFileBase(std::string_view base) {
  std::string name = plat::Utf8ToCp1252(base);
  return plat::Cp1252ToUtf8(name) == base ? name : std::string(base);
}

// True when the note of verse in set is longer than its NUL. The last verse's note
// runs to the end of the notes file, so its size is taken; a notes file that cannot
// be opened holds no note there.
bool SetHasNote(int set, int verse) {
  if (set < 0 || set >= NoteSetTable.setCount || verse < FirstVerse || verse > LastVerse)
    return false;
  const std::vector<uint32_t>& offsets = NoteSetTable.entries[set].offsets;
  if (verse < LastVerse) return int64_t(offsets[verse + 1]) - int64_t(offsets[verse]) >= 2;
  plat::FileHandle notes = OpenSetNotes(set, plat::FileHint::Random);
  if (notes == plat::NoFile) return false;
  int64_t size = plat::FileSize(notes);
  plat::CloseFile(notes);
  return size - int64_t(offsets[LastVerse]) >= 2;
}

// True when the verse has a note in the current set; false while no set is current.
bool HasNote(int verse) {
  return SetHasNote(NoteSetTable.currentSet, verse);
}

// Opens the notes file; when it is not the file the offsets were taken from (its
// stamp differs: another running copy saved a note), takes them anew from it, so a
// note is never read at another note's offsets.
plat::FileHandle OpenSetNotes(int set, plat::FileHint hint) {
  if (set < 0 || set >= NoteSetTable.setCount) return plat::NoFile;
  NoteSetEntry& entry = NoteSetTable.entries[set];
  plat::FileHandle notes = OpenNotesFileToRead(entry.notesFile, hint);
  if (notes == plat::NoFile) return plat::NoFile;
  plat::FileStamp stamp = plat::StampOf(notes);
  if (stamp == entry.stamp) return notes;
  std::vector<uint32_t> offsets;
  if (!OffsetsFromNotes(notes, &offsets)) {
    plat::CloseFile(notes);
    return plat::NoFile;
  }
  entry.offsets = std::move(offsets);
  entry.stamp = stamp;
  return notes;
}

// The last note runs to the end of the file, whose size the stamp keeps.
size_t EntryNoteLength(const NoteSetEntry& entry, int verse) {
  int64_t end = verse < LastVerse ? int64_t(entry.offsets[verse + 1]) : entry.stamp.size;
  return size_t(std::max<int64_t>(1, end - int64_t(entry.offsets[verse])) - 1);
}

size_t StoredNoteLength(int set, int verse) {
  if (set < 0 || set >= NoteSetTable.setCount || verse < FirstVerse || verse > LastVerse) return 0;
  return EntryNoteLength(NoteSetTable.entries[set], verse);
}

int OverLongNote(const NoteSetEntry& entry) {
  if (entry.offsets.size() != size_t(VerseCount)) return NoVerse;
  for (int v = FirstVerse; v <= LastVerse; ++v)
    if (EntryNoteLength(entry, v) > size_t(MaxNoteLength)) return v;
  return NoVerse;
}

bool SetHasNoFiles(int set) {
  if (set < 0 || set >= NoteSetTable.setCount) return false;
  const NoteSetEntry& entry = NoteSetTable.entries[set];
  return !entry.stamp.present && !plat::FileExists(entry.notesFile.c_str());
}

// Reads the stored note of verse: from its offset up to the next note's offset, or
// to the end of the file for the last verse, at most size - 1 bytes, and ends it
// with a NUL. False when the file cannot be read there.
bool ReadSetNote(int set, int verse, plat::FileHandle notes, char* buffer, size_t size) {
  buffer[0] = 0;
  if (set < 0 || set >= NoteSetTable.setCount || verse < FirstVerse || verse > LastVerse)
    return false;
  const std::vector<uint32_t>& offsets = NoteSetTable.entries[set].offsets;
  size_t want = size - 1;
  if (verse < LastVerse) want = std::min<size_t>(want, offsets[verse + 1] - offsets[verse]);
  size_t got = 0;
  if (!plat::SeekFile(notes, offsets[verse]) || !plat::ReadSome(notes, buffer, want, &got)) {
    buffer[0] = 0;
    return false;
  }
  buffer[got] = 0;
  return true;
}

// Reads the note of verse in the current set into noteBuffer.
bool ReadNote(int verse, plat::FileHandle notes) {
  return ReadSetNote(NoteSetTable.currentSet, verse, notes, NoteSetTable.noteBuffer,
                     NoteBufferSize);
}
