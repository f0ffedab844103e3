#pragma once
// Save Range and Save Verse List: text files in UTF-8, written under a temporary
// name and renamed over the chosen one only once every byte is on disk, so that a
// failure never leaves a half-written file in place of the user's old one.
// Failures are told to the user ("Save Error") before false is returned. A name
// that reaches a data file or a note set's file is refused as one that cannot be
// written.

// Writes first..last in the copy/save format, brackets always kept; with set not
// -1, each verse that has a note in that set is followed by "\r\n\r\n", the note
// and "\r\n\r\n". The file ends with one zero byte.
bool WriteRangeToFile(int first, int last, const char* name, int set);
// Writes the verse list's lines, brackets kept, and one zero byte.
bool SaveVerseList(const char* name);
