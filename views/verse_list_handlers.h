#pragma once
// The handlers of the verse list window's messages, one file each area, called only
// by VerseListWindowProc and by one another.
#include "platform/messages.h"

// verse_list_paint.cpp
void PaintVerseList(plat::Window w);
int VerseListPageUpTop();

// verse_list_scroll.cpp
void OnVerseListScroll(plat::ScrollRequest request, int thumb);
void OnVerseListKey(int key);

// verse_list_mouse.cpp
void OnVerseListSetFocus(plat::Window lost);
void OnVerseListKillFocus();
void OnVerseListLeftDown(plat::Window w, int flags, int x, int y);
void OnVerseListDoubleClick(plat::Window w, int flags, int x, int y);
void OnVerseListMouseMove(plat::Window w, int flags, int x, int y);
void OnVerseListLeftUp();

// verse_list_menu.cpp
void OnVerseListRightDown(plat::Window w, int x, int y);
void OnVerseListCommand(int id);
