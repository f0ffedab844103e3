// Reading the raw verse entries of the King James module through libsword.
#include "tools/build_data/module_reader.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <memory>

// Reads every verse entry of the named module, in the order of its versification
// (introductions skipped), as raw markup with its book (1..66 across both
// testaments), chapter and verse. Returns false with a message when the library
// or the module is missing.
bool ReadModuleVerses(const char* libraryPath, const char* moduleName,
                      std::vector<VerseEntry>* verses, std::string* message) {
  sword::SWMgr library(libraryPath);
  sword::SWModule* module = library.getModule(moduleName);
  if (!module) {
    *message = std::string("module ") + moduleName + " not found in " + libraryPath;
    return false;
  }
  std::unique_ptr<sword::SWKey> owned(module->createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(owned.get());
  if (!key) {
    *message = std::string("module ") + moduleName + " is not a Bible text";
    return false;
  }
  key->setIntros(false);
  key->setPosition(sword::SW_POSITION(POS_TOP));
  const int booksBefore = key->getBookMax();  // books of the first testament
  verses->clear();
  for (; !key->popError(); key->increment()) {
    module->setKey(*key);
    const int book = key->getBook() + (key->getTestament() == 2 ? booksBefore : 0);
    verses->push_back({book, key->getChapter(), key->getVerse(), module->getRawEntry()});
  }
  return true;
}
