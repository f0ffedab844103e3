#pragma once
// Where the save and print dialogs start: the folder a file was last chosen in,
// else the user's documents folder, never the program's data folder.
#include <string>

namespace plat {

// The folder the next save or print dialog starts in (UTF-8, absolute): the folder
// of the last file chosen in this run, else the documents folder of the user's
// XDG user dirs (what `xdg-user-dir DOCUMENTS` names) when it exists, else home.
std::string DialogStartFolder();
// Remembers the folder of a chosen file (an absolute or current-folder path).
void RememberChosenFile(const std::string& path);

}  // namespace plat
