#pragma once
// A test seam of the file core: a filter asked before every file call, which can
// make that call fail as the system would (a full disk, a refused rename) or stop
// the process at that point.

namespace plat::testing {

enum class FileCall { Open, Read, Write, Flush, Rename, Delete };

// Returns false to make the call fail. Null (the default) lets every call through.
using FileCallFilter = bool (*)(FileCall call);
void SetFileCallFilter(FileCallFilter filter);
// Asks the filter about a call: false when it makes the call fail. The layer's file
// calls ask it, and so do the writes Qt makes for it (a printout's file).
bool FileCallAllowed(FileCall call);

}  // namespace plat::testing
