#pragma once
// The copy/save format options. Changed only by the Copy/Save Format dialog, the
// settings loader and the command-line companion; read by the renderers.
#include <cstdint>

enum LabelStyle : uint8_t { LabelFull = 0, LabelPartial = 1, LabelNone = 2 };
enum LabelLocation : uint8_t { LabelBefore = 0, LabelAfter = 1 };

// The values of a first start, named once: the settings file's defaults and what
// ResetFormatOptions restores.
constexpr uint8_t DefaultFirstVerseStyle = LabelFull;
constexpr uint8_t DefaultSubsequentVerseStyle = LabelPartial;
constexpr uint8_t DefaultLocation = LabelBefore;
constexpr int32_t DefaultLineBreaks = 1;
constexpr int32_t DefaultParagraphMarks = 1;
constexpr int32_t DefaultBrackets = 0;

extern uint8_t FirstVerseStyle;
extern uint8_t SubsequentVerseStyle;
extern uint8_t Location;
extern int32_t LineBreaks;
extern int32_t ParagraphMarks;
extern int32_t Brackets;

void ResetFormatOptions();
