#pragma once
// Reading the raw verse entries of a module through libsword.
#include <string>
#include <vector>

#include "tools/build_data/data_images.h"

bool ReadModuleVerses(const char* libraryPath, const char* moduleName,
                      std::vector<VerseEntry>* verses, std::string* message);
