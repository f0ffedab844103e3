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

// Where later views go. Blocks: where the kernel likes; a file it caches in 2 MB
// blocks may then be mapped a block at a time, the fewest faults for a walk
// through a whole file. PagesOnly: a read maps only the pages around it, so that a
// program reading a few verses of the text is not charged 2 MB of memory for them.
enum class MapPlacement { Blocks, PagesOnly };
void SetMapPlacement(MapPlacement placement);

}  // namespace plat
