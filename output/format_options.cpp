// The copy/save format options, first-start values, and the reset to them.
#include "output/format_options.h"

uint8_t FirstVerseStyle = DefaultFirstVerseStyle;
uint8_t SubsequentVerseStyle = DefaultSubsequentVerseStyle;
uint8_t Location = DefaultLocation;
int32_t LineBreaks = DefaultLineBreaks;
int32_t ParagraphMarks = DefaultParagraphMarks;
int32_t Brackets = DefaultBrackets;

// Puts every format option back to its default (the values of a first start).
void ResetFormatOptions() {
  FirstVerseStyle = DefaultFirstVerseStyle;
  SubsequentVerseStyle = DefaultSubsequentVerseStyle;
  Location = DefaultLocation;
  LineBreaks = DefaultLineBreaks;
  ParagraphMarks = DefaultParagraphMarks;
  Brackets = DefaultBrackets;
}
