#pragma once
// Checks of the five data files against the rules every reader relies on.
#include <string>

#include "tools/build_data/data_images.h"

bool CheckDataImages(const DataImages& images, std::string* message);
