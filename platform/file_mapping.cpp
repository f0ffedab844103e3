#include "platform/file_mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

// Maps the whole of a file read-only and closes the file; the view stays valid
// until UnmapView. Returns false, with *view empty, when the file is missing,
// unreadable, empty (there is nothing to map) or cannot be mapped. No access
// pattern is advised: with the file in the page cache a hint only costs (a
// companion search ran 4 to 10% slower with one per file), and on a miss the
// kernel's own read-ahead serves both a walk through a file and a few reads.
bool MapWholeFile(const char* name, MappedView* view) {
  *view = MappedView{};
  int fd = open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
    close(fd);
    return false;
  }
  size_t size = static_cast<size_t>(st.st_size);
  void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (at == MAP_FAILED) return false;
  view->data = static_cast<const char*>(at);
  view->size = size;
  return true;
}

// Releases a view made by MapWholeFile and empties it; an empty view is ignored.
void UnmapView(MappedView* view) {
  if (view->data) munmap(const_cast<char*>(view->data), view->size);
  *view = MappedView{};
}

}  // namespace plat
