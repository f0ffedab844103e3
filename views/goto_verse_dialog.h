#pragma once
// The Go To Verse dialog (template GotoVerse).
#include "platform/dialog.h"

extern const plat::DialogTemplate GotoVerseTemplate;

plat::Result GotoVerseProc(plat::Window dialog, plat::Message m, plat::Param first,
                           plat::Param second);
