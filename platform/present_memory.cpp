// Zeroed memory with its pages present before it is filled, so that reading a
// large file into it costs no fault per page.
#include "platform/present_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace plat {

namespace {

constexpr size_t HugePageSize = size_t(2) << 20;

// Size of the memory AllocatePresent gives for size bytes: whole huge pages for
// buffers of a megabyte and more, else whole small pages.
size_t PresentSize(size_t size) {
  size_t unit = size >= (size_t(1) << 20) ? HugePageSize : 4096;
  return (size + unit - 1) / unit * unit;
}

}  // namespace

// Returns size bytes of zeroed memory whose pages are all present, or null. The
// pages come in one call instead of one fault each while a read fills them, and a
// buffer of a megabyte or more lies on huge pages where the system grants them:
// one page to find and clear instead of hundreds, which is most of the cost of
// loading the 1.2 MB word index. Without huge pages it is small pages, present all
// the same.
void* AllocatePresent(size_t size) {
  size_t bytes = PresentSize(size);
  if (bytes < HugePageSize) {
    void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return at == MAP_FAILED ? nullptr : at;
  }
  // Map one huge page more than needed and trim it to an aligned block.
  void* raw = mmap(nullptr, bytes + HugePageSize, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  uintptr_t aligned = (start + HugePageSize - 1) & ~uintptr_t(HugePageSize - 1);
  if (aligned > start) munmap(raw, aligned - start);
  munmap(reinterpret_cast<void*>(aligned + bytes), start + HugePageSize - aligned);
  void* at = reinterpret_cast<void*>(aligned);
  madvise(at, bytes, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
  madvise(at, bytes, MADV_POPULATE_WRITE);  // when refused, the read faults them in
#endif
  return at;
}

// Releases the memory AllocatePresent gave for size bytes; null is ignored.
void ReleasePresent(const void* at, size_t size) {
  if (at) munmap(const_cast<void*>(at), PresentSize(size));
}

}  // namespace plat
