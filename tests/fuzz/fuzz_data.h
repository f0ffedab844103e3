#pragma once
// The real data files of the build, loaded once by a fuzz target that searches them,
// and the working folder of a target that writes files.
#include <string>

// The folder named by QUILL_DATA (set by ctest and the run scripts), which holds the
// build's data files; ends the process with a message when it is not set.
const char* RealDataFolderOrDie();

// Changes into the folder named by QUILL_DATA (set by ctest and the run scripts) and
// loads the five data files; ends the process with a message when that fails.
void LoadRealDataOrDie();

// Makes a fresh folder under the system's temporary folder, named after the target,
// changes into it and removes it with everything in it when the process exits.
// Returns its path; ends the process when it cannot be made.
std::string EnterWorkFolder(const char* target);
