#pragma once
// Reference parsing and formatting.
#include <cstddef>

constexpr int MaxReferenceLength = 99;

// Parses a reference typed by the user; text is modified in place. With last
// null only the first part is read. Returns false when the text is not a reference.
bool ParseReference(char* text, int* first, int* last);

// "%s %d:%d" with the abbreviation, e.g. "Ge 1:1".
void FormatVerseReference(int v, char* out, size_t size);
// "%s %d:%d - " with the abbreviation, ready for the end of a range.
void FormatRangeStart(int v, char* out, size_t size);
// "%s %d:%d - %s %d:%d" with abbreviations.
void FormatRangeReference(int first, int last, char* out, size_t size);
// "%s %d:%d" with the full book name, e.g. "Genesis 1:1".
void FormatFullReference(int v, char* out, size_t size);
