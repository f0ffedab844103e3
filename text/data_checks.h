#pragma once
// Checks LoadDataFiles makes of each data file before it trusts it, so that a
// damaged file is refused at start-up instead of leading a later read out of its
// buffer. Each returns null when the file passes, else what is wrong with it, as a
// phrase that follows the file's name in a message.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/verse_records.h"

const char* CheckRunStartCount(size_t entries, int wordCount);
const char* CheckIndexSize(size_t bytes, uint32_t endMark);
const char* CheckRecords(const VerseRecord* records);
const char* CheckTextEnd(const char* text, size_t size, uint32_t lastOffset);

// True when text is well-formed UTF-8 (each lead byte of two to four bytes
// followed by its continuation bytes, none cut off at the end); with noControls,
// also without the ASCII control characters (below 0x20, and 0x7F). For the data
// files written in UTF-8 beside the five.
bool IsUtf8(std::string_view text, bool noControls = false);
