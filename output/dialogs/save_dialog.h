#pragma once
// The Save Range dialog (template SaveRange) and the save-file dialog that Save
// Range and Save Verse List share.
#include <string>

#include "platform/dialog.h"

constexpr int SaveNameSize = 256;  // the file name buffer, the zero byte included

// The standard save-file dialog over owner, starting from name: text files first,
// then all files; asks before overwriting; adds no extension. True when the user
// chose a name, which name then holds.
bool AskSaveFileName(std::string* name, plat::Window owner);

plat::Result SaveRangeProc(plat::Window dialog, plat::Message m, plat::Param first,
                           plat::Param second);
