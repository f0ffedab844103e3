#pragma once
// The data files of the build, loaded for tests that need the real text.
#include <string>

namespace realdata {

// Loads the build's five data files afresh. False when they are not there (the
// caller then skips); fails the test when they are there but do not load.
bool Load();
// "Ge 1:1" for a verse index, "none" for -1, from the records themselves.
std::string Where(int v);

}  // namespace realdata
