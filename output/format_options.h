#pragma once
// The copy/save format options. Changed only by the Copy/Save Format dialog, the
// settings loader and the command-line companion; read by the renderers.
#include <cstdint>

enum LabelStyle : uint8_t { LabelFull = 0, LabelPartial = 1, LabelNone = 2 };
enum LabelLocation : uint8_t { LabelBefore = 0, LabelAfter = 1 };

extern uint8_t FirstVerseStyle;       // default LabelFull
extern uint8_t SubsequentVerseStyle;  // default LabelPartial
extern uint8_t Location;              // default LabelBefore
extern int32_t LineBreaks;            // default 1
extern int32_t ParagraphMarks;        // default 1
extern int32_t Brackets;              // default 0

void ResetFormatOptions();
