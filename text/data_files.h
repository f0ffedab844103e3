#pragma once
// Loading and releasing the five data files of the current folder.

// Names of the five files, in loading order.
extern const char* const DataFileNames[5];

// Loads the five data files from the current folder. Returns false on the first
// file that is missing, empty, truncated, odd-sized or unreadable, with its name in
// *failedFile (when failedFile is not null); whatever was loaded is released again.
bool LoadDataFiles(const char** failedFile);
// Releases everything LoadDataFiles set up; safe to call when nothing is loaded.
void ReleaseDataFiles();
