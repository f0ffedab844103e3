// The verse list's display options and their defaults.
#include "views/verse_list_options.h"

#include "platform/dc.h"

ViewFont VerseListFont = DefaultViewFont;
plat::Colour KeyHighlightColor = KeyColourOfSystem;

void ResetVerseListOptions() {
  VerseListFont = DefaultViewFont;
  KeyHighlightColor = KeyColourOfSystem;
}

// Asked at each paint, so that key words follow a change of the desktop's theme.
plat::Colour KeyHighlightInk() {
  return KeyHighlightColor == KeyColourOfSystem ? plat::SystemColour(plat::SysColour::Highlight)
                                                : KeyHighlightColor;
}
