#pragma once
// Memory for the large buffers of the actions that copy and write: every block and
// every reserved container goes through one counted call, which a test can make
// fail as a machine out of memory would.
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>

namespace plat {

// A block of size bytes, untouched, so that only the pages the text reaches are
// ever used; null when the memory cannot be had.
char* AllocateBlock(size_t size);
// The same for a block that the caller fills whole at once (a file read into it):
// the 2 MB stretches inside a large one are asked to be backed by the kernel's 2 MB
// pages, so that filling 64 MB takes 32 page faults instead of 16,384.
char* AllocateBlockToFill(size_t size);
void FreeBlock(char* block);

struct BlockFree {
  void operator()(char* block) const { FreeBlock(block); }
};
using Block = std::unique_ptr<char[], BlockFree>;

// False when a test makes this allocation of size bytes fail.
bool MayAllocate(size_t size);

// Room for count elements in a standard container, had at once, so that the
// action fills it without allocating again. False, the container as it was, when
// the memory cannot be had. Room for nothing is no allocation.
template <typename Container>
bool Reserve(Container* container, size_t count) {
  if (count == 0) return true;
  if (!MayAllocate(count * sizeof(typename Container::value_type))) return false;
  try {
    container->reserve(count);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

namespace testing {
// Asked before every allocation above with its size; returns false to make it fail.
// Null (the default) lets every one through.
using AllocationFilter = bool (*)(size_t size);
void SetAllocationFilter(AllocationFilter filter);
}  // namespace testing

}  // namespace plat
