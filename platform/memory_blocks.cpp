// Memory blocks and reservations, with the filter that makes them fail.
#include "platform/memory_blocks.h"

#include <sys/mman.h>

#include <cstdint>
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

// Asks only where a whole 2 MB stretch lies inside the block, and only of a block
// of several of them; a refusal (no large pages on this system) changes nothing.
char* AllocateBlockToFill(size_t size) {
  constexpr uintptr_t LargePage = uintptr_t(2) << 20;
  char* block = AllocateBlock(size);
  if (!block || size < 4 * LargePage) return block;
  uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + LargePage - 1) & ~(LargePage - 1);
  uintptr_t end = (reinterpret_cast<uintptr_t>(block) + size) & ~(LargePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  return block;
}

// Frees a block from AllocateBlock or AllocateBlockToFill; null is ignored.
void FreeBlock(char* block) {
  std::free(block);
}

// Puts a filter before every allocation of this seam (null removes it).
void testing::SetAllocationFilter(AllocationFilter filter) {
  g_allocationFilter = filter;
}

}  // namespace plat
