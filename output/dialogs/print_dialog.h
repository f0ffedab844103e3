#pragma once
// The Print Range dialog (template PrintRange).
#include "platform/dialog.h"

plat::Result PrintRangeProc(plat::Window dialog, plat::Message m, plat::Param first,
                            plat::Param second);
