#pragma once
// Loading and releasing the five data files of the data folder (SetDataFolder).
#include <string>

#include "platform/file_mapping.h"
#include "platform/files.h"

// Names of the five files, in loading order.
extern const char* const DataFileNames[5];

// Loads the five data files from the data folder (the current folder unless
// SetDataFolder named another). Returns false on the first
// file that is missing or damaged, with its name in *failedFile and what is wrong
// with it in *problem (a phrase that follows the name: "is missing", "has an odd
// size"), each when not null; whatever was loaded is released again.
bool LoadDataFiles(const char** failedFile, const char** problem = nullptr);
// Maps the file called name of the data folder read-only into *view. Returns null
// when mapped, else why not, as a phrase that follows the name: "is missing", "is
// empty", "is not a regular file" (a FIFO, which would keep the reader waiting, or
// a device) or "cannot be read".
const char* MapDataFolderFile(const char* name, plat::MappedView* view);
// Releases everything LoadDataFiles set up; safe to call when nothing is loaded.
void ReleaseDataFiles();
// True when stamp is that of one of the loaded data files, by whatever path it was
// reached; false while none is loaded.
bool IsLoadedDataFile(const plat::FileStamp& stamp);
// The absolute path of the file called name beside the loaded data files (in the
// folder they were loaded from, even when the current folder changed since); ""
// while none is loaded.
std::string BesideDataFiles(const char* name);

// Damage that only shows where a file is used, found when that part is read (a
// verse text without its zero byte, a word's run naming no verse): the first such
// file and its problem, null while none was found. Set by the checked reads of
// the loaded files, cleared by LoadDataFiles and ReleaseDataFiles.
extern const char* UseFaultFile;
extern const char* UseFaultProblem;
