#include "platform/profile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/memory_blocks.h"

namespace plat {
namespace {

// The folder tests keep profile files in; changed only by SetProfileFolderForTest.
std::string testFolder;

// A profile file held in memory between BeginProfileBatch and EndProfileBatch;
// changed only by those two and by WriteProfileString while the batch is open.
struct ProfileBatch {
  bool open = false;
  bool changed = false;
  bool readable = true;  // false: the file is there but could not be read
  std::string path;
  std::vector<std::string> lines;
};
ProfileBatch batch;

// The lines of a file's text, without their line ends. A run of CRs before the LF
// is still the line end: "[MISC]\r\r\n" heads MISC.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Reads the lines of a profile file into *lines: none when there is no file. False
// when the file is there but cannot be read (a folder, no permission, a read error);
// *lines is then empty too, and the file must not be replaced, as its content is
// unknown. A file too large for the memory to be had counts as unreadable.
bool ReadLines(const std::string& path, std::vector<std::string>* lines) {
  lines->clear();
  FileHandle f = OpenFile(path.c_str(), FileAccess::Read, FileShare::ReadWrite,
                          FileCreate::OpenExisting, FileHint::Sequential);
  if (f == NoFile) return !FileExists(path.c_str());
  const int64_t size = FileSize(f);
  std::string text;
  const bool held = size >= 0 && Reserve(&text, static_cast<size_t>(size));
  if (held) text.resize(static_cast<size_t>(size));
  size_t got = 0;
  const bool read = held && ReadSome(f, text.data(), text.size(), &got);
  CloseFile(f);
  if (!read) return false;
  text.resize(got);
  *lines = SplitLines(text);
  return true;
}

// The text with the blanks at both ends removed.
std::string_view Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// True when two names are equal ignoring the case of ASCII letters.
bool SameName(std::string_view a, const char* b) {
  return a.size() == std::strlen(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

// True when the line is the header of the named section, or, for name null, of any.
bool IsSectionLine(std::string_view line, const char* name) {
  std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  return !name || SameName(Trim(t.substr(1, t.size() - 2)), name);
}

// True when the line sets the named key; *value then receives its trimmed value.
bool IsKeyLine(std::string_view line, const char* key, std::string* value) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos || !SameName(Trim(line.substr(0, eq)), key)) return false;
  *value = Trim(line.substr(eq + 1));
  return true;
}

// Index of the header line of a section, or -1.
int FindSection(const std::vector<std::string>& lines, const char* section) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (IsSectionLine(lines[i], section)) return static_cast<int>(i);
  return -1;
}

// Index of the line after the last line of the section whose header is at start.
int SectionEnd(const std::vector<std::string>& lines, int start) {
  size_t i = static_cast<size_t>(start) + 1;
  while (i < lines.size() && !IsSectionLine(lines[i], nullptr)) ++i;
  return static_cast<int>(i);
}

// Index of the line that sets key inside section, or -1; *value gets its value.
int FindKey(const std::vector<std::string>& lines, const char* section, const char* key,
            std::string* value) {
  int start = FindSection(lines, section);
  if (start < 0) return -1;
  int end = SectionEnd(lines, start);
  for (int i = start + 1; i < end; ++i)
    if (IsKeyLine(lines[static_cast<size_t>(i)], key, value)) return i;
  return -1;
}

// Full path of a profile file inside the profile folder.
std::string ProfilePath(const char* file) {
  return ProfileFolder() + "/" + file;
}

// Finds the value of key in section of a profile file, in the batch's copy while it
// holds the file. False when the file, section or key is missing.
bool LookUp(const char* file, const char* section, const char* key, std::string* value) {
  std::string path = ProfilePath(file);
  if (batch.open && batch.path == path) return FindKey(batch.lines, section, key, value) >= 0;
  std::vector<std::string> lines;
  ReadLines(path, &lines);
  return FindKey(lines, section, key, value) >= 0;
}

// Makes a folder and its missing parents. False when it cannot be made.
bool MakeFolders(const std::string& path) {
  for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
    mkdir(path.substr(0, at).c_str(), 0755);
  mkdir(path.c_str(), 0755);
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes the lines to path through a temporary file, flushed to disk, that replaces
// it only once it is complete, so a failed write, a crash or memory that cannot be
// had leaves the old file as it was. A path that is a symbolic link (a settings file
// kept elsewhere by a dotfile manager) is written through: the file it leads to is
// replaced, in its own folder, and the link stays. The folder's entries are then put
// on disk, best effort, so that a crash after the rename keeps the new name.
bool ReplaceFile(const std::string& path, const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string text;
  std::string target;
  if (!Reserve(&text, size) || !PlaceForReplacement(path.c_str(), &target)) return false;
  for (const std::string& line : lines) text.append(line).append(1, '\n');
  std::string temp = target + ".new";
  FileHandle f = OpenFile(temp.c_str(), FileAccess::Write, FileShare::None,
                          FileCreate::CreateAlways, FileHint::Sequential);
  if (f == NoFile) return false;
  bool ok = WriteExact(f, text.data(), text.size()) && FlushFile(f);
  CloseFile(f);
  if (ok && RenameFile(temp.c_str(), target.c_str())) {
    FlushFolderOf(target);
    return true;
  }
  DeleteFileNamed(temp.c_str());
  return false;
}

// The value as it may stand on one line: cut at the first line break.
std::string OneLine(const char* value) {
  std::string v(value);
  return v.substr(0, v.find_first_of("\r\n"));
}

// Puts "key=value" into section of the lines, adding the section and key as needed;
// value null removes the key.
void SetKeyLine(std::vector<std::string>& lines, const char* section, const char* key,
                const char* value) {
  std::string old;
  int at = FindKey(lines, section, key, &old);
  std::string line = std::string(key) + "=" + (value ? OneLine(value) : "");
  if (at >= 0 && !value) lines.erase(lines.begin() + at);
  if (at >= 0 && value) lines[static_cast<size_t>(at)] = line;
  if (at >= 0 || !value) return;
  int start = FindSection(lines, section);
  if (start < 0) {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
    std::string header = "[";
    lines.push_back(header.append(section).append("]"));
    lines.push_back(line);
    return;
  }
  int end = SectionEnd(lines, start);
  while (end > start + 1 && Trim(lines[static_cast<size_t>(end - 1)]).empty()) --end;
  lines.insert(lines.begin() + end, line);
}

// Writes the lines over the file at path, making the profile folder when missing.
bool StoreLines(const std::string& path, const std::vector<std::string>& lines) {
  return MakeFolders(ProfileFolder()) && ReplaceFile(path, lines);
}

}  // namespace

// The profile folder: the test folder when set, else $XDG_CONFIG_HOME/quillmere
// when that is an absolute path, else ~/.config/quillmere.
std::string ProfileFolder() {
  if (!testFolder.empty()) return testFolder;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/quillmere";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) {
    const passwd* pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : "";
  }
  return std::string(home) + "/.config/quillmere";
}

