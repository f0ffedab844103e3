#pragma once
// What the searches share around their engines: the text and history of a
// confirmed search, the result gathering and the summary.
#include <cstddef>

enum SearchEngine { WordSearchEngine, PhraseSearchEngine };

bool SetSearchRangeText(const char* text);
void FormatSearchRange(char* out, size_t size);
void SetSearchText(const char* text);
void PushSearchHistory();
bool RunSearchAndGather(SearchEngine engine);
bool RunSearchEngine(SearchEngine engine);
void SetPhraseMarking(SearchEngine engine);
void ClearResults();
void GatherResults();
bool RemoveResult(int position);
void FormatSearchSummary(char* out, size_t size);
void FormatReferenceListEntry(int v, char* out);
// Makes the given verses the results as they stand, a list with no key words
// (a topic's verses): VerseList in the order given, verses outside the verse
// indexes left out and at most VerseCount kept, the Reference List, no
// occurrences, no phrase marking and no Strong's number, ResultsWithoutKeyWords
// set so that nothing is marked. Returns false after clearing the results when
// no verse is left.
bool TakeGivenResults(const int* verses, int count);
// Writes the summary of results without key words: "%d verses", or "1 verse".
void FormatVerseCountSummary(char* out, size_t size);
