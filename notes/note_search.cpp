// Note search: reading each note of the set that has one and looking for the text
// in it, as a substring or as a whole word.
#include "notes/note_search.h"

#include <algorithm>
#include <cstring>

#include "notes/note_sets.h"

namespace {

// Each note examined is copied here, so the note on display stays in noteBuffer.
char workBuffer[NoteBufferSize];
// The stretch of the notes file that the notes are copied from.
char stretchBytes[2 * NoteBufferSize];

// The notes file of one search, opened once at the first note to search and read
// in stretches: a note is taken from the stretch in memory when it lies inside it,
// else the stretch is read anew from the note's offset. A note is cut to
// NoteBufferSize - 1 bytes, as ReadSetNote cuts it, so a stretch of twice that
// always holds a whole one. Opening, seeking and reading for every note cost a
// search over 31,102 notes of 2 KB ten times a scan of the file's bytes.
struct NotesStretch {
  plat::FileHandle file = plat::NoFile;
  int64_t fileSize = 0;
  int64_t from = 0;  // the file offset of stretchBytes[0]
  size_t held = 0;   // bytes read into it
  ~NotesStretch() {
    if (file != plat::NoFile) plat::CloseFile(file);
  }
};

bool IsWordByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Opens set's notes file for the search (OpenSetNotes takes the offsets anew when
// another copy saved it). False when it cannot be opened.
bool OpenStretch(int set, NotesStretch* s) {
  s->file = OpenSetNotes(set, plat::FileHint::Sequential);
  if (s->file == plat::NoFile) return false;
  s->fileSize = plat::FileSize(s->file);
  return true;
}

// Where verse's stored note ends in the open file: at the next note's offset, or at
// the end of the file for the last verse.
int64_t NoteEnd(const NotesStretch& s, const std::vector<uint32_t>& offsets, int verse) {
  return verse < LastVerse ? int64_t(offsets[verse + 1]) : s.fileSize;
}

// True when verse's note is to be searched: longer than its NUL. Until the file is
// open the offsets in memory decide (SetHasNote); the first note that has one opens
// it, and from then on the open file's offsets and size decide.
bool HasNoteToSearch(int set, int verse, NotesStretch* s, bool* openFailed) {
  if (s->file == plat::NoFile) {
    if (!SetHasNote(set, verse)) return false;
    if (!OpenStretch(set, s)) {
      *openFailed = true;
      return false;
    }
  }
  const std::vector<uint32_t>& offsets = NoteSetTable.entries[set].offsets;
  return NoteEnd(*s, offsets, verse) - int64_t(offsets[verse]) >= 2;
}

// Copies the note of verse into the work buffer, NUL-ended, and folds its ASCII
// capitals when asked; reads the stretch anew from the note when it does not hold
// the note whole. A note that cannot be read is searched as an empty one.
void TakeNote(int set, int verse, bool fold, NotesStretch* s) {
  const std::vector<uint32_t>& offsets = NoteSetTable.entries[set].offsets;
  int64_t start = offsets[verse];
  int64_t want = std::clamp<int64_t>(NoteEnd(*s, offsets, verse) - start, 0, NoteBufferSize - 1);
  if (start < s->from || start + want > s->from + int64_t(s->held)) {
    s->from = start;
    s->held = 0;
    if (!plat::SeekFile(s->file, start) ||
        !plat::ReadSome(s->file, stretchBytes, sizeof stretchBytes, &s->held))
      s->held = 0;
  }
  size_t length = size_t(std::clamp<int64_t>(s->from + int64_t(s->held) - start, 0, want));
  const char* note = stretchBytes + (start - s->from);
  for (size_t i = 0; i < length; ++i) {
    char c = note[i];
    workBuffer[i] = fold && c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
  }
  workBuffer[length] = 0;
}

// The first match in the work buffer's note at or after offset: any occurrence
// with subString, else one with no word byte right before or after it. Returns its
// offset, or -1.
long FindInNote(const NoteSearchRequest& request, size_t offset) {
  size_t length = std::strlen(workBuffer);
  size_t textLength = std::strlen(request.text);
  while (offset <= length) {
    const char* hit = std::strstr(workBuffer + offset, request.text);
    if (!hit) return -1;
    size_t at = size_t(hit - workBuffer);
    bool before = at > 0 && IsWordByte(workBuffer[at - 1]);
    bool after = IsWordByte(workBuffer[at + textLength]);
    if (request.subString || (!before && !after)) return long(at);
    offset = at + textLength;
  }
  return -1;
}

}  // namespace

// Walks the verses from request.verse to endVerse, skipping those without a note
// by the offsets alone; the first verse's note is searched from request.offset.
// The notes file is opened once, at the first note to search, and every note is
// read from that one file: a save by another copy meanwhile is not seen.
NoteSearchOutcome SearchNotes(int set, const NoteSearchRequest& request, NoteSearchMatch* match) {
  if (request.text[0] == 0) return NoteSearchOutcome::NotFound;
  NotesStretch stretch;
  size_t offset = request.offset;
  int last = request.endVerse < LastVerse ? request.endVerse : LastVerse;
  for (int v = request.verse < FirstVerse ? FirstVerse : request.verse; v <= last; ++v) {
    if (request.progress) request.progress(v, request.context);
    bool openFailed = false;
    if (!HasNoteToSearch(set, v, &stretch, &openFailed)) {
      if (openFailed) return NoteSearchOutcome::ReadError;
      offset = 0;
      continue;
    }
    TakeNote(set, v, !request.caseSensitive, &stretch);
    long at = FindInNote(request, offset);
    offset = 0;
    if (at < 0) continue;
    match->verse = v;
    match->offset = size_t(at);
    match->length = std::strlen(request.text);
    return NoteSearchOutcome::Found;
  }
  return NoteSearchOutcome::NotFound;
}
