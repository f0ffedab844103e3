// The verse list's display options and their defaults.
#include "views/verse_list_options.h"

#include "platform/dc.h"

ViewFont VerseListFont = DefaultViewFont;
plat::Colour KeyHighlightColor = 0;  // until start-up's reset asks the system

void ResetVerseListOptions() {
  VerseListFont = DefaultViewFont;
  KeyHighlightColor = plat::SystemColour(plat::SysColour::Highlight);
}
