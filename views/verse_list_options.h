#pragma once
// Display options of the verse list that the settings file keeps: its font and the
// key-highlight colour. Defined in verse_list_options.cpp. Changed only by the reset
// (ResetVerseListOptions, through ResetViewState), the settings loader, the
// verse-list font chooser and the Key Highlight Color command; read by the verse list
// on every paint, measure and hit test.
#include "platform/types.h"
#include "views/view_options.h"

extern ViewFont VerseListFont;          // default DefaultViewFont
extern plat::Colour KeyHighlightColor;  // the colour of key words, 0x00BBGGRR

// Sets the font and the key-highlight colour to their defaults, the colour being the
// system's selection-highlight colour.
void ResetVerseListOptions();
