#pragma once
// Saving one note: the set's notes file and index are each written anew to a
// temporary file, flushed, and renamed over the old one, under the folder's lock,
// so a crash at any instant leaves the old or the new note, never anything else.
#include <cstddef>
#include <string>

enum class NoteSaveResult {
  Saved,
  NotesBusy,      // the notes file could not be opened (Retry or Cancel)
  CreateFailed,   // "Failure saving note (file creation error)"
  MemoryFailed,   // "Failure saving note (memory alloc error)"
  WriteFailed,    // "Failure writing. Disk may be full!"
  ReplaceFailed,  // the new files could not be put in place; the old ones stand
  SetDamaged,     // the files on disk no longer hold a note set; nothing written
};

// Stores text (length bytes, cut to 65,533, no NUL inside) as the note of verse in
// set and updates the set's offsets once the new files are in place. On any result
// but Saved the files and the offsets are as before, so the editor can stay open.
NoteSaveResult SaveNote(int set, int verse, const char* text, size_t length);

// Several notes in one save, as an import makes them: changes name verses in
// increasing order, each once. SetDamaged also for changes out of that order.
struct NoteChange {
  int verse;
  const char* text;
  size_t length;
};
NoteSaveResult SaveNotes(int set, const NoteChange* changes, size_t count);

// Makes a new set called name, appended as the last set, holding the changes (in
// the order SaveNotes asks for). Its files are written whole under temporary names
// and put in place, never over a file that exists, the index last: a stop at any
// instant leaves no set or the whole new one. CreateFailed when name is not a safe
// set name, all slots are taken, or a file of the set exists; the table then is as
// before.
NoteSaveResult SaveNotesAsNewSet(const char* name, const NoteChange* changes, size_t count);

// After a save that failed with CreateFailed: the file it could not make and the
// system's reason ("My Notes.nmd.temp: Permission denied"), or empty when the
// failure was not a file's (a name that is no set's, a full table).
std::string SaveCreateFailure();

// The message for a failed save, in the program's words (NotesBusy names set's
// notes file, or the given one); empty for Saved.
std::string NoteSaveMessage(NoteSaveResult result, int set);
std::string NoteSaveMessageFor(NoteSaveResult result, const std::string& notesFile);
