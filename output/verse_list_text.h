#pragma once
// The texts of Copy Verse List, Save Verse List and Copy Verse References.
#include <cstddef>
#include <string>

constexpr int VerseListLineSize = 1000;

size_t FormatVerseListLine(int v, char* out, size_t size);
size_t VerseListTextEstimate(const int* list, int count);
size_t BuildVerseListText(const int* list, int count, char* block, size_t size, bool* incomplete);
size_t VerseReferencesEstimate(int count);
size_t BuildVerseReferences(const int* list, int count, char* block, size_t size);
// The Copy Verse References line of count verses (BuildVerseReferences), whole.
std::string VerseReferencesLine(const int* list, int count);
