// Definitions of the verse list window's state (see verse_list_window.h).
#include "views/verse_list_window.h"

int VerseListTop = 0;
int LastVisibleListItem = 0;
int VerseListLineHeight = 16;
plat::Window VerseListView = nullptr;
