// Memory blocks and reservations, with the filter that makes them fail.
#include "platform/memory_blocks.h"

#include <cstdlib>

namespace plat {
namespace {

// Set only by testing::SetAllocationFilter.
testing::AllocationFilter g_allocationFilter = nullptr;

}  // namespace

bool MayAllocate(size_t size) {
  return !g_allocationFilter || g_allocationFilter(size);
}

char* AllocateBlock(size_t size) {
  if (size == 0 || !MayAllocate(size)) return nullptr;
  return static_cast<char*>(std::malloc(size));
}

// Frees a block from AllocateBlock; null is ignored.
void FreeBlock(char* block) {
  std::free(block);
}

// Puts a filter before every allocation of this seam (null removes it).
void testing::SetAllocationFilter(AllocationFilter filter) {
  g_allocationFilter = filter;
}

}  // namespace plat
