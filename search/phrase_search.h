#pragma once
// The phrase search engine and the normalised verse text it searches.
#include <cstddef>

constexpr int NormalisedCopySize = 1000;

bool RunPhraseSearch();
int NormaliseVerseText(const char* text, bool lower, char* out, int size);
