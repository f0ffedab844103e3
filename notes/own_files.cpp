// The files a write chosen by the user must never replace.
#include "notes/own_files.h"

#include <string>
#include <vector>

#include "notes/note_sets.h"
#include "platform/files.h"
#include "strongs/strongs_format.h"
#include "text/data_files.h"
#include "topics/topics_format.h"

namespace {

// True when other names the same file as target: the same device and inode, which
// every path, hard link and symbolic link to it shares.
bool SameFile(const plat::FileStamp& target, const std::string& other) {
  plat::FileStamp s = plat::StampOfNamed(other.c_str());
  return s.present && s.device == target.device && s.inode == target.inode;
}

// The note-set files of the working folder: every name with a note-set extension, as
// a set may be unloaded (damaged, beyond the ones discovery takes), and the hidden
// files of a set with an empty name, which a pattern does not match.
std::vector<std::string> NoteSetFiles() {
  std::vector<std::string> names;
  for (const char* extension : {NotesExtension, IndexExtension, DevotionalExtension}) {
    std::vector<std::string> found = plat::FindFiles((std::string("*") + extension).c_str());
    names.insert(names.end(), found.begin(), found.end());
    names.emplace_back(extension);
  }
  return names;
}

// The Strong's files and the topic file beside the loaded data files, by their
// names there: they are mapped only when a feature of theirs is first used, so
// they may not be loaded.
bool IsFirstUseFile(const plat::FileStamp& target) {
  for (const char* name : {SpanFileName, NumberFileName, LexiconFileName, TopicFileName}) {
    const std::string path = BesideDataFiles(name);
    if (!path.empty() && SameFile(target, path)) return true;
  }
  return false;
}

}  // namespace

// A save over one of these would put a copy of some verses or notes in place of the
// text or of a set's notes, and the set would no longer load.
bool IsOwnFile(const char* name) {
  const plat::FileStamp target = plat::StampOfNamed(name);
  if (!target.present) return false;
  if (IsLoadedDataFile(target) || IsFirstUseFile(target)) return true;
  for (const std::string& file : NoteSetFiles()) {
    if (SameFile(target, file)) return true;
  }
  return false;
}
