#pragma once
// Display options of the verse list that the settings file keeps: its font and the
// key-highlight colour. Defined in verse_list_options.cpp. Changed only by the reset
// (ResetVerseListOptions, through ResetViewState), the settings loader, the
// verse-list font chooser and the Key Highlight Color command; read by the verse list
// on every paint, measure and hit test.
#include "platform/types.h"
#include "views/view_options.h"

extern ViewFont VerseListFont;          // default DefaultViewFont
extern plat::Colour KeyHighlightColor;  // the colour of key words, 0x00BBGGRR, or:
// Key words in the system's selection colour, whatever it is at each paint, until
// the user picks a colour of their own.
inline constexpr plat::Colour KeyColourOfSystem = 0xFFFFFFFFu;

// The colour key words are drawn in now.
plat::Colour KeyHighlightInk();

// Sets the font and the key-highlight colour to their defaults, the colour following
// the system's selection-highlight colour.
void ResetVerseListOptions();
