// A row of format options made the current format.
#include "format_row.h"

#include <cstdint>

#include "output/format_options.h"

void Use(const Format& f) {
  FirstVerseStyle = static_cast<uint8_t>(f.first);
  SubsequentVerseStyle = static_cast<uint8_t>(f.subsequent);
  Location = static_cast<uint8_t>(f.location);
  LineBreaks = f.lineBreaks;
  ParagraphMarks = f.marks;
  Brackets = f.brackets;
}
