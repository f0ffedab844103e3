#pragma once
// The search by Strong's number: its results go where a word search's go.
#include <cstdint>

// Fills the results with every verse of the search range holding a span of code
// (strongs_data.h, loaded by the caller): VerseList in verse order, VerseListCount,
// the Reference List, and OccurrenceCount as the number of spans; PhraseMarking
// off. Returns false after clearing the results when no verse of the range has one.
bool RunStrongsSearchAndGather(uint16_t code);
