#pragma once
// Which of a set of files this test process has mapped, read from its own maps, so
// a test can show that start-up leaves a data file alone until a feature asks.
#include <initializer_list>
#include <string>

namespace testsupport {

// The names among names that end a line of the process's maps (a mapping of a file
// of that name in any folder), in the order given, each followed by a space; empty
// when none is mapped.
std::string MappedFilesAmong(std::initializer_list<const char*> names);

}  // namespace testsupport
