#pragma once
// View > Strong's Numbers: the Strong's files loaded when the passage first shows
// the numbers, and the option turned off, with a box naming the file, when they
// cannot be used.
#include "views/passage_layout.h"

using VerseSpansFunction = SpanRun (*)(int verse);

// The spans a passage walk shows numbers for (VerseSpans), or null while the
// option is off. With it on, the first call loads the Strong's files; when they
// are missing or damaged, the option is turned off with its check mark, the box
// of StrongsNumbersCommand tells why once the message at hand is done, and the
// answer is null.
VerseSpansFunction ShownStrongsSpans();

// After a paint that showed numbers: damage in the Strong's files met while they
// were shown (by this paint, an earlier walk or another Strong's feature; turning
// them on refuses files already known damaged) turns the option off as above, and
// the passage is painted again without them.
void NoticeStrongsDamage();
