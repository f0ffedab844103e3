#pragma once
// Helpers shared by the companion's search, phrase, refs and list commands.
#include <vector>

// Reads the search options that come before the text (--mode, --case, --substring,
// --range, --marked, as allowed) and joins the rest into SearchText.
bool ReadSearchArguments(int argc, char** argv, bool phrase, const char** range, bool* marked);
bool ApplySearchRange(const char* range);
int RunCliSearch(bool phrase, bool marked);
bool ReadVerseIndexes(int argc, char** argv, std::vector<int>* list);
