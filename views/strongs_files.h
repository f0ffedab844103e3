#pragma once
// The one message every Strong's feature gives when the Strong's files cannot be
// used, and their loading with it.
#include <string>

// The Error box over the main window: "The Strong's numbers cannot be used:", the
// file and its problem ("NAME PROBLEM"), and that the text still works.
void TellStrongsFault(const std::string& problem);
// Maps the Strong's files on first use (LoadStrongsData). Returns true while they
// are usable; false after TellStrongsFault, the text still read and searched as
// before.
bool LoadStrongsOrTell();
