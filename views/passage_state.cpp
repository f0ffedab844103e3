#include "views/passage_window.h"

int CurrentVerse = 0;
int LastVisibleVerse = 1;
int PassageLineHeight = 16;
plat::Window PassageWindow = nullptr;
