// The verse list's display options and their defaults.
#include "views/verse_list_options.h"

#include "platform/dc.h"

ViewFont VerseListFont = {16, 400, "Times New Roman"};
plat::Colour KeyHighlightColor = 0;

void InitVerseListOptions() {
  KeyHighlightColor = plat::SystemColour(plat::SysColour::Highlight);
}
