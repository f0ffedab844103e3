// notes export and notes import: a note set of the current folder to and from the
// notes text format.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "notes/note_discovery.h"
#include "notes/note_files.h"
#include "notes/note_messages.h"
#include "notes/note_save.h"
#include "notes/note_sets.h"
#include "notes/note_text.h"
#include "notes/own_files.h"
#include "platform/files.h"
#include "platform/memory_blocks.h"
#include "tools/cli/cli.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "quillmere-cli: %s\n", message.c_str());
  return ExitFailure;
}

// The sets of the current folder, found as the program finds them; none are made
// when there is none.
void FindNoteSets() {
  ReleaseNoteSets();
  if (!plat::FindFiles("*.nmi").empty()) DiscoverNoteSets();
}

int FindSet(const char* name) {
  for (int set = 0; set < NoteSetTable.setCount; ++set) {
    if (SetName(set) == name) return set;
  }
  return -1;
}

// The reason of the last failed file call, after a colon.
std::string Reason() {
  return ": " + plat::FileErrorText(plat::LastFileError());
}

// Reads a whole file; false when it cannot be opened or read (a FIFO or a device is
// refused: it would wait for a writer, and is no file of notes), or when its bytes
// cannot be held, which sets *noMemory.
bool ReadWholeFile(const char* name, std::string* bytes, bool* noMemory) {
  plat::FileHandle file =
      plat::OpenFile(name, plat::FileAccess::Read, plat::FileShare::Read,
                     plat::FileCreate::OpenExisting, plat::FileHint::Sequential);
  if (file == plat::NoFile) return false;
  int64_t size = plat::FileSize(file);
  *noMemory = size > 0 && !plat::Reserve(bytes, size_t(size));
  bool read = size >= 0 && !*noMemory;
  if (read && size > 0) {
    bytes->resize(size_t(size));
    read = plat::ReadExact(file, bytes->data(), bytes->size());
  }
  plat::CloseFile(file);
  return read;
}

// Writes text to a file through a temporary file, or to standard output (a pipe
// too). A symbolic link is written through; a FIFO or a device is refused.
bool WriteText(const char* name, const std::string& text) {
  if (name == nullptr) {
    // A failed write to standard output is told, with its reason, when the
    // companion ends.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return true;
  }
  Replacement r;
  if (!BeginOutputReplacement(name, &r)) return false;
  if (!plat::WriteExact(r.file, text.data(), text.size()) || !FinishReplacement(&r) ||
      !PutReplacementInPlace(&r)) {
    AbandonReplacement(&r);  // deletes a file it made: the reason stays the failure's
    return false;
  }
  plat::FlushFolderOf(r.target);
  return true;
}

// notes export SET [FILE]: the set's notes in the text format, to FILE or to
// standard output. ExitFailure when there is no such set or it cannot be read, or
// when FILE is one of the data's or the note sets' files (an export over Set.nmd
// would put the text in place of the notes), a FIFO or a device.
int ExportNotes(const char* name, const char* file) {
  FindNoteSets();
  int set = FindSet(name);
  if (set < 0) return Fail(std::string("there is no note set \"") + name + "\" here");
  if (file && IsOwnFile(file))
    return Fail(std::string("could not write ") + file +
                ": it is a file of a note set or of the data");
  std::string text;
  if (!ExportNotesText(set, &text)) return Fail(note_messages::ReadFailed);
  if (!WriteText(file, text)) return Fail(std::string("could not write ") + file + Reason());
  return 0;
}

// notes import SET FILE: makes the set hold exactly the notes of FILE (every other
// verse's note becomes empty), in one save through the notes' temporary files and
// under their lock. A set that is not there is made with the notes in it, its files
// put in place whole and only where no file of theirs exists, so that a failure or
// a stop leaves no new set. A file not of the format is refused with its line, and
// nothing changes.
int ImportNotes(const char* name, const char* file) {
  std::string bytes;
  bool noMemory = false;
  if (!ReadWholeFile(file, &bytes, &noMemory))
    return Fail(noMemory ? std::string("not enough memory to read ") + file
                         : std::string("could not read ") + file + Reason());
  std::vector<TextNote> notes;
  NotesTextError error;
  if (!ParseNotesText(bytes, &notes, &error)) {
    std::fprintf(stderr, "quillmere-cli: %s:%d: %s\n", file, error.line, error.message.c_str());
    return ExitFailure;
  }
  FindNoteSets();
  int set = FindSet(name);
  if (set >= 0) {
    NoteSaveResult saved = ReplaceNotes(set, notes);
    return saved == NoteSaveResult::Saved ? 0 : Fail(NoteSaveMessage(saved, set));
  }
  NoteSaveResult made = CreateSetWithNotes(name, notes);
  if (made == NoteSaveResult::Saved) return 0;
  if (made == NoteSaveResult::CreateFailed)
    return Fail(std::string(note_messages::CreateFailed) + ": \"" + name + "\"");
  return Fail(NoteSaveMessageFor(made, name + std::string(NotesExtension)));
}

}  // namespace

// notes export SET [FILE] | notes import SET FILE: reads the data files for the
// references, and the note sets of the notes folder (EnterNotesFolder); FILE is
// taken from the current folder.
int RunNotes(int argc, char** argv) {
  int start = OperandsStart(argc, argv, "notes");
  if (start < 0) return ExitUsage;
  argc -= start;
  argv += start;
  bool exporting = argc >= 2 && argc <= 3 && std::strcmp(argv[0], "export") == 0;
  bool importing = argc == 3 && std::strcmp(argv[0], "import") == 0;
  if (!exporting && !importing) return PrintUsage("notes");
  if (!LoadCliData()) return ExitNoData;
  std::string given = argc == 3 ? argv[2] : "";
  std::string absolute = UserPath(given.c_str());
  int back = EnterNotesFolder();
  if (back == -1) return ExitFailure;
  const std::string& file = back >= 0 ? absolute : given;
  int code = exporting ? ExportNotes(argv[1], argc == 3 ? file.c_str() : nullptr)
                       : ImportNotes(argv[1], file.c_str());
  ReleaseNoteSets();
  LeaveNotesFolder(back);
  return code;
}
