#pragma once
// The dialog templates of copying, saving and printing: Copy/Save Format, Copy
// Verse, Copy Range, Save Range, Print Range and the abort box, with their
// control IDs. Constant tables; nothing changes them.
#include "platform/dialog.h"

// Copy/Save Format.
constexpr int FormatFirstFull = 10;  // 10, 11, 12: first verse Full, Partial, None
constexpr int FormatFirstPartial = 11;
constexpr int FormatFirstNone = 12;
constexpr int FormatNextFull = 13;  // 13, 14, 15: subsequent verses Full, Partial, None
constexpr int FormatNextPartial = 14;
constexpr int FormatNextNone = 15;
constexpr int FormatBefore = 16;
constexpr int FormatAfter = 17;
constexpr int FormatLineBreaks = 18;
constexpr int FormatParagraphMarks = 19;
constexpr int FormatBrackets = 101;
constexpr int FormatLabelsGroup = 102;

// Copy Verse, Copy Range, Save Range and Print Range.
constexpr int RangeField = 20;
constexpr int RangeFormatButton = 10;
constexpr int RangeIncludeNotes = 11;
constexpr int RangeNoteSets = 12;
constexpr int DialogOk = 1;
constexpr int DialogCancel = 2;
constexpr int DialogHelp = 9;

// The abort box's one button.
constexpr int AbortCancel = 110;

extern const plat::DialogTemplate FormatTemplate;
extern const plat::DialogTemplate CopyVerseTemplate;
extern const plat::DialogTemplate CopyRangeTemplate;
extern const plat::DialogTemplate SaveRangeTemplate;
extern const plat::DialogTemplate PrintRangeTemplate;
extern const plat::DialogTemplate AbortTemplate;
