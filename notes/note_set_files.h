#pragma once
// Creating, renaming and deleting a note set's files and its table entry.
// Each returns what happened; the caller shows the message and redoes the tabs.
#include <string>

enum class NoteSetChange {
  Done,
  BadName,       // holds "/" or names no file of this folder: the operation's own message
  CreateFailed,  // "Error creating note files"
  TableFull,     // all 40 slots are taken
  RenameFailed,  // "Rename failed. Make sure the note set files are not in use by another program."
  DeleteFailed,  // "Delete failed. Make sure the note files are not in use by any other programs."
  LastSet,       // "You only have one note set remaining. ..."
  DeletedDevotional  // done, and the devotional set is gone: remove the Devotional menu
};

// True when name, followed by an extension, names a file of the working folder: it
// is not empty (which would make the hidden files ".nmd" and ".nmi"), holds no "/"
// and at most 98 characters.
bool IsSafeSetName(const char* name);
// What keeps name from being given to a set, beside the sets of the table other than
// set except and the files of the folder: "a note set called "X" exists already",
// or "the file X.nmd exists already"; empty when the name is free.
std::string SetNameTaken(const char* name, int except = -1);

// Creates the files of a new empty set and appends it as the last set; currentSet
// does not change. CreateFailed when either file exists or cannot be made; *failure
// (when given) then names the file and the system's reason ("X.nmd: File exists").
NoteSetChange CreateNoteSet(const char* name, std::string* failure = nullptr);
// Makes the files of an empty set on disk without touching the table, each only
// where no file of its name is. False when they could not be made.
bool MakeEmptyNoteSetFiles(const char* name);
// Makes the default set "My Notes" in slot 0. The set is in the table even when its
// files could not be made (CreateFailed, *failure as for CreateNoteSet).
NoteSetChange CreateDefaultNoteSet(std::string* failure = nullptr);
// Puts "My Notes" in slot 0 as the only set, without making its files: a save makes
// them.
void HoldDefaultNoteSet();
// Renames the current set's files (notes, index, devotional table). A failure
// after the notes file moved moves it back, so the pair stays together.
NoteSetChange RenameCurrentNoteSet(const char* newName);
// Deletes the current set's files and entry and makes set 0 current; the caller
// asked the user first.
NoteSetChange DeleteCurrentNoteSet();
