#pragma once
// Helpers shared by the companion's search, phrase, refs and list commands.
#include <cstddef>
#include <functional>
#include <vector>

// Reads the search options that come before the text (--mode, --case, --substring,
// --range, --marked, as allowed) and joins the rest into SearchText.
bool ReadSearchArguments(int argc, char** argv, bool phrase, const char** range, bool* marked);
bool ApplySearchRange(const char* range);
int RunCliSearch(bool phrase, bool marked);
// Writes a marked copy of verse v's text into out (capacity bytes, zero-terminated).
using ResultMarker = std::function<void(int v, char* out, size_t capacity)>;
// Prints the gathered results as the search command does, one Reference List line
// each, with a tab and the verse text as mark marks it when mark is given, then the
// summary line (the search's, or summary when given).
void PrintGatheredResults(const ResultMarker* mark, const char* summary = nullptr);
bool ReadVerseIndexes(int argc, char** argv, std::vector<int>* list);
