// What the companion's commands share: loading the data files and the usage lines.
#include "tools/cli/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "notes/first_start.h"
#include "platform/encoding.h"
#include "strongs/strongs_data.h"
#include "text/data_files.h"
#include "text/data_places.h"
#include "topics/topics_data.h"

const char* CliDataFolder = nullptr;
bool CliCp1252 = false;

namespace {

// The folder the data files were loaded from ("" for the current one).
std::string DataFolder;

// Runs load in folder ("" for the current one) and comes back to the current
// folder. Returns false when the folder cannot be entered or left, after saying
// so, or when load fails.
template <class Load>
bool InFolder(const char* folder, Load load) {
  int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder[0] != '\0' && (here < 0 || chdir(folder) != 0)) {
    std::fprintf(stderr, "quillmere-cli: cannot open the data folder %s\n", folder);
    if (here >= 0) close(here);
    return false;
  }
  bool loaded = load();
  if (here >= 0) {
    if (folder[0] != '\0' && fchdir(here) != 0) loaded = false;
    close(here);
  }
  return loaded;
}

// Loads the five data files of a folder ("" for the current one) and comes back
// to the current folder. Returns false after telling standard error which file or
// folder failed.
bool LoadDataIn(const char* folder) {
  const char* failed = nullptr;
  const char* problem = "";
  DataFolder = folder;
  const bool loaded = InFolder(folder, [&] { return LoadDataFiles(&failed, &problem); });
  if (!loaded && failed)
    std::fprintf(stderr, "quillmere-cli: cannot load the data: %s %s\n", failed, problem);
  return loaded;
}

// Each line of a text after the first with the companion's name before it.
void PrintLines(const std::string& text) {
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::fprintf(stderr, "quillmere-cli: %.*s\n", int(end - at), text.c_str() + at);
    at = end + 1;
  }
}

}  // namespace

bool LoadCliStrongs() {
  std::string problem;
  if (InFolder(DataFolder.c_str(), [&] { return LoadStrongsData(&problem); })) return true;
  if (!problem.empty())
    std::fprintf(stderr, "quillmere-cli: the Strong's numbers cannot be used: %s\n",
                 problem.c_str());
  return false;
}

bool LoadCliTopics() {
  std::string problem;
  if (InFolder(DataFolder.c_str(), [&] { return LoadTopicData(&problem); })) return true;
  if (!problem.empty())
    std::fprintf(stderr, "quillmere-cli: the topics cannot be used: %s\n", problem.c_str());
  return false;
}

bool LoadCliData() {
  if (CliDataFolder != nullptr) return LoadDataIn(CliDataFolder);
  DataPlaces places = FindDataPlaces(OwnExecutable());
  if (!LoadDataIn(places.data.c_str())) {
    if (!places.found) PrintLines(LookedInText(places));
    return false;
  }
  return true;
}

int EnterNotesFolder() {
  if (CliDataFolder != nullptr) return -2;
  DataPlaces places = FindDataPlaces(OwnExecutable());
  if (places.currentFolder) return -2;
  int back = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (back < 0 || places.notes.empty() || !MakeFolderPath(places.notes) ||
      chdir(places.notes.c_str()) != 0) {
    std::fprintf(stderr, "quillmere-cli: cannot use the note folder %s\n",
                 places.notes.empty() ? "(no HOME)" : places.notes.c_str());
    if (back >= 0) close(back);
    return -1;
  }
  if (!PrepareNoteFolder(places.shipped))
    std::fprintf(stderr, "quillmere-cli: could not put the shipped note sets into %s\n",
                 places.notes.c_str());
  return back;
}

void LeaveNotesFolder(int back) {
  if (back < 0) return;
  if (fchdir(back) != 0) std::fputs("quillmere-cli: cannot come back to the folder\n", stderr);
  close(back);
}

std::string UserPath(const char* name) {
  if (name == nullptr || name[0] == '/') return name ? name : "";
  char here[4096];
  if (getcwd(here, sizeof here) == nullptr) return name;
  return std::string(here) + "/" + name;
}

int NextOption(CliOptions* o) {
  if (!o->started) {
    optind = 0;  // a fresh scan, also for a second run in one process
    opterr = 0;
    o->started = true;
  }
  int c = getopt_long(o->argc + 1, o->argv - 1, "+:", o->longs, nullptr);
  o->value = optarg;
  o->operand = optind - 1;
  if (c != '?' && c != ':') return c;
  PrintUsage(o->command);
  const char* bad = o->argv[optind - 2];
  if (c == ':')
    std::fprintf(stderr, "quillmere-cli: option %s needs a value\n", bad);
  else if (optopt != 0)
    std::fprintf(stderr, "quillmere-cli: unknown option -%c\n", optopt);
  else
    std::fprintf(stderr, "quillmere-cli: unknown option %s\n", bad);
  return '?';
}

int OperandsStart(int argc, char** argv, const char* command) {
  const option none[] = {{nullptr, 0, nullptr, 0}};
  CliOptions options{argc, argv, command, none};
  return NextOption(&options) == -1 ? options.operand : -1;
}

int BadValue(const char* command, const char* option, const char* value) {
  PrintUsage(command);
  std::fprintf(stderr, "quillmere-cli: %s does not take the value \"%s\"\n", option, value);
  return ExitUsage;
}

void PrintHelp() {
  std::printf("usage: quillmere-cli [--data DIR] [--cp1252] COMMAND ARGS...\n\nCommands:\n");
  for (int i = 0; i < CliCommandCount; ++i)
    std::printf("  %-8s%s\n", CliCommands[i].name, CliCommands[i].help);
  std::printf(
      "\nOptions:\n"
      "  --data DIR  read the data files of DIR (the note sets stay in the current folder)\n"
      "  --cp1252    write the text's stored Windows-1252 bytes instead of UTF-8\n"
      "  --help      print this help and exit\n"
      "  --version   print the version and exit\n"
      "\nRun a command without arguments for its own options. Without --data the data\n"
      "files are read from the current folder when it holds them, else from the\n"
      "installed data folder, and the note sets are those of the user's data folder,\n"
      "$XDG_DATA_HOME/quillmere (by default ~/.local/share/quillmere).\n");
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
