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
#include "notes/note_set_files.h"
#include "notes/note_sets.h"
#include "notes/note_text.h"
#include "notes/own_files.h"
#include "platform/files.h"
#include "platform/memory_blocks.h"
#include "text/reference.h"
#include "tools/cli/cli.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "quillmere-cli: %s\n", message.c_str());
  return ExitFailure;
}

// Loads the set called name as the only set of the table. Set: it is there and
// loaded (slot 0). NoSet: the folder has no index of that name. Refused: the set
// does not load, which has been told, naming the file and the reason.
enum class Found { Set, NoSet, Refused };
Found FindSet(const char* name) {
  RefusedSet refused;
  NamedSetLoad load = LoadNamedNoteSet(name, &refused);
  if (load == NamedSetLoad::Loaded) return Found::Set;
  if (load == NamedSetLoad::NoSuchSet) return Found::NoSet;
  Fail("the note set \"" + refused.name + "\" cannot be used: " + RefusalText(refused));
  return Found::Refused;
}

// True when the name typed (UTF-8) holds only characters that cp1252 has, which
// the program can show on its tab.
bool NameFitsCp1252(const char* name) {
  return SetFileBase(SetNameOfFileBase(name)) == name;
}

// Why a new set called name could not be made: its name, or the file the save
// could not make (one already there among them) with the system's reason.

std::string CreateFailure(const char* name) {
  std::string why = SaveCreateFailure();
  if (!IsSafeSetName(name))
    why = "a set's name holds no \"/\" and at most 98 characters";
  else if (!NameFitsCp1252(name))
    why = "a set's name can hold only the characters of Windows-1252";
  return std::string(note_messages::CreateFailed) + ": \"" + name + "\"" +
         (why.empty() ? "" : ": " + why);
}

// The reason of the last failed file call, after a colon.
std::string Reason() {
  return ": " + plat::FileErrorText(plat::LastFileError());
}

