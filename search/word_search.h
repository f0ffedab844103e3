#pragma once
// The word search engine.
#include <cstdint>

constexpr int RecountCopySize = 600;

bool RunWordSearch();
bool WordModeMatches(int32_t count);
int NextModeMatch(int v, int last);
uint32_t ModeMatchBlock(int v, int last);
uint32_t NonZeroBlock(int v, int last);
