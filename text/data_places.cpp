// Where the data files and the note sets are found, from the current folder, the
// environment and the program's own path.
#include "text/data_places.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/files.h"
#include "text/data_files.h"

namespace {

// Stays empty until SetDataFolder runs, and empty means the current folder. FindDataPlaces only
// returns its choice and leaves this unchanged, so a caller has to pass places.data on before
// DataFilePath gives paths in that folder.
std::string DataFolder;  // set only by SetDataFolder

// The variable's value when it is an absolute path, else "".
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  // An empty value fails the same test, because its first character is the zero byte.
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string InFolder(const std::string& folder, const char* name) {
  // Joining an empty folder with a slash would give "/name", a file in the root folder, so the
  // bare name is returned instead.
  return folder.empty() ? std::string(name) : folder + "/" + name;
}

// The folder part of a path: "/usr/bin/quillmere" gives "/usr/bin"; "" for none.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The current folder's path for the messages; "." when the system cannot say.
std::string CurrentFolderName() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

}  // namespace

std::string UserDataFolder() {
  std::string base = AbsoluteVariable("XDG_DATA_HOME");
  if (base.empty()) {
    std::string home = AbsoluteVariable("HOME");
    if (home.empty()) return std::string();
    base = home + "/.local/share";
  }
  return base + "/" + DataSubfolder;
}

std::vector<std::string> InstalledDataFolders(const std::string& executable) {
  std::vector<std::string> folders;
  std::string bin = FolderOf(executable);
  if (!bin.empty()) {
    // "/opt/q/bin/quillmere" gives bin "/opt/q/bin", hence "/opt/q/share/quillmere" here and
    // "/opt/q/bin/data" next.
    folders.push_back(FolderOf(bin) + "/share/" + DataSubfolder);
    folders.push_back(bin + "/data");
  }
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share:/usr/share";
  // The last piece has no colon after it, so end becomes list.size() and at moves one past that,
  // which ends the loop. With at equal to the size, substr still gives a valid empty piece.
  for (size_t at = 0; at <= list.size();) {
    size_t end = list.find(':', at);
    if (end == std::string::npos) end = list.size();
    std::string folder = list.substr(at, end - at);
    // Empty pieces, as in "/a::/b", and relative ones are skipped.
    if (!folder.empty() && folder[0] == '/') folders.push_back(folder + "/" + DataSubfolder);
    at = end + 1;
  }
  return folders;
}

bool HoldsDataFiles(const std::string& folder) {
  for (const char* name : DataFileNames)
    if (!plat::FileExists(InFolder(folder, name).c_str())) return false;
  return true;
}

bool HoldsAnyDataFile(const std::string& folder) {
  for (const char* name : DataFileNames)
    if (plat::FileExists(InFolder(folder, name).c_str())) return true;
  return false;
}

DataPlaces FindDataPlaces(const std::string& executable) {
  DataPlaces places;
  // The usual start, in a data folder, costs one look at one file.
  if (HoldsAnyDataFile("")) {
    // The folder names and lookedIn stay empty, and an empty name already stands for the current
    // folder.
    places.currentFolder = places.found = true;
    return places;
  }
  // Has to be the first entry, since LookedInText marks index 0 as the current folder.
  places.lookedIn.push_back(CurrentFolderName());
  places.notes = UserDataFolder();
  for (const std::string& folder : InstalledDataFolders(executable)) {
    places.lookedIn.push_back(folder);
    // After the first match the loop goes on only to fill lookedIn; no more files are checked and
    // the earlier folder keeps its place.
    if (places.found || !HoldsDataFiles(folder)) continue;
    places.found = true;
    places.data = places.shipped = folder;
  }
  if (!places.notes.empty()) places.lookedIn.push_back(places.notes);
  // An installed folder wins over the user's own. Here shipped stays empty, as no installed folder
  // was found.
  if (!places.found && !places.notes.empty() && HoldsDataFiles(places.notes)) {
    places.found = true;
    places.data = places.notes;
  }
  return places;
}

std::string OwnExecutable() {
  char buffer[4096];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink writes no zero byte, so the string is built from the returned length; a failure
  // returns -1 and gives "".
  return length > 0 ? std::string(buffer, size_t(length)) : std::string();
}

void SetDataFolder(const std::string& folder) {
  DataFolder = folder;
}

std::string DataFilePath(const char* name) {
  return InFolder(DataFolder, name);
}

std::string AbsoluteDataFolder() {
  if (!DataFolder.empty() && DataFolder[0] == '/') return DataFolder;
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer) == nullptr) return std::string();
  // A relative folder is resolved against the current folder at the time of this call, so the
  // result changes if the program has changed folder since.
  return DataFolder.empty() ? std::string(buffer) : InFolder(buffer, DataFolder.c_str());
}

std::string LookedInText(const DataPlaces& places) {
  std::string text = "Looked for the data files in:";
  for (size_t i = 0; i < places.lookedIn.size(); ++i) {
    text += "\n" + places.lookedIn[i];
    if (i == 0) text += " (the current folder)";
  }
  return text;
}
