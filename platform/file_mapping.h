#pragma once
// Read-only mapping of a whole file for the run.
#include <cstddef>

namespace plat {

struct MappedView {
  const char* data = nullptr;
  size_t size = 0;
};

bool MapWholeFile(const char* name, MappedView* view);
void UnmapView(MappedView* view);

}  // namespace plat
