#pragma once
// Where the data files and the note sets are found: the current folder when it
// holds data files, else the user's data folder for the note sets and
// the installed data folder for the data.
#include <string>
#include <vector>

// The folders one start uses. An empty folder name stands for the current folder.
struct DataPlaces {
  bool currentFolder = false;         // the current folder holds data files
  std::string data;                   // where the five data files and the help file are read
  std::string notes;                  // where the note sets live
  std::string shipped;                // the installed folder, for the shipped note sets ("" none)
  std::vector<std::string> lookedIn;  // every folder looked in, in order (none when
                                      // the current folder is used)
  bool found = false;                 // the current folder is used, or another holds the five files
};

// Where the program looks for what it ships, below a data folder of the system.
constexpr const char* DataSubfolder = "quillmere";

// The user's data folder: $XDG_DATA_HOME/quillmere, or ~/.local/share/quillmere
// when XDG_DATA_HOME is unset, empty or not absolute. Empty when neither it nor
// HOME gives an absolute folder.
std::string UserDataFolder();

// The installed data folders, in the order they are tried: share/quillmere beside
// the executable's bin/ (so an install under any prefix finds its own files), the
// data/ folder beside the executable (the build tree), then quillmere/ in each
// folder of $XDG_DATA_DIRS (by default /usr/local/share and /usr/share).
std::vector<std::string> InstalledDataFolders(const std::string& executable);

// Finds the folders of this start: the current folder when it holds any of the
// five data files (data and notes both there, as a program started in its data
// folder has always used it, and a folder missing one is reported as damaged
// rather than passed over); otherwise the notes in the user's data folder and the data in
// the first installed folder that holds the five files, or in the user's folder
// when it holds them itself. executable is the program's own path ("" when not
// known). found is false when no folder holds the data; the data folder is then
// the current one, so the load names the file that is missing. In a current
// folder with data files their load tells what is missing or damaged.
DataPlaces FindDataPlaces(const std::string& executable);

// The running program's own path, read from the system; "" when it cannot be.
std::string OwnExecutable();

// True when the folder holds all five data files, or any of them.
bool HoldsDataFiles(const std::string& folder);
bool HoldsAnyDataFile(const std::string& folder);

// The folder the data files are read from for the rest of the run ("" for the
// current folder); set by the entry points before the data is loaded.
void SetDataFolder(const std::string& folder);
// The path of a file of the data folder: the bare name in the current folder.
std::string DataFilePath(const char* name);
// The data folder as an absolute path, read from the current folder; "" when the
// system cannot say where the current folder is.
std::string AbsoluteDataFolder();

// "Looked for the data files in:" and the folders, one a line, each folder the
// current one marked as such; for the start-up failure box and the companion.
std::string LookedInText(const DataPlaces& places);
