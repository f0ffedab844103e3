#include "platform/file_mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace plat {
namespace {

constexpr size_t kBlock = size_t(2) << 20;  // the kernel's large page
constexpr size_t kPage = 4096;

// Set by the program at its start (SetMapPlacement); the companion keeps Blocks.
MapPlacement Placement = MapPlacement::Blocks;

// Maps size bytes of fd read-only at an address one page past a 2 MB boundary,
// or anywhere when that place cannot be had; MAP_FAILED on failure. The kernel
// keeps a file's cached pages in blocks of up to 2 MB and, where a whole block
// falls inside one 2 MB stretch of a mapping, maps the block whole at the first
// read of any byte of it: the text's first verses would count 2 MB of the
// program's memory. One page off, no block lies inside one stretch, and a read
// maps only the pages around it (a walk through the whole 4 MB text then takes
// some 70 us more, which is why only the program asks for it).
void* MapOffBlock(int fd, size_t size) {
  const size_t span = size + kBlock + kPage;
  void* reserved = mmap(nullptr, span, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (reserved == MAP_FAILED) return mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  const uintptr_t start = reinterpret_cast<uintptr_t>(reserved);
  const uintptr_t at = ((start + kBlock - 1) & ~(uintptr_t(kBlock) - 1)) + kPage;
  void* view = mmap(reinterpret_cast<void*>(at), size, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0);
  if (view == MAP_FAILED) {
    munmap(reserved, span);
    return mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  // Give back the reservation before and after the view.
  const uintptr_t end = at + ((size + kPage - 1) & ~(uintptr_t(kPage) - 1));
  munmap(reserved, at - start);
  if (start + span > end) munmap(reinterpret_cast<void*>(end), start + span - end);
  return view;
}

}  // namespace

// Maps the whole of a file read-only and closes the file; the view stays valid
// until UnmapView. Returns false, with *view empty, when the file is missing,
// unreadable, empty (there is nothing to map) or cannot be mapped. No access
// pattern is advised: with the file in the page cache a hint only costs (a
// companion search ran 4 to 10% slower with one per file), and on a miss the
// kernel's own read-ahead serves both a walk through a file and a few reads.
// With PagesOnly placement a file of 2 MB or more is placed off the blocks. The
// open does not wait, so that a FIFO of the name is refused instead of blocking.
bool MapWholeFile(const char* name, MappedView* view) {
  *view = MappedView{};
  int fd = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
    close(fd);
    return false;
  }
  size_t size = static_cast<size_t>(st.st_size);
  void* at = size >= kBlock && Placement == MapPlacement::PagesOnly
                 ? MapOffBlock(fd, size)
                 : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (at == MAP_FAILED) return false;
  view->data = static_cast<const char*>(at);
  view->size = size;
  return true;
}

void SetMapPlacement(MapPlacement placement) {
  Placement = placement;
}

// Releases a view made by MapWholeFile and empties it; an empty view is ignored.
void UnmapView(MappedView* view) {
  if (view->data) munmap(const_cast<char*>(view->data), view->size);
  *view = MappedView{};
}

}  // namespace plat
