// The verse list's display options and their defaults.
#include "views/verse_list_options.h"

#include <cstring>

#include "platform/dc.h"

ViewFont VerseListFont = {16, 400, "Times New Roman"};
plat::Colour KeyHighlightColor = 0;

void InitVerseListOptions() {
  KeyHighlightColor = plat::SystemColour(plat::SysColour::Highlight);
}

// A height outside 4..200 pixels or a weight outside 1..1000 gets its default, and an
// empty or unterminated face name becomes the default face; the colour keeps only
// its three colour bytes.
void ClampVerseListOptions() {
  ViewFont& f = VerseListFont;
  if (f.height < 0) f.height = -f.height;
  if (f.height < 4 || f.height > 200) f.height = 16;
  if (f.weight < 1 || f.weight > 1000) f.weight = 400;
  f.name[FontNameSize - 1] = '\0';
  if (f.name[0] == '\0') std::strcpy(f.name, "Times New Roman");
  KeyHighlightColor &= 0x00FFFFFF;
}
