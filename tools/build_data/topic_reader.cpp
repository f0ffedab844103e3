// Reading the topical module's entries through libsword.
#include "tools/build_data/topic_reader.h"

#include <swmgr.h>
#include <swmodule.h>

// Walks the module from its top, copying each key and its raw, unrendered markup into *entries in
// module order; a missing module leaves *entries untouched.
bool ReadTopicEntries(const char* libraryPath, const char* moduleName,
                      std::vector<std::pair<std::string, std::string>>* entries,
                      std::string* message) {
  sword::SWMgr library(libraryPath);
  sword::SWModule* module = library.getModule(moduleName);
  if (!module) {
    *message = std::string("module ") + moduleName + " not found in " + libraryPath;
    return false;
  }
  entries->clear();
  module->setPosition(sword::SW_POSITION(POS_TOP));
  // popError returns and clears the error that stepping past the last entry sets, so it is tested
  // once after each move.
  for (; !module->popError(); module->increment()) {
    entries->emplace_back(module->getKeyText(), module->getRawEntry());
  }
  return true;
}
