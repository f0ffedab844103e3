#pragma once
// The real data files of the build, loaded once by a fuzz target that searches them.

// Changes into the folder named by QUILL_DATA (set by ctest and the run scripts) and
// loads the five data files; ends the process with a message when that fails.
void LoadRealDataOrDie();
