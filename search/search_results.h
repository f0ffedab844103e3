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
