#pragma once
// The note folder as the writing-action tables see it: a folder of two sets laid
// out afresh, what a fresh start reads back from it, and the check that the program
// goes on after a fault.
#include <string>

// Two sets, "Alpha" and "Beta", the second the devotional set and current, as a
// fresh start loads them; everything else in the folder is removed.
void LayOutTwoSets();
// Loads the folder again as a fresh start of the program does.
void StartAgain();

// The sets a fresh start loads, each with its notes, and their devotional tables.
std::string LoadedSets();
// The file names of the folder and the sets loaded from it. Left out is what no
// start loads and the program leaves by its rules: the notes file, emptied, of a
// create that could not make its index, and the notes file and devotional table of
// deletedSet when they could not be removed once its index was gone.
std::string FolderState(const std::string& deletedSet);

// A note saved now into every set reads back; then memory names the sets the disk
// holds, with the same offsets.
void ExpectNotesGoOn(const std::string& when);

// A save's message when a failed call kept it from making file: the save's text,
// the file and the reason a failed call gives ("Input/output error").
std::string CreateFailedFor(const std::string& file);
