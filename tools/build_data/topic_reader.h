#pragma once
// Reading the topical module's entries through libsword.
#include <string>
#include <utility>
#include <vector>

// Reads every entry of the named dictionary module in its own order, as its key
// and raw markup. Returns false with a message when the module is missing.
bool ReadTopicEntries(const char* libraryPath, const char* moduleName,
                      std::vector<std::pair<std::string, std::string>>* entries,
                      std::string* message);
