// Reading the concise commentary module through a private library path.
#include "tools/build_data/commentary_reader.h"

#include <swmgr.h>
#include <swmodule.h>
#include <unistd.h>
#include <versekey.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* SystemLibrary = "/usr/share/sword";
constexpr const char* ModuleName = "MHCC";

// Debian's configuration names the driver zCom4 while the module's files are
// zCom, which libsword then reads as empty entries. The private library holds a
// copy of the configuration with the right driver and reaches the system's
// module files through a link.
bool MakePrivateLibrary(const fs::path& folder, std::string* message) {
  std::ifstream in(fs::path(SystemLibrary) / "mods.d" / "mhcc.conf");
  if (!in) {
    *message = "the concise commentary (mhcc.conf) is not installed";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string conf = text.str();
  size_t driver = conf.find("ModDrv=zCom4");
  if (driver != std::string::npos) conf.replace(driver, 12, "ModDrv=zCom");
  std::error_code error;
  fs::create_directories(folder / "mods.d", error);
  std::ofstream(folder / "mods.d" / "mhcc.conf") << conf;
  fs::create_directory_symlink(fs::path(SystemLibrary) / "modules", folder / "modules", error);
  if (error && !fs::exists(folder / "modules")) {
    *message = "cannot make " + (folder / "modules").string() + ": " + error.message();
    return false;
  }
  return true;
}

}  // namespace

// Sets the module's key to each verse by number and takes its raw entry.
bool ReadCommentary(const std::vector<BibleVerse>& verses, std::vector<std::string>* entries,
                    std::string* message) {
  fs::path folder = fs::temp_directory_path() / ("quill-mhcc-" + std::to_string(getpid()));
  bool made = MakePrivateLibrary(folder, message);
  if (made) {
    sword::SWMgr library(folder.string().c_str());
    sword::SWModule* module = library.getModule(ModuleName);
    std::unique_ptr<sword::SWKey> owned(module ? module->createKey() : nullptr);
    auto* key = dynamic_cast<sword::VerseKey*>(owned.get());
    made = key != nullptr;
    if (!made) *message = "the concise commentary module cannot be opened";
    if (made) key->setTestament(1);
    const int booksBefore = made ? key->getBookMax() : 0;  // books of the first testament
    entries->clear();
    for (size_t i = 0; made && i < verses.size(); ++i) {
      const BibleVerse& v = verses[i];
      key->setTestament(v.book > booksBefore ? 2 : 1);
      key->setBook(char(v.book > booksBefore ? v.book - booksBefore : v.book));
      key->setChapter(v.chapter);
      key->setVerse(v.verse);
      module->setKey(*key);
      entries->push_back(module->getRawEntry());
    }
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return made;
}
