#pragma once
// The note-set table (every set's notes file name and offset index, the current
// set, the note verse, the devotional table and the note buffer), the has-note
// test and the reading of one note. The state is defined in note_sets.cpp and
// changed only by the note-set engine (discovery, create, rename, delete, save)
// and, for currentSet and noteVerse, by the notes window and the settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "text/verse_records.h"

constexpr int MaxNoteSets = 40;        // slots of the table
constexpr int MaxDiscoveredSets = 31;  // sets that start-up takes
constexpr int NoteBufferSize = 65536;
constexpr int MaxNoteLength = 65533;  // characters a saved note keeps
constexpr int MaxSetNameLength = 98;  // characters of a typed set name
constexpr int DevotionalEntries = 744;
constexpr int64_t IndexFileSize = int64_t(VerseCount) * 4;  // 124,408 bytes
constexpr int64_t DevotionalFileSize = int64_t(DevotionalEntries) * 4;

constexpr const char* NotesExtension = ".nmd";
constexpr const char* IndexExtension = ".nmi";
constexpr const char* DevotionalExtension = ".dti";
constexpr const char* DefaultSetName = "My Notes";

struct NoteSetEntry {
  std::string notesFile;          // "My Notes.nmd"; the set's name is this cut at its last "."
  std::vector<uint32_t> offsets;  // VerseCount entries: where each note begins
  // The notes file the offsets were read from or written as. Not present: the
  // offsets describe an empty set that has no files yet.
  plat::FileStamp stamp;
};

struct NoteSetTableState {
  NoteSetEntry entries[MaxNoteSets];  // in tab order
  int setCount = 0;
  int currentSet = 0;  // -1 while an output without notes runs
  int noteVerse = 0;
  int devotionalSet = -1;
  // Without initialisers: the one table is static, so they start as zeros, and the
  // constructor run at every start of every program leaves their 70 KB untouched.
  uint32_t devotionalTable[DevotionalEntries];
  char noteBuffer[NoteBufferSize];
};

extern NoteSetTableState NoteSetTable;

// File names of a set: its name (cp1252, as the program shows it), and the start of
// its files' names on disk followed by an extension.
std::string SetName(int set);
std::string SetFileName(int set, const char* extension);
// The start of the file names of a set called name (cp1252) on disk: its UTF-8, so
// that every other program shows it as it is.
std::string SetFileBase(std::string_view name);
// The name of a set whose files' names start with base: base read as UTF-8 when it
// is that (and cp1252 has every character of it), else base as it is, a name that
// an older version wrote in cp1252.
std::string SetNameOfFileBase(std::string_view base);

// True when the verse's note in the current set (or in set) is not empty.
bool HasNote(int verse);
bool SetHasNote(int set, int verse);

// Opens a set's notes file for reading with shared read access. When the file is
// no longer the one the offsets describe (another copy saved it), the offsets are
// first rebuilt from it. NoFile when it cannot be opened or no longer holds a set.
plat::FileHandle OpenSetNotes(int set, plat::FileHint hint);

// The length of the verse's stored note in entry, without its NUL, as its offsets
// (and for the last verse its notes file's size when they were taken) say.
size_t EntryNoteLength(const NoteSetEntry& entry, int verse);
// The length of the verse's stored note in set, without its NUL, as its offsets (and
// for the last verse its notes file's size when the offsets were taken) say.
size_t StoredNoteLength(int set, int verse);
// The first verse whose stored note in entry is longer than a note can be (65,533
// characters), or NoVerse. Such a note comes only from another program: the editor
// and the import never make one.
int OverLongNote(const NoteSetEntry& entry);

// True when the set's files were never made (the default set held in memory, or one
// a start could not make) and are still not there: every note of it is empty.
bool SetHasNoFiles(int set);

// Reads the note of verse into noteBuffer from the current set's open notes file.
// False on a read error (noteBuffer then holds an empty note).
bool ReadNote(int verse, plat::FileHandle notes);
// The same for any set and buffer; the note is cut to size - 1 bytes.
bool ReadSetNote(int set, int verse, plat::FileHandle notes, char* buffer, size_t size);
