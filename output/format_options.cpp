// The copy/save format options with their defaults, and the reset to them.
#include "output/format_options.h"

uint8_t FirstVerseStyle = LabelFull;
uint8_t SubsequentVerseStyle = LabelPartial;
uint8_t Location = LabelBefore;
int32_t LineBreaks = 1;
int32_t ParagraphMarks = 1;
int32_t Brackets = 0;

// Puts every format option back to its default (the values of a first start).
void ResetFormatOptions() {
  FirstVerseStyle = LabelFull;
  SubsequentVerseStyle = LabelPartial;
  Location = LabelBefore;
  LineBreaks = 1;
  ParagraphMarks = 1;
  Brackets = 0;
}
