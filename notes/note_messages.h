/*
 * Holds fixed wordings as compile-time constants, so several source files can include them without
 * clashing definitions; NoteSaveMessageFor picks the save texts by NoteSaveResult.
 */
#pragma once
// The texts the note-set operations report, shared by the program and the tools.

namespace note_messages {
constexpr const char* CreateFailed = "Error creating note files";
constexpr const char* RenameFailed =
    "Rename failed. Make sure the note set files are not in use by another program.";
constexpr const char* DeleteFailed =
    "Delete failed. Make sure the note files are not in use by any other programs.";
constexpr const char* LastSet =
    "You only have one note set remaining. You must have at least one note set in Quillmere. "
    "Create a new note set before deleting this set.";
// The limit is spelled out in the text, so it does not follow a change to MaxNoteSets.
constexpr const char* TableFull = "Error creating note files: you already have 40 note sets.";
constexpr const char* ReadFailed = "Error reading note file";
// printf formats, filled with a notes file name.
constexpr const char* NotesBusy =
    "There was an error opening the file \"%s\". Please make sure this file is not being used "
    "by any other program.";
// Ends without a full stop because NoteSaveMessageFor may append a colon, the file and the
// system's reason.
constexpr const char* SaveCreateFailed = "Failure saving note (file creation error)";
constexpr const char* SaveMemoryFailed = "Failure saving note (memory alloc error)";
// Also covers a failed flush of either temporary file, hence "may".
constexpr const char* SaveWriteFailed = "Failure writing. Disk may be full!";
// Concerns the notes file's rename only: once that succeeds, a failed index rename still counts as
// saved.
constexpr const char* SaveReplaceFailed =
    "Failure saving note (rename error): the note set's files were left as they were.";
constexpr const char* SaveSetDamaged =
    "Failure saving note: the note set's files were changed or removed by another program "
    "and no longer hold a note set. Nothing was written.";
constexpr const char* DevotionalNoVerse = "The devotional table has no reading for this day.";
}  // namespace note_messages
