#pragma once
// Loads the build's data files once for a whole test program.
#include <string>

#include "search/search_state.h"

// Registers a GoogleTest environment that loads the data files of the build
// before the first test and releases them after the last.
void UseBuildDataFiles();

// The verse list of the last search as references ("Ge 1:1"), for messages.
std::string VerseListText(int limit = 8);
