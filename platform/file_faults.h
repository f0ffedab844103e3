#pragma once
// A test seam of the file core: a filter asked before every file call, which can
// make that call fail as the system would (a full disk, a refused rename) or stop
// the process at that point.

namespace plat::testing {

enum class FileCall { Open, Read, Write, Flush, Rename, Delete };

// Returns false to make the call fail. Null (the default) lets every call through.
using FileCallFilter = bool (*)(FileCall call);
void SetFileCallFilter(FileCallFilter filter);

}  // namespace plat::testing
