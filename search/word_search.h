/*
 * Counts word hits per verse in RunWordSearch, whose results the other functions then read.
 */
#pragma once
// The word search engine.
#include <cstdint>

// Case-insensitive recounts see only a verse's first 599 bytes.
constexpr int RecountCopySize = 600;

bool RunWordSearch();
bool WordModeMatches(int32_t count);
int NextModeMatch(int v, int last);
int NextModeBlock(int v, int last, uint32_t* bits);
int NextNonZeroBlock(int v, int last, uint32_t* bits);
int NextRunVerse(int v);
