#pragma once
// The handlers of the passage window's messages, one file each area, called only by
// PassageWindowProc and by one another.
#include "platform/messages.h"

// passage_paint.cpp
void PaintPassage(plat::Window w);
int PassagePageUpTop();

// passage_scroll.cpp
void OnPassageScroll(plat::ScrollRequest request, int thumb);
void OnPassageKey(int key);

// passage_mouse.cpp
void OnPassageSetFocus(plat::Window lost);
void OnPassageKillFocus();
void OnPassageLeftDown(plat::Window w, int flags, int x, int y);
void OnPassageMouseMove(plat::Window w, int flags, int x, int y);
void OnPassageLeftUp();

// passage_menu.cpp
void OnPassageRightDown(plat::Window w, int x, int y);
void OnPassageCommand(int id);

// passage_hover_tip.cpp: fills the tip of the tagged word whose letters lie under
// a client point (mapping the Strong's files on first use). False for a point off
// the letters of a word, a word without a number, and while the files cannot be used.
bool FillPassageHoverTip(int x, int y, plat::HoverTipRequest* tip);
