// Writing ranges and verse lists to files through a temporary file.
#include "output/dialogs/file_save.h"

#include <cstring>
#include <string>
#include <string_view>

#include "notes/note_files.h"
#include "notes/note_messages.h"
#include "notes/note_sets.h"
#include "notes/own_files.h"
#include "output/verse_list_text.h"
#include "output/verse_render.h"
#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/memory_blocks.h"
#include "search/search_state.h"
#include "views/shell_links.h"

namespace {

constexpr const char* CannotCreate = "Could not open file for writing";
constexpr const char* CannotWrite = "Error in writing to file";
constexpr const char* NoMemory = "Could not allocate memory for file text";

void SaveError(const char* text) {
  plat::ShowMessage(ShellLinks.mainWindow, text, "Save Error", plat::MessageIcon::Stop,
                    plat::MessageButtons::Ok);
}

// "Could not open file for writing", then the file's name (as the file system keeps
// it, in UTF-8) and why: the system's reason, or that it is one of the program's
// own files.
void CannotCreateError(const std::string& name, const std::string& reason) {
  const std::string text =
      std::string(CannotCreate) + "\n\n" + plat::Utf8ToCp1252(name) + ": " + reason;
  plat::ShowMessage(ShellLinks.mainWindow, text, "Save Error", plat::MessageIcon::Stop,
                    plat::MessageButtons::Ok);
}

// The new file on its way: UTF-8 gathered a large piece at a time, so that a save
// of the whole text makes a few hundred writes, not one per line. Its room, had
// once, holds a piece and the UTF-8 of a whole note after it (three bytes for
// each), so the save never allocates again.
struct SaveFile {
  Replacement replacement;
  std::string pending;
  bool failed = false;
};

constexpr size_t WritePiece = 1 << 16;
constexpr size_t PendingRoom = WritePiece + 3 * NoteBufferSize;

void Flush(SaveFile* f) {
  if (!f->failed && !f->pending.empty()) {
    f->failed = !plat::WriteExact(f->replacement.file, f->pending.data(), f->pending.size());
  }
  f->pending.clear();
}

// Appends program text (cp1252) as UTF-8; false once a write has failed.
bool Write(SaveFile* f, std::string_view cp1252) {
  plat::AppendCp1252AsUtf8(&f->pending, cp1252);
  if (f->pending.size() >= WritePiece) Flush(f);
  return !f->failed;
}

// Has the file's room and its temporary file; false, told, when either cannot be had.
bool OpenSaveFile(const char* name, SaveFile* f) {
  if (!plat::Reserve(&f->pending, PendingRoom)) {
    SaveError(NoMemory);
    return false;
  }
  // The save-file dialog only asks whether to overwrite, and a save over a data file
  // or a note set's file would put a copy of some verses in place of the text or the
  // notes. A FIFO or a device is no file to save in either.
  if (IsOwnFile(name)) {
    CannotCreateError(name, "it is a file of a note set or of the data");
    return false;
  }
  if (BeginOutputReplacement(name, &f->replacement)) return true;
  CannotCreateError(name, plat::FileErrorText(plat::LastFileError()));
  return false;
}

// Ends the file with its zero byte, puts it on disk and in place of the old one.
// Any failure leaves the old file as it was and removes the new one.
bool CloseSaveFile(SaveFile* f) {
  Write(f, std::string_view("\0", 1));
  Flush(f);
  if (f->failed || !FinishReplacement(&f->replacement)) {
    AbandonReplacement(&f->replacement);
    SaveError(CannotWrite);
    return false;
  }
  if (!PutReplacementInPlace(&f->replacement)) {
    const std::string reason = plat::FileErrorText(plat::LastFileError());
    AbandonReplacement(&f->replacement);
    CannotCreateError(f->replacement.target, reason);
    return false;
  }
  return true;
}

void GiveUp(SaveFile* f) {
  AbandonReplacement(&f->replacement);
  SaveError(CannotWrite);
}

struct RangeSave {
  SaveFile* file;
  int set;
  plat::FileHandle notes;
  int verse;                // the verse of the next line
  bool unreadable = false;  // a note could not be read: the save is given up
};

// Writes the verse's line and, when it has a note in the set, the note between
// two empty lines. A note that cannot be read stops the save, which would
// otherwise end as if it had written every note.
bool WriteRangeLine(const char* line, size_t length, void* context) {
  RangeSave* save = static_cast<RangeSave*>(context);
  int v = save->verse++;
  if (!Write(save->file, std::string_view(line, length))) return false;
  if (save->set < 0 || !SetHasNote(save->set, v)) return true;
  char* note = NoteSetTable.noteBuffer;
  note[0] = '\0';
  if (!ReadSetNote(save->set, v, save->notes, note, NoteBufferSize)) {
    save->unreadable = true;
    return false;
  }
  return Write(save->file, "\r\n\r\n") && Write(save->file, note) && Write(save->file, "\r\n\r\n");
}

}  // namespace

bool WriteRangeToFile(int first, int last, const char* name, int set) {
  SaveFile file;
  if (!OpenSaveFile(name, &file)) return false;
  RangeSave save = {&file, set, plat::NoFile, first < FirstVerse ? FirstVerse : first};
  if (set >= 0) {
    save.notes = OpenSetNotes(set, plat::FileHint::Sequential);
    if (save.notes == plat::NoFile) {
      AbandonReplacement(&file.replacement);
      SaveError("Could not open notes file");
      return false;
    }
  }
  RenderRange(first, last, WriteRangeLine, &save);
  if (save.notes != plat::NoFile) plat::CloseFile(save.notes);
  if (save.unreadable) {
    AbandonReplacement(&file.replacement);
    SaveError(note_messages::ReadFailed);
    return false;
  }
  if (file.failed) {
    GiveUp(&file);
    return false;
  }
  return CloseSaveFile(&file);
}

bool SaveVerseList(const char* name) {
  SaveFile file;
  if (!OpenSaveFile(name, &file)) return false;
  char line[VerseListLineSize];
  for (int i = 0; i < VerseListCount; ++i) {
    int v = VerseList[i];
    if (v < FirstVerse || v > LastVerse) continue;
    size_t length = FormatVerseListLine(v, line, sizeof line);
    if (!Write(&file, std::string_view(line, length))) {
      GiveUp(&file);
      return false;
    }
  }
  return CloseSaveFile(&file);
}
