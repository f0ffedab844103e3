#pragma once
// Key-word marking: braces around the searched words in a copy of a verse text.
#include <cstddef>

constexpr int MarkBufferSize = 4000;   // the callers' copy of a verse text
constexpr int LowerCopySize = 3000;    // case-insensitive word marking
constexpr int PhraseMarkSlots = 1000;  // positions of the normalised copy

void MarkKeyWords(char* text, size_t capacity);
void CountKeyWords(const char* text);
