#pragma once
// The note sets a user's data folder starts with: the shipped devotional set and
// an empty "My Notes", put there on a first start only, never over a set.
#include <string>

// The name of the shipped devotional set.
constexpr const char* ShippedSetName = "Readings Through the Year";

// Prepares the current folder (the user's data folder) on a first start, that is
// while it holds no note set (no .nmi or .nmd file): makes the empty "My Notes",
// so the user's own notes never land in the readings, and copies the shipped
// set's three files from shippedFolder when it has them, each through a temporary
// file renamed into place only where no file of that name is. A folder that holds
// any set is left as it is. False when a file could not be made; what was made
// stays (a later start finds a set there and leaves it).
bool PrepareNoteFolder(const std::string& shippedFolder);

// Makes the folder and those above it that are missing (mode 0700 for new ones).
// False when it is still not a folder afterwards.
bool MakeFolderPath(const std::string& folder);
