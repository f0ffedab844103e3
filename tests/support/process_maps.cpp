// Which of a set of files this test process has mapped, from its own maps.
#include "support/process_maps.h"

#include <fstream>

namespace testsupport {

std::string MappedFilesAmong(std::initializer_list<const char*> names) {
  std::string out;
  for (const char* name : names) {
    const std::string tail = std::string("/") + name;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
      if (line.ends_with(tail)) {
        out += std::string(name) + " ";
        break;
      }
    }
  }
  return out;
}

}  // namespace testsupport
