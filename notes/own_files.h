#pragma once
// The files a write chosen by the user must never replace: the data files, the
// Strong's files, the topic file and the files of the note sets.

// True when name reaches (by any path, a hard link or a symbolic link) one of the
// loaded data files, one of the Strong's files or the topic file beside them
// (mapped or not),
// or a note set's notes file, index or devotional table in the working folder,
// whether or not the set is loaded.
bool IsOwnFile(const char* name);
