#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/file_faults.h"

namespace plat {

namespace testing {
namespace {
FileCallFilter fileCallFilter = nullptr;
}  // namespace

// Puts a filter before every file call of this layer (null removes it), so a test can make any of
// them fail.
void SetFileCallFilter(FileCallFilter filter) {
  fileCallFilter = filter;
}

// False when a test's filter makes this call fail.
bool FileCallAllowed(FileCall call) {
  return !fileCallFilter || fileCallFilter(call);
}
}  // namespace testing

namespace {

// The reason of this thread's last failed call; changed only by Failed.
thread_local int lastError = 0;

// Keeps the reason of a failure (an errno value or NotRegularFile); returns false.
bool Failed(int error) {
  lastError = error;
  return false;
}

// A refusal by a test's filter fails as an input/output error of the system would.
bool Allowed(testing::FileCall call) {
  return testing::FileCallAllowed(call) || Failed(EIO);
}

// True for what OpenFile opens: a regular file, or a folder (for its lock; reading one
// fails). A FIFO would block the open or the reads, a device or a socket is no file.
bool Openable(const struct stat& st) {
  return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
}

// The reason an open of name failed with error: the system's, unless name is a FIFO
// without a writer, a device or a socket, which says ENXIO or the like for a refusal
// that is really the kind of the file.
int OpenError(const char* name, int error) {
  struct stat st;
  return stat(name, &st) == 0 && !Openable(st) ? NotRegularFile : error;
}

// The open(2) flags for an access and creation mode. Emptying is left to OpenFile,
// after the lock is held, so that a refused open never truncates another's file.
int OpenFlags(FileAccess access, FileCreate create) {
  int flags = O_CLOEXEC;
  if (access == FileAccess::Read) flags |= O_RDONLY;
  if (access == FileAccess::Write) flags |= O_WRONLY;
  if (access == FileAccess::ReadWrite) flags |= O_RDWR;
  if (create == FileCreate::CreateNew) flags |= O_CREAT | O_EXCL;
  if (create == FileCreate::CreateAlways || create == FileCreate::OpenAlways) flags |= O_CREAT;
  return flags;
}

// Takes the advisory lock that stands for a share mode: sharing nothing is an
// exclusive lock, sharing reading a shared one, sharing everything no lock.
// Returns false when another opener holds a conflicting lock.
bool LockForShare(int fd, FileShare share) {
  if (share == FileShare::ReadWrite) return true;
  int op = (share == FileShare::None ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int rc;
  do rc = flock(fd, op);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}

}  // namespace

// Opens a file by name (relative names are in the current folder). Returns the
// handle, or NoFile when the file cannot be opened or created, when CreateNew finds
// it existing, when another opener's share mode refuses this one (EWOULDBLOCK), or
// when the name is a FIFO, a device or a socket (NotRegularFile). The open does not
// wait: a FIFO would block it until a writer came, so it is made non-blocking, the
// opened file's kind is checked, and the flag is cleared for the reads.
FileHandle OpenFile(const char* name, FileAccess access, FileShare share, FileCreate create,
                    FileHint hint) {
  if (!Allowed(testing::FileCall::Open)) return NoFile;
  int fd = open(name, OpenFlags(access, create) | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) {
    Failed(OpenError(name, errno));
    return NoFile;
  }
  // Of the status flags the open set, only O_NONBLOCK is one that F_SETFL changes,
  // so setting none clears it without asking for the others first.
  struct stat st;
  int refused = fstat(fd, &st) != 0 ? errno : !Openable(st) ? NotRegularFile : 0;
  if (!refused && fcntl(fd, F_SETFL, 0) != 0) refused = errno;
  if (!refused && !LockForShare(fd, share)) refused = EWOULDBLOCK;
  if (!refused && create == FileCreate::CreateAlways && ftruncate(fd, 0) != 0) refused = errno;
  if (refused) {
    close(fd);
    Failed(refused);
    return NoFile;
  }
  if (hint == FileHint::Sequential) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  if (hint == FileHint::Random) posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
  return fd;
}

// Closes a handle (and so releases its lock); NoFile is ignored.
void CloseFile(FileHandle file) {
  if (file != NoFile) close(file);
}

// Reads up to size bytes at the file position, retrying short reads until the end
// of the file. *got receives the count. False on a read error.
bool ReadSome(FileHandle file, void* buffer, size_t size, size_t* got) {
  if (!Allowed(testing::FileCall::Read)) return false;
  char* at = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < size) {
    ssize_t n = read(file, at + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(errno);
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  *got = done;
  return true;
}

// Reads exactly size bytes at the file position. False on an error or when the
// file ends first.
bool ReadExact(FileHandle file, void* buffer, size_t size) {
  size_t got = 0;
  return ReadSome(file, buffer, size, &got) && got == size;
}

// Writes all size bytes at the file position. False when any byte is not written
// (a full disk, a write error).
bool WriteExact(FileHandle file, const void* buffer, size_t size) {
  if (!Allowed(testing::FileCall::Write)) return false;
  const char* at = static_cast<const char*>(buffer);
  size_t done = 0;
  while (done < size) {
    ssize_t n = write(file, at + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Failed(n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  return true;
}

// Moves the file position to offset bytes from the start. False on failure.
bool SeekFile(FileHandle file, int64_t offset) {
  return offset >= 0 && lseek(file, static_cast<off_t>(offset), SEEK_SET) == offset;
}

// Returns the size of an open file in bytes, or -1 on failure.
int64_t FileSize(FileHandle file) {
  struct stat st;
  if (fstat(file, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

// Deletes a file. False when it does not exist or cannot be deleted.
bool DeleteFileNamed(const char* name) {
  return Allowed(testing::FileCall::Delete) && (unlink(name) == 0 || Failed(errno));
}

// Renames a file, replacing a file of the new name. False on failure.
bool RenameFile(const char* from, const char* to) {
  return Allowed(testing::FileCall::Rename) && (std::rename(from, to) == 0 || Failed(errno));
}

// Renames a file unless a file of the new name exists. False on failure, the
// existing file then untouched.
bool RenameFileNoReplace(const char* from, const char* to) {
  if (!Allowed(testing::FileCall::Rename)) return false;
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails on an existing name too.
  if (link(from, to) != 0) return false;
  if (unlink(from) == 0) return true;
  unlink(to);
  return false;
}

// A new name for the same file, beside the old one; a rename for the file seam.
// False when the new name exists or the name cannot be made.
bool LinkFileNoReplace(const char* from, const char* to) {
  return Allowed(testing::FileCall::Rename) && link(from, to) == 0;
}

// Waits until the file's bytes are on disk. False when the system reports an error.
bool FlushFile(FileHandle file) {
  return Allowed(testing::FileCall::Flush) && (fsync(file) == 0 || Failed(errno));
}

// Waits until the current folder's entries (new, renamed and deleted names) are on
// disk. False when the folder cannot be opened or flushed.
bool FlushFolder() {
  return FlushFolderOf("");
}

namespace {
// The folder part of a path with its last "/" ("a/b/c" gives "a/b/"), empty for a
// bare name.
std::string FolderPart(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

// As FlushFolder, for the folder that holds file (a path or a bare name).
bool FlushFolderOf(const std::string& file) {
  if (!Allowed(testing::FileCall::Flush)) return false;
  std::string folder = FolderPart(file);
  int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failed(errno);
  bool flushed = fsync(fd) == 0 || Failed(errno);
  close(fd);
  return flushed;
}

// A file replaced by a rename is written beside the file a symbolic link leads to and
// renamed over it, so that the link stays and its target gets the new content; a
// rename over the link itself would put a plain file in the link's place and leave
// the target as it was. A name that is not there yet, or a link that leads nowhere
// yet, is the file to make. Refused: a folder (EISDIR), a FIFO, a device or a socket
// (NotRegularFile; a rename would put a file in place of a pipe another program
// reads), links that go round (ELOOP), a path that cannot be searched.
bool PlaceForReplacement(const char* name, std::string* target) {
  struct stat st;
  if (stat(name, &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Failed(EISDIR);
    if (!S_ISREG(st.st_mode)) return Failed(NotRegularFile);
  } else if (errno != ENOENT) {
    return Failed(errno);
  }
  std::string path = name;
  for (int links = 0; links < 40; ++links) {
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      *target = path;
      return true;
    }
    char to[PATH_MAX];
    ssize_t n = readlink(path.c_str(), to, sizeof to);
    if (n <= 0) return Failed(n < 0 ? errno : EINVAL);
    if (size_t(n) == sizeof to) return Failed(ENAMETOOLONG);
    std::string next(to, size_t(n));
    path = next[0] == '/' ? next : FolderPart(path) + next;
  }
  return Failed(ELOOP);
}

// True when a file of that name exists.
bool FileExists(const char* name) {
  struct stat st;
  return stat(name, &st) == 0;
}

// Names of the regular files of the current folder that match a shell pattern
// ("*.nmi"), in byte order of their names so every machine lists them alike.
// Empty when nothing matches or the folder cannot be read.
std::vector<std::string> FindFiles(const char* pattern) {
  std::vector<std::string> names = FindNames(pattern);
  std::erase_if(names, [](const std::string& name) { return NameKindError(name.c_str()) != 0; });
  return names;
}

// Names of the entries of the current folder, of any kind, that match a shell
// pattern, in byte order; empty when nothing matches or the folder cannot be read.
std::vector<std::string> FindNames(const char* pattern) {
  std::vector<std::string> names;
  DIR* dir = opendir(".");
  if (!dir) return names;
  while (dirent* entry = readdir(dir))
    if (fnmatch(pattern, entry->d_name, FNM_PERIOD) == 0) names.push_back(entry->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

int LastFileError() {
  return lastError;
}

std::string FileErrorText(int error) {
  return error == NotRegularFile ? "not a regular file" : std::strerror(error);
}

// stat follows links: a link to a regular file is one.
int NameKindError(const char* name) {
  struct stat st;
  if (stat(name, &st) != 0) return errno;
  if (S_ISREG(st.st_mode)) return 0;
  return S_ISDIR(st.st_mode) ? EISDIR : NotRegularFile;
}

namespace {
FileStamp StampFrom(const struct stat& st) {
  FileStamp stamp;
  stamp.present = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.changed = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}
}  // namespace

// The stamp of an open file; not present when it cannot be read.
FileStamp StampOf(FileHandle file) {
  struct stat st;
  return fstat(file, &st) == 0 ? StampFrom(st) : FileStamp{};
}

// The stamp of a named file; not present when there is no such file.
FileStamp StampOfNamed(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 ? StampFrom(st) : FileStamp{};
}

}  // namespace plat
