#pragma once
// The text that Copy Verse and Copy Range put on the clipboard, built into a block
// that the caller allocated from the estimate.
#include <cstddef>

constexpr size_t RangeBytesPerVerse = 900;

size_t RangeTextEstimate(int first, int last);
size_t BuildRangeText(int first, int last, char* block, size_t size, bool* incomplete);
size_t DeleteBrackets(char* text);
