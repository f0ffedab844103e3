#include "search/key_words.h"

#include <cstdint>
#include <cstring>

#include "search/phrase_search.h"
#include "search/search_state.h"
#include "search/search_words.h"
#include "text/verse_text.h"

// Inserts "{" before and "}" after the count bytes at position at of text (length
// bytes plus its zero byte).
static void InsertBraces(char* text, size_t length, size_t at, size_t count) {
  std::memmove(text + at + count + 2, text + at + count, length - at - count + 1);
  std::memmove(text + at + 1, text + at, count);
  text[at] = '{';
  text[at + count + 1] = '}';
}

// True when the occurrence at..at+count of haystack has no letter on either side.
static bool IsWholeWordAt(const char* haystack, size_t at, size_t count) {
  if (at > 0 && IsLetter(static_cast<unsigned char>(haystack[at - 1]))) return false;
  return !IsLetter(static_cast<unsigned char>(haystack[at + count]));
}

// Marks every occurrence of one word in text (searched in lower when it is not
// null, kept aligned with text), whole words only unless SubString is on. Marks
// are placed only while two more bytes fit in limit; returns the new length.
static size_t MarkOneWord(char* text, char* lower, size_t length, size_t limit, const char* word) {
  const char* haystack = lower != nullptr ? lower : text;
  size_t count = std::strlen(word);
  size_t from = 0;
  for (const char* hit; (hit = std::strstr(haystack + from, word)) != nullptr;) {
    size_t at = static_cast<size_t>(hit - haystack);
    if (!SubString && !IsWholeWordAt(haystack, at, count)) {
      from = at + count;
      continue;
    }
    if (length + 2 >= limit) break;
    InsertBraces(text, length, at, count);
    if (lower != nullptr) InsertBraces(lower, length, at, count);
    length += 2;
    ++OccurrenceCount;
    from = at + count + 1;  // on the inserted "}"
  }
  return length;
}

// Word marking: each word of SearchText in turn, on the text as marked so far, so
// that a word typed twice is marked twice ("{{word}}"). Case-insensitive, the
// search runs in a lower-case copy that receives the same braces.
static void MarkWords(char* text, size_t capacity) {
  SearchWordList words;
  CutSearchWords(SearchText, !CaseSensitive, &words);
  if (words.count == 0) return;
  char lowerCopy[LowerCopySize];
  char* lower = nullptr;
  size_t limit = capacity;
  size_t length = std::strlen(text);
  if (!CaseSensitive) {
    if (length >= sizeof lowerCopy) return;
    std::memcpy(lowerCopy, text, length + 1);
    LowerCaseBytes(lowerCopy, length);
    lower = lowerCopy;
    if (limit > sizeof lowerCopy) limit = sizeof lowerCopy;
  }
  for (int i = 0; i < words.count; ++i) {
    length = MarkOneWord(text, lower, length, limit, words.words[i]);
  }
}

enum : uint8_t { OpenMark = 1, CloseMark = 2 };

// The normalised copy of a text with, per character, where it came from and its marks.
struct PhraseMarkCopy {
  char letters[PhraseMarkSlots];
  int32_t from[PhraseMarkSlots];
  uint8_t marks[PhraseMarkSlots];
  int length;
};

// Builds the normalised copy of text (letters, spaces, apostrophes), lower-cased
// unless CaseSensitive is on, with every mark slot cleared.
static void BuildPhraseMarkCopy(const char* text, PhraseMarkCopy* copy) {
  int n = 0;
  for (int i = 0; text[i] != '\0' && n < PhraseMarkSlots - 1; ++i) {
    char c = text[i];
    if (!IsSearchWordByte(static_cast<unsigned char>(c)) && c != ' ') continue;
    copy->letters[n] = CaseSensitive ? c : LowerLetter(c);
    copy->from[n] = i;
    copy->marks[n] = 0;
    ++n;
  }
  copy->letters[n] = '\0';
  copy->marks[n] = 0;
  copy->length = n;
}

// Gives every word of each occurrence of PhraseText its own opening and closing
// mark; counts the occurrences. Returns the number of marks given.
static int FindPhraseMarks(PhraseMarkCopy* copy, size_t phraseLength) {
  int marks = 0;
  char* letters = copy->letters;
  size_t from = 0;
  for (const char* hit; (hit = std::strstr(letters + from, PhraseText)) != nullptr;) {
    size_t q = static_cast<size_t>(hit - letters);
    size_t e = q + phraseLength;
    ++OccurrenceCount;
    copy->marks[q] |= OpenMark;
    for (size_t r = q; r < e; ++r) {
      if (letters[r + 1] == ' ' || letters[r + 1] == '\0') copy->marks[r] |= CloseMark;
      if (letters[r] == ' ') copy->marks[r + 1] |= OpenMark;
    }
    from = e;
  }
  for (int p = 0; p < copy->length; ++p) marks += (copy->marks[p] & 1) + (copy->marks[p] >> 1);
  return marks;
}

// Inserts one byte at position at of text (length bytes plus its zero byte).
static void InsertByte(char* text, size_t length, size_t at, char c) {
  std::memmove(text + at + 1, text + at, length - at + 1);
  text[at] = c;
}

// Phrase marking: braces around each word of every occurrence of PhraseText in the
// normalised copy, applied to the text from the highest position down so that the
// positions still to be used do not move. When the marks would not fit in capacity
// none is placed; the occurrences are still counted.
static void MarkPhrase(char* text, size_t capacity) {
  size_t phraseLength = std::strlen(PhraseText);
  if (phraseLength == 0) return;
  PhraseMarkCopy copy;
  BuildPhraseMarkCopy(text, &copy);
  int marks = FindPhraseMarks(&copy, phraseLength);
  size_t length = std::strlen(text);
  if (length + static_cast<size_t>(marks) >= capacity) return;
  for (int p = copy.length - 1; p >= 0; --p) {
    size_t at = static_cast<size_t>(copy.from[p]);
    if (copy.marks[p] & CloseMark) InsertByte(text, length++, at + 1, '}');
    if (copy.marks[p] & OpenMark) InsertByte(text, length++, at, '{');
  }
}

// Marks the key words of the last search in text, a modifiable zero-terminated
// copy of a verse text inside a buffer of capacity bytes: "{" before and "}" after
// each key word, by phrase when PhraseMarking is on, else word by word. Adds one to
// OccurrenceCount per word mark, or per phrase found. Never writes past capacity:
// marks that would not fit are left out.
void MarkKeyWords(char* text, size_t capacity) {
  if (PhraseMarking)
    MarkPhrase(text, capacity);
  else
    MarkWords(text, capacity);
}
