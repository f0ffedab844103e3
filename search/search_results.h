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
void GatherResults();
bool IsSearchResult(int v);
void FormatSearchSummary(char* out, size_t size);
void FormatReferenceListEntry(int v, char* out);
