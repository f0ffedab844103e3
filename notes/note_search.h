#pragma once
// Note search: the first occurrence of a text in the notes of a set, verse by
// verse from a position up to an end verse.
#include <cstddef>

struct NoteSearchRequest {
  const char* text = "";  // lower case already when caseSensitive is off
  bool caseSensitive = false;
  bool subString = false;  // off: the occurrence must stand as a whole word
  int verse = 0;           // where the search starts
  size_t offset = 0;       // ... and the byte offset in that verse's note
  int endVerse = 0;        // the last verse searched
  void (*progress)(int verse, void* context) = nullptr;  // called for every verse
  void* context = nullptr;
};

struct NoteSearchMatch {
  int verse = -1;
  size_t offset = 0;  // of the occurrence in the stored note
  size_t length = 0;
};

enum class NoteSearchOutcome { Found, NotFound, ReadError };

// Searches set's notes. Found fills match; ReadError means the notes file could not
// be opened ("Error reading note file"). noteBuffer is not touched.
NoteSearchOutcome SearchNotes(int set, const NoteSearchRequest& request, NoteSearchMatch* match);
