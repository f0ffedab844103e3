#pragma once
// The Go To Verse dialog (template GotoVerse) and the ID of its reference field.
#include "platform/dialog.h"

constexpr int GotoVerseField = 10;

extern const plat::DialogTemplate GotoVerseTemplate;

plat::Result GotoVerseProc(plat::Window dialog, plat::Message m, plat::Param first,
                           plat::Param second);
