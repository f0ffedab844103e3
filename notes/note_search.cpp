// Note search: reading each note of the set that has one and looking for the text
// in it, as a substring or as a whole word.
#include "notes/note_search.h"

#include <cstring>

#include "notes/note_sets.h"

namespace {

// Each note examined is read here, so the note on display stays in noteBuffer.
char workBuffer[NoteBufferSize];

bool IsWordByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Folds the ASCII capitals only; bytes above 127 are left alone.
void LowerInPlace(char* text) {
  for (; *text; ++text)
    if (*text >= 'A' && *text <= 'Z') *text = char(*text - 'A' + 'a');
}

// Reads the note of verse into the work buffer, opening and closing the notes file
// for it. False when the file cannot be opened.
bool ReadWorkNote(int set, int verse) {
  plat::FileHandle notes = OpenSetNotes(set, plat::FileHint::Random);
  if (notes == plat::NoFile) return false;
  ReadSetNote(set, verse, notes, workBuffer, sizeof workBuffer);
  plat::CloseFile(notes);
  return true;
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
NoteSearchOutcome SearchNotes(int set, const NoteSearchRequest& request, NoteSearchMatch* match) {
  if (request.text[0] == 0) return NoteSearchOutcome::NotFound;
  size_t offset = request.offset;
  int last = request.endVerse < LastVerse ? request.endVerse : LastVerse;
  for (int v = request.verse < FirstVerse ? FirstVerse : request.verse; v <= last; ++v) {
    if (request.progress) request.progress(v, request.context);
    if (!SetHasNote(set, v)) {
      offset = 0;
      continue;
    }
    if (!ReadWorkNote(set, v)) return NoteSearchOutcome::ReadError;
    if (!request.caseSensitive) LowerInPlace(workBuffer);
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
