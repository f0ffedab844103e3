#pragma once
// The word list and word index built from the stored verse texts.
#include <vector>

#include "tools/build_data/data_images.h"

void BuildWordIndex(const std::vector<VerseEntry>& verses, DataImages* images);
