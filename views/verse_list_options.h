#pragma once
// Display options of the verse list that the settings file keeps: its font and the
// key-highlight colour. Defined in verse_list_options.cpp. Changed only by start-up
// (InitVerseListOptions), the settings loader, the verse-list font chooser and the
// Key Highlight Color command; read by the verse list on every paint, measure and
// hit test.
#include "platform/types.h"
#include "views/view_options.h"

extern ViewFont VerseListFont;          // default 16 pixels, weight 400, "Times New Roman"
extern plat::Colour KeyHighlightColor;  // the colour of key words, 0x00BBGGRR

// Sets the key-highlight colour to its default, the system's selection-highlight
// colour; start-up calls it before the settings are read.
void InitVerseListOptions();
