#pragma once
// Read-only mapping of a whole file for the run.
#include <cstddef>

namespace plat {

struct MappedView {
  const char* data = nullptr;
  size_t size = 0;
};

enum class MapHint { Sequential, Random };

bool MapWholeFile(const char* name, MapHint hint, MappedView* view);
void UnmapView(MappedView* view);

}  // namespace plat
