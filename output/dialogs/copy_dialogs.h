#pragma once
// The Copy Verse and Copy Range dialogs (templates CopyVerse, CopyRange).
#include "platform/dialog.h"

plat::Result CopyVerseProc(plat::Window dialog, plat::Message m, plat::Param first,
                           plat::Param second);
plat::Result CopyRangeProc(plat::Window dialog, plat::Message m, plat::Param first,
                           plat::Param second);
