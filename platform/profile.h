#pragma once
// The private-profile service: single keys of an INI file (Quillmere.INI) kept in
// the user's configuration folder. Sections and keys match without regard to
// case; values are text; a missing file or key gives the default.
#include <string>

namespace plat {

int GetProfileString(const char* file, const char* section, const char* key, const char* def,
                     char* out, int size);
int GetProfileInt(const char* file, const char* section, const char* key, int def);
bool WriteProfileString(const char* file, const char* section, const char* key, const char* value);

// Holds one profile file in memory between the two calls: its reads and writes use
// the copy, and the end writes it back once, whole. Begin: false when the file is
// there but cannot be read; end: false when the write failed.
bool BeginProfileBatch(const char* file);
bool EndProfileBatch();

// $XDG_CONFIG_HOME/quillmere, else ~/.config/quillmere, unless a test set its own.
std::string ProfileFolder();
// Keeps profile files in folder until called again; null restores the default.
void SetProfileFolderForTest(const char* folder);

}  // namespace plat
