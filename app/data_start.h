#pragma once
// The folders of the program's run, chosen before the main window is made.
#include <string>

// Finds where the data and the note sets are (FindDataPlaces). When that is not
// the current folder, makes the user's data folder, prepares it on a first start
// (PrepareNoteFolder), makes it the current folder and reads the data files from
// where they were found. Returns false after saying why on standard error when the
// user's folder cannot be made or entered; when no folder holds the data nothing
// is written, and the start-up failure box names the folders looked in.
bool EnterDataPlaces();

// "Looked for the data files in:" and the folders, when no folder held the data;
// "" otherwise. Set by EnterDataPlaces.
extern std::string DataNotFoundText;
