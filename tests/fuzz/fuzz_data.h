#pragma once
// The real data files of the build, loaded once by a fuzz target that searches them;
// the working folder of a target that writes files; reading, writing and damaging
// whole files for the targets that feed loaders damaged copies.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// The whole of the file at path; empty when it cannot be read.
std::vector<char> ReadWhole(const std::string& path);

// Writes bytes as the whole of the file name, replacing what it held; ends the
// process when the file cannot be opened.
void WriteWhole(const char* name, const std::vector<char>& bytes);

// A damaged copy of original, driven by a fuzz input: bytes 1-4 a signed change of
// its length (cut or padded with zero bytes), then any number of 5-byte patches (a
// 32-bit offset, taken modulo the size, and the byte to write there). Byte 0 is
// left to the caller, which picks the file with it; size is at least 5.
std::vector<char> DamagedCopy(const std::vector<char>& original, const uint8_t* data, size_t size);
