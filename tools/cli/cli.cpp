// What the companion's commands share: loading the data files and the usage lines.
#include "tools/cli/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "text/data_files.h"

const char* CliDataFolder = nullptr;
bool CliCp1252 = false;

// Loads the five data files from CliDataFolder, or the current folder when none
// was given, and comes back to the current folder. Returns false after telling
// standard error which file or folder failed.
bool LoadCliData() {
  int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (CliDataFolder && (here < 0 || chdir(CliDataFolder) != 0)) {
    std::fprintf(stderr, "quillmere-cli: cannot open the data folder %s\n", CliDataFolder);
    if (here >= 0) close(here);
    return false;
  }
  const char* failed = "";
  const char* problem = "";
  bool loaded = LoadDataFiles(&failed, &problem);
  if (here >= 0) {
    if (CliDataFolder && fchdir(here) != 0) loaded = false;
    close(here);
  }
  if (!loaded)
    std::fprintf(stderr, "quillmere-cli: cannot load the data: %s %s\n", failed, problem);
  return loaded;
}

// Prints the one-line usage of a command (or, for a name not in the table or
// null, of the program) on standard error. Returns ExitUsage.
int PrintUsage(const char* command) {
  for (int i = 0; command && i < CliCommandCount; ++i) {
    if (std::strcmp(CliCommands[i].name, command) != 0) continue;
    std::fprintf(stderr, "usage: quillmere-cli [--data DIR] [--cp1252] %s\n", CliCommands[i].usage);
    return ExitUsage;
  }
  std::fprintf(stderr, "usage: quillmere-cli [--data DIR] [--cp1252] COMMAND ARGS... (commands:");
  for (int i = 0; i < CliCommandCount; ++i) std::fprintf(stderr, " %s", CliCommands[i].name);
  std::fprintf(stderr, ")\n");
  return ExitUsage;
}

// A terminal or an editor reads UTF-8 here, where a lone byte 182 is no character;
// --cp1252 keeps the bytes for tools that compare with the program's own files.
void WriteOut(const char* cp1252, size_t length) {
  if (CliCp1252) {
    std::fwrite(cp1252, 1, length, stdout);
    return;
  }
  // ASCII is the same in UTF-8: its runs go out as they are, eight bytes tested at
  // a time, and only the bytes above 127 are converted.
  size_t start = 0;
  size_t at = 0;
  while (at < length) {
    uint64_t eight = 0;
    if (at + 8 <= length) std::memcpy(&eight, cp1252 + at, 8);
    if (at + 8 <= length && (eight & 0x8080808080808080u) == 0) {
      at += 8;
      continue;
    }
    if (static_cast<unsigned char>(cp1252[at]) < 0x80) {
      ++at;
      continue;
    }
    std::fwrite(cp1252 + start, 1, at - start, stdout);
    std::string utf8 = plat::Cp1252ToUtf8(std::string_view(cp1252 + at, 1));
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    start = ++at;
  }
  std::fwrite(cp1252 + start, 1, length - start, stdout);
}

void WriteOut(const char* cp1252) {
  WriteOut(cp1252, std::strlen(cp1252));
}
