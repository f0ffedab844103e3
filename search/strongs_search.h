#pragma once
// The search by Strong's number: its results go where a word search's go.
#include <cstdint>
#include <string_view>

// Fills the results with every verse of the search range holding a span of code
// (strongs_data.h, loaded by the caller), or, with a rendering, a span of code
// whose words (SpanWords) are that rendering: VerseList in verse order,
// VerseListCount, the Reference List, and OccurrenceCount as the number of those
// spans; PhraseMarking off; ResultsStrongsCode and ResultsStrongsRendering name
// the spans as the key words. Returns false after clearing the results when no
// verse of the range has one.
bool RunStrongsSearchAndGather(uint16_t code, std::string_view rendering = {});