// Sets (folder not null) or clears the folder tests keep profile files in.
void SetProfileFolderForTest(const char* folder) {
  testFolder = folder ? folder : "";
}

// Copies the value of key in section (or def when the file, section or key is
// missing) into out, cut to size - 1 characters and zero-terminated. Returns the
// number of characters copied; 0 when size is not positive.
int GetProfileString(const char* file, const char* section, const char* key, const char* def,
                     char* out, int size) {
  if (size <= 0) return 0;
  std::string value;
  if (!LookUp(file, section, key, &value)) value = def ? def : "";
  size_t n = std::min(value.size(), static_cast<size_t>(size - 1));
  std::memcpy(out, value.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

// The value of key in section read as a decimal integer (an optional sign, then
// digits; a value without digits is 0; beyond the int range it saturates), or def
// when the file, section or key is missing.
int GetProfileInt(const char* file, const char* section, const char* key, int def) {
  std::string value;
  if (!LookUp(file, section, key, &value)) return def;
  errno = 0;
  long long n = std::strtoll(value.c_str(), nullptr, 10);
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

// Sets key in section to value, adding the section and key as needed; value null
// removes the key. The folder is created when missing and the file is replaced
// whole, never left half written. Returns false when the file cannot be written, or
// is there but cannot be read (it is then left as it is). While a batch holds the
// file only its copy changes, and the write cannot fail.
bool WriteProfileString(const char* file, const char* section, const char* key, const char* value) {
  std::string path = ProfilePath(file);
  if (batch.open && batch.path == path) {
    SetKeyLine(batch.lines, section, key, value);
    batch.changed = true;
    return true;
  }
  std::vector<std::string> lines;
  if (!ReadLines(path, &lines)) return false;
  SetKeyLine(lines, section, key, value);
  return StoreLines(path, lines);
}

// Reads the file once and holds it until EndProfileBatch, so that many keys cost
// one read and at most one write, and the file on disk changes once, as a whole.
// A batch already open is ended first (without its write). False, LastFileError
// saying why, when the file is there but cannot be read (a folder, a FIFO, no
// permission): the batch then holds no key, and its end writes nothing.
bool BeginProfileBatch(const char* file) {
  batch.path = ProfilePath(file);
  batch.readable = ReadLines(batch.path, &batch.lines);
  batch.changed = false;
  batch.open = true;
  return batch.readable;
}

// Ends the batch. When a write changed the copy, replaces the file with it whole
// (through the temporary file). Returns false when that write failed, or when the
// file was there but could not be read; the file then keeps its old content. True
// when nothing needed writing or without a batch.
bool EndProfileBatch() {
  if (!batch.open) return true;
  bool ok = !batch.changed || (batch.readable && StoreLines(batch.path, batch.lines));
  batch = ProfileBatch{};
  return ok;
}

}  // namespace plat
