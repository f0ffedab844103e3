#pragma once
// The notes text format: a note set as UTF-8 plain text that reads well in any
// editor and diffs well, and that gives back every note exactly.
//
//   Quillmere notes 1            the first line, always
//                                blank lines are ignored everywhere
//   ## Genesis 1:1               a note's heading: its verse, full or abbreviated
//   | In the beginning           a line of the note; one space follows the bar
//   |                            an empty line of the note
//   \ two\rparts                 a line with escapes: \\ \r \n (a lone CR or LF)
//
// A note's lines are joined with CR LF, as the note editor keeps them. Files may
// start with a byte-order mark and end their lines in CR LF.
#include <string>
#include <string_view>
#include <vector>

#include "notes/note_save.h"

constexpr const char* NotesTextHeader = "Quillmere notes 1";

struct TextNote {
  int verse;
  std::string text;  // cp1252, as stored
};

// Appends the heading and lines of one note (cp1252, not empty) to out, in UTF-8,
// followed by a blank line.
void AppendNoteText(int verse, std::string_view cp1252, std::string* out);

struct NotesTextError {
  int line = 0;  // 1-based line of the file
  std::string message;
};

// Reads a whole file of the format into notes, in increasing verse order. False
// with the first error's line and message when the file is not of the format: a
// wrong first line, bytes that are not UTF-8, characters that a note cannot hold,
// a heading that names no single verse or a verse already given, a heading
// without lines, a note longer than a note can be, an unknown escape, or a line
// that is none of the above.
bool ParseNotesText(std::string_view utf8, std::vector<TextNote>* notes, NotesTextError* error);

// The file of every non-empty note of set, in verse order, each note whole. The
// verses whose notes are longer than a note can be (another program wrote them) go
// into *overLong when given: the file holds them, and an import refuses them until
// they are shortened. False when the set's notes cannot be read.
bool ExportNotesText(int set, std::string* text, std::vector<int>* overLong = nullptr);
// Makes set hold exactly notes (every other verse's note becomes empty), in one
// save through the notes' temporary files and under their lock.
NoteSaveResult ReplaceNotes(int set, const std::vector<TextNote>& notes);
// Makes a new set called name holding exactly notes, as the last set; the folder
// then holds no new set or the whole of it, whenever the program stops
// (SaveNotesAsNewSet).
NoteSaveResult CreateSetWithNotes(const char* name, const std::vector<TextNote>& notes);
