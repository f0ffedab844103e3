#pragma once
// A working folder of a benchmark's own that holds the build's data files.

// Makes a temporary folder named for tag and this process, with a profile folder
// inside for the settings, links the five data files into it and makes it the current
// folder; it is removed at exit. False when it cannot be entered.
bool EnterBenchFolder(const char* tag);
