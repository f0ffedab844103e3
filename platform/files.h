#pragma once
// Files opened by bare name in the current folder, for one operation at a time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

using FileHandle = int;
constexpr FileHandle NoFile = -1;

enum class FileAccess { Read, Write, ReadWrite };
// What other openers may do meanwhile; kept with advisory locks between programs.
enum class FileShare { None, Read, ReadWrite };
enum class FileCreate {
  OpenExisting,  // fails when the file does not exist
  CreateNew,     // fails when the file exists
  CreateAlways,  // creates or empties
  OpenAlways,    // opens or creates
};
enum class FileHint { None, Sequential, Random };

FileHandle OpenFile(const char* name, FileAccess access, FileShare share, FileCreate create,
                    FileHint hint);
void CloseFile(FileHandle file);
bool ReadExact(FileHandle file, void* buffer, size_t size);
bool ReadSome(FileHandle file, void* buffer, size_t size, size_t* got);
bool WriteExact(FileHandle file, const void* buffer, size_t size);
bool SeekFile(FileHandle file, int64_t offset);
int64_t FileSize(FileHandle file);
bool DeleteFileNamed(const char* name);
bool RenameFile(const char* from, const char* to);
// Fails when a file of the new name exists.
bool RenameFileNoReplace(const char* from, const char* to);
// Gives a file a second name; fails when a file of the new name exists.
bool LinkFileNoReplace(const char* from, const char* to);
// Puts a file's written bytes on disk, or the current folder's entries (names
// created, renamed, deleted). False when the system could not.
bool FlushFile(FileHandle file);
bool FlushFolder();
bool FileExists(const char* name);
std::vector<std::string> FindFiles(const char* pattern);
// The same for entries of any kind (folders, FIFOs, links that lead nowhere), so a
// caller can tell the user about a name it will not read.
std::vector<std::string> FindNames(const char* pattern);
// Why name is no regular file to read, looked at without opening it (a FIFO would
// block the open): 0 for a regular file, else ENOENT, EISDIR, NotRegularFile or the
// system's reason the name cannot be looked at.
int NameKindError(const char* name);

// Why the last failed file call of this thread failed: an errno value, or
// NotRegularFile for a name that is a FIFO, a device or a socket.
constexpr int NotRegularFile = -1;
int LastFileError();
// The reason in words: the system's ("Permission denied"), or "not a regular file".
std::string FileErrorText(int error);

// The name that a file written whole for name is put in place as (name itself, or
// the file its symbolic links lead to) into *target. False, LastFileError set, when
// name is not a regular file or its links cannot be followed.
bool PlaceForReplacement(const char* name, std::string* target);
// Puts the entries of the folder that holds file on disk; false when it cannot.
bool FlushFolderOf(const std::string& file);

// Which file a handle or name reaches, with its size and time of change, so a
// reader can tell that a file was written or replaced since it read it.
struct FileStamp {
  bool present = false;
  uint64_t device = 0, inode = 0;
  int64_t size = 0, changed = 0;  // changed: nanoseconds
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(FileHandle file);
FileStamp StampOfNamed(const char* name);

}  // namespace plat