// A note longer than a note can be (written by another program) is exported whole;
// the user hears that an import takes it back only once it is shortened.
void WarnOverLong(int set, int verse) {
  char reference[64];
  FormatFullReference(verse, reference, sizeof reference);
  std::fprintf(stderr,
               "quillmere-cli: the note on %s is %s characters long, more than a note can hold "
               "(%s): it was exported whole, and an import takes it back once it is shortened\n",
               reference, WithCommas(StoredNoteLength(set, verse)).c_str(),
               WithCommas(MaxNoteLength).c_str());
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
// standard output (no FILE, or "-"; a file named "-" is written as "./-"). ExitFailure when there
// is no such set or it cannot be read, or when FILE is one of the data's or the note sets' files
// (an export over Set.nmd would put the text in place of the notes), a FIFO or a device.
int ExportNotes(const char* name, const char* file) {
  Found found = FindSet(name);
  if (found == Found::Refused) return ExitFailure;
  if (found == Found::NoSet) return Fail(std::string("there is no note set \"") + name + "\" here");
  if (file && IsOwnFile(file))
    return Fail(std::string("could not write ") + file +
                ": it is a file of a note set or of the data");
  const int set = 0;
  std::string text;
  std::vector<int> overLong;
  if (!ExportNotesText(set, &text, &overLong)) return Fail(note_messages::ReadFailed);
  for (int v : overLong) WarnOverLong(set, v);
  if (!WriteText(file, text)) return Fail(std::string("could not write ") + file + Reason());
  return 0;
}

// What an import does to a set: the notes it adds (the verse had none), changes and
// removes (the file holds none for a verse that has one).
struct ImportCounts {
  int added = 0, changed = 0, removed = 0;
};

// Compares the notes of set with those of the file, reading the set's notes that
// the file gives too. False when the set's notes cannot be read.
bool CountImport(int set, const std::vector<TextNote>& notes, ImportCounts* counts) {
  plat::FileHandle file = OpenSetNotes(set, plat::FileHint::Sequential);
  if (file == plat::NoFile) return false;
  std::vector<char> old(NoteBufferSize);
  size_t next = 0;
  bool read = true;
  for (int v = FirstVerse; v <= LastVerse && read; ++v) {
    const bool given = next < notes.size() && notes[next].verse == v;
    const bool held = StoredNoteLength(set, v) > 0;
    if (given && !held) ++counts->added;
    if (!given && held) ++counts->removed;
    if (given && held) {
      read = ReadSetNote(set, v, file, old.data(), old.size());
      if (read && notes[next].text != old.data()) ++counts->changed;
    }
    if (given) ++next;
  }
  plat::CloseFile(file);
  return read;
}

// "12 notes added, 3 changed, 0 removed", on standard output.
void PrintCounts(const ImportCounts& c) {
  std::printf("%d note%s added, %d changed, %d removed\n", c.added, c.added == 1 ? "" : "s",
              c.changed, c.removed);
}

// notes import [--replace] SET FILE: makes the set hold exactly the notes of FILE, in
// one save through the notes' temporary files and under their lock, and prints what
// it added, changed and removed. An import that would remove notes of the set (a
// verse that has one and that FILE does not give) is refused unless replace is
// given, and nothing changes: a file holding fewer notes, or none, used to empty
// the set. A set that is not there is made with the notes in it, its files put in
// place whole and only where no file of theirs exists, so that a failure or a stop
// leaves no new set. A file not of the format is refused with its line, and nothing
// changes.
int ImportNotes(const char* name, const char* file, bool replace) {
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
  Found found = FindSet(name);
  if (found == Found::Refused) return ExitFailure;
  ImportCounts counts;
  if (found == Found::Set) {
    if (!CountImport(0, notes, &counts)) return Fail(note_messages::ReadFailed);
    if (counts.removed > 0 && !replace)
      return Fail("the import would remove " + WithCommas(counts.removed) + " note" +
                  (counts.removed == 1 ? "" : "s") + " of \"" + name + "\" that " + file +
                  " does not hold; nothing was changed (--replace removes them)");
    NoteSaveResult saved = ReplaceNotes(0, notes);
    if (saved != NoteSaveResult::Saved) return Fail(NoteSaveMessage(saved, 0));
    PrintCounts(counts);
    return 0;
  }
  if (!NameFitsCp1252(name)) return Fail(CreateFailure(name));
  NoteSaveResult made = CreateSetWithNotes(SetNameOfFileBase(name).c_str(), notes);
  counts.added = int(notes.size());
  if (made == NoteSaveResult::Saved) return PrintCounts(counts), 0;
  if (made == NoteSaveResult::CreateFailed) return Fail(CreateFailure(name));
  return Fail(NoteSaveMessageFor(made, name + std::string(NotesExtension)));
}

}  // namespace

// notes export SET [FILE] | notes import [--replace] SET FILE: reads the data files for the
// references, and the note sets of the notes folder (EnterNotesFolder); FILE is
// taken from the current folder.
int RunNotes(int argc, char** argv) {
  int start = OperandsStart(argc, argv, "notes");
  if (start < 0) return ExitUsage;
  argc -= start;
  argv += start;
  bool exporting = argc >= 2 && argc <= 3 && std::strcmp(argv[0], "export") == 0;
  bool replace =
      argc == 4 && std::strcmp(argv[0], "import") == 0 && std::strcmp(argv[1], "--replace") == 0;
  if (replace) {
    argv[1] = argv[0];  // "--replace" taken, the operands follow "import"
    --argc;
    ++argv;
  }
  bool importing = argc == 3 && std::strcmp(argv[0], "import") == 0;
  if (!exporting && !importing) return PrintUsage("notes");
  if (!LoadCliData()) return ExitNoData;
  // "-" is standard output, as for other tools; a file of that name is "./-".
  bool toFile = argc == 3 && !(exporting && std::strcmp(argv[2], "-") == 0);
  std::string given = toFile ? argv[2] : "";
  std::string absolute = UserPath(given.c_str());
  int back = EnterNotesFolder();
  if (back == -1) return ExitFailure;
  const std::string& file = back >= 0 ? absolute : given;
  int code = exporting ? ExportNotes(argv[1], toFile ? file.c_str() : nullptr)
                       : ImportNotes(argv[1], file.c_str(), replace);
  ReleaseNoteSets();
  LeaveNotesFolder(back);
  return code;
}
