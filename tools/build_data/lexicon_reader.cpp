// Reading the lexicon modules' entries through libsword.
#include "tools/build_data/lexicon_reader.h"

#include <swmgr.h>
#include <swmodule.h>

#include <cstdlib>
#include <map>

#include "tools/build_data/lexicon_text.h"

namespace {

// Adds the lines of one module's entries, keyed by number, to *lines.
bool ReadModule(sword::SWMgr* library, const char* name, bool greek,
                std::map<int, std::string>* lines, std::string* message) {
  sword::SWModule* module = library->getModule(name);
  if (!module) {
    *message = std::string("module ") + name + " not found";
    return false;
  }
  // Stepping past the last entry sets the module's error, which popError returns and clears; that
  // ends the loop.
  module->setPosition(sword::SW_POSITION(POS_TOP));
  for (; !module->popError(); module->increment()) {
    const int value = std::atoi(module->getKeyText());
    // atoi gives 0 for a key that does not begin with a number, so such entries are passed over.
    if (value <= 0) continue;
    std::string line = LexiconLine(greek, value, module->getRawEntry());
    // Entries without a lemma give an empty line and are left out; when two keys give the same
    // number, the later entry replaces the earlier.
    if (!line.empty()) (*lines)[value] = line;
  }
  return true;
}

}  // namespace

bool ReadLexicons(const char* libraryPath, std::string* lexicon, std::string* message) {
  sword::SWMgr library(libraryPath);
  lexicon->clear();
  const char* names[2] = {"StrongsHebrew", "StrongsGreek"};
  for (int greek = 0; greek < 2; ++greek) {
    // A fresh map for each module keeps Hebrew 1 and Greek 1 apart, and its key order puts the
    // lines in ascending number.
    std::map<int, std::string> lines;
    if (!ReadModule(&library, names[greek], greek == 1, &lines, message)) return false;
    for (const auto& [value, line] : lines) *lexicon += line;
  }
  return true;
}
