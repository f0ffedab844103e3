// Fuzz target: the settings file reader and writer. Any bytes as Quillmere.INI are
// read without harm, and a value written, alone or in a batch, is then read back as
// written.
//
// Input: a section name, a key name and a value, each ended by a zero byte, then
// the file's contents.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "platform/profile.h"

namespace {

const char* const File = "Quillmere.INI";
std::string Folder;

// The next zero-ended part of the input, with the control bytes a caller never
// passes in a section, key or value (line ends, '[', ']' and '=' in names) made safe.
std::string NextPart(const uint8_t*& data, size_t& size, bool name) {
  std::string part;
  while (size > 0 && *data != 0 && part.size() < 40) {
    char c = static_cast<char>(*data);
    bool bad = c == '\n' || c == '\r' || (name && (c == '[' || c == ']' || c == '=' || c == ';'));
    part.push_back(bad ? '_' : c);
    ++data;
    --size;
  }
  if (size > 0) {
    ++data;
    --size;
  }
  return part;
}

bool Trimmed(const std::string& s) {
  return s.empty() ||
         (s.front() != ' ' && s.back() != ' ' && s.front() != '\t' && s.back() != '\t');
}

void ExpectReadBack(const std::string& section, const std::string& key, const std::string& value) {
  char after[256];
  plat::GetProfileString(File, section.c_str(), key.c_str(), "\x01", after, sizeof after);
  if (value == after) return;
  std::fprintf(stderr, "wrote [%s] %s=%s, read back %s\n", section.c_str(), key.c_str(),
               value.c_str(), after);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Folder = EnterWorkFolder("profile");
  plat::SetProfileFolderForTest(Folder.c_str());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string section = NextPart(data, size, true);
  std::string key = NextPart(data, size, true);
  std::string value = NextPart(data, size, false);
  std::string path = Folder + "/" + File;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  char before[256];
  plat::GetProfileString(File, "MISC", "ReadVerse", "", before, sizeof before);
  plat::GetProfileInt(File, "SEARCH", "StartVerse", 0);
  if (section.empty() || key.empty() || !Trimmed(section) || !Trimmed(key) || !Trimmed(value)) {
    return 0;
  }
  if (!plat::WriteProfileString(File, section.c_str(), key.c_str(), value.c_str())) return 0;
  ExpectReadBack(section, key, value);
  // The same through a batch, as the settings are written at shutdown: read back
  // from the batch's copy and, once it is written, from the file.
  std::string again = value + "2";
  plat::BeginProfileBatch(File);
  plat::WriteProfileString(File, section.c_str(), key.c_str(), again.c_str());
  ExpectReadBack(section, key, again);
  if (!plat::EndProfileBatch()) __builtin_trap();
  ExpectReadBack(section, key, again);
  return 0;
}
