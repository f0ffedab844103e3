#pragma once
// Checks LoadDataFiles makes before it trusts a data file, so that a damaged file
// is refused at start-up instead of leading a later lookup out of its buffer.
#include <cstddef>
#include <cstdint>

#include "text/verse_records.h"

bool RecordsAreCanonical(const VerseRecord* records);
bool TextOffsetsInside(const VerseRecord* records, size_t textSize);
bool RunStartsAreOrdered(const uint32_t* starts, int wordCount);
bool VersesAreInRange(const uint16_t* verses, size_t entries);
