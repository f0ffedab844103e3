#pragma once
// The key words of the current results marked in a verse's text, whichever search
// gathered them.
#include <cstddef>

// Marks the key words of the current results in text, the copy of verse v's stored
// text in a buffer of capacity bytes: nothing while ResultsWithoutKeyWords, else the spans of
// ResultsStrongsCode (of its rendering only, when one is kept) after a Strong's search, the verse
// copied anew with braces around each of their words (MarkStrongsWords), else the search words
// (MarkKeyWords). A text that would not fit is cut.
void MarkResultKeyWords(int v, char* text, size_t capacity);
