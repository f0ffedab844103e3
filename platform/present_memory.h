#pragma once
// Memory for buffers that are filled at once by a whole-file read.
#include <cstddef>

namespace plat {

void* AllocatePresent(size_t size);
void ReleasePresent(const void* at, size_t size);

}  // namespace plat
