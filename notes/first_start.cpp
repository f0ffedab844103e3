// A user's data folder made ready on the first start: the empty "My Notes" and the
// shipped devotional set.
#include "notes/first_start.h"

#include <sys/stat.h>

#include <cerrno>
#include <new>
#include <vector>

#include "notes/note_files.h"
#include "notes/note_set_files.h"
#include "notes/note_sets.h"
#include "platform/files.h"

namespace {

// True while the folder holds any note-set name, of any kind: a folder or a FIFO
// that does not load still keeps "My Notes" from being made beside it.
bool HoldsNoteSet() {
  return !plat::FindNames("*.nmi").empty() || !plat::FindNames("*.nmd").empty();
}

// Reads a whole file of a set into bytes; false when it cannot be opened or read,
// when it is larger than a set's file can be, or when the memory cannot be had.
bool ReadAll(const std::string& path, std::vector<char>* bytes) {
  plat::FileHandle file =
      plat::OpenFile(path.c_str(), plat::FileAccess::Read, plat::FileShare::Read,
                     plat::FileCreate::OpenExisting, plat::FileHint::Sequential);
  if (file == plat::NoFile) return false;
  int64_t size = plat::FileSize(file);
  bool read = size >= 0 && size <= MaxNotesFileSize;
  try {
    if (read) bytes->resize(size_t(size));
  } catch (const std::bad_alloc&) {
    read = false;
  }
  read = read && (size == 0 || plat::ReadExact(file, bytes->data(), bytes->size()));
  plat::CloseFile(file);
  return read;
}

// Writes bytes to name.temp and flushes them; false (and no temporary left) when
// they may not be on disk.
bool WriteTemporary(const std::string& name, const std::vector<char>& bytes) {
  std::string temporary = name + ".temp";
  plat::FileHandle file =
      plat::OpenFile(temporary.c_str(), plat::FileAccess::Write, plat::FileShare::None,
                     plat::FileCreate::CreateAlways, plat::FileHint::Sequential);
  bool written = file != plat::NoFile && plat::WriteExact(file, bytes.data(), bytes.size()) &&
                 plat::FlushFile(file);
  plat::CloseFile(file);
  if (!written) plat::DeleteFileNamed(temporary.c_str());
  return written;
}

// Copies the shipped set's files, all written before any is renamed into place,
// so a stop leaves temporaries and no half set; the devotional table goes last,
// since a set is found by its index. False when a file could not be copied, or
// when the shipped folder holds no such set (nothing is made then).
bool CopyShippedSet(const std::string& shippedFolder) {
  const char* const extensions[] = {NotesExtension, IndexExtension, DevotionalExtension};
  std::string base = std::string(ShippedSetName);
  for (const char* extension : extensions) {
    std::vector<char> bytes;
    if (!ReadAll(shippedFolder + "/" + base + extension, &bytes)) return false;
    if (!WriteTemporary(base + extension, bytes)) return false;
  }
  bool placed = true;
  for (const char* extension : extensions) {
    std::string name = base + extension;
    std::string temporary = name + ".temp";
    if (!plat::RenameFileNoReplace(temporary.c_str(), name.c_str())) placed = false;
    plat::DeleteFileNamed(temporary.c_str());
  }
  plat::FlushFolder();
  return placed;
}

}  // namespace

bool PrepareNoteFolder(const std::string& shippedFolder) {
  if (HoldsNoteSet()) return true;
  bool made = MakeEmptyNoteSetFiles(DefaultSetName);
  std::string shippedIndex = shippedFolder + "/" + ShippedSetName + IndexExtension;
  if (!shippedFolder.empty() && plat::FileExists(shippedIndex.c_str()))
    made = CopyShippedSet(shippedFolder) && made;
  return made;
}

bool MakeFolderPath(const std::string& folder) {
  for (size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
