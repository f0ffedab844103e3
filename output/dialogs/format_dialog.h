#pragma once
// The Copy/Save Format dialog (template Format).
#include "platform/dialog.h"

plat::Result FormatProc(plat::Window dialog, plat::Message m, plat::Param first,
                        plat::Param second);
// Runs the dialog modally over owner.
void RunFormatDialog(plat::Window owner);
