// Cross-reference lists: finding the "#" line around a position of a note and
// reading the references on it into verse indexes.
#include "notes/cross_refs.h"

#include <cstring>
#include <string>

#include "text/verse_records.h"

namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// True when the first count bytes of a and b agree without regard to case; a NUL
// in a only agrees with a NUL in b.
bool SameLetters(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
    if (a[i] == 0) return true;
  }
  return true;
}

// The number at text, read over its digits; held below a million, so a long run
// of digits names no verse instead of overflowing.
int ReadNumber(const char* text) {
  int n = 0;
  for (; IsDigit(*text); ++text) n = n < 100000 ? n * 10 + (*text - '0') : n;
  return n;
}

// The reference text of the line that holds position at: from the first letter or
// digit after the line's "#" up to the line feed. False when the line has no "#"
// before at.
bool FindReferenceLine(const char* note, size_t length, size_t at, std::string* line) {
  size_t p = at < length ? at : length;
  auto byte = [&](size_t i) { return i < length ? note[i] : '\0'; };
  while (p != 0 && byte(p) != '#') {
    if (byte(p) == '\n') return false;
    --p;
  }
  if (byte(p) != '#') return false;
  while (p < length && note[p] != '\n' && !IsLetter(note[p]) && !IsDigit(note[p])) ++p;
  size_t end = p;
  while (end < length && note[end] != '\n') ++end;
  line->assign(note + p, end - p);
  return true;
}

// Cuts the token at *at: digits when a letter follows them, then letters, spaces,
// and digits, colons and full stops. Returns the separator after it, which the
// token's end replaces with a NUL; *at moves past the separator.
char CutToken(char* text, size_t* at) {
  size_t p = *at;
  if (IsDigit(text[p]) && IsLetter(text[p + 1]))
    while (IsDigit(text[p])) ++p;
  while (IsLetter(text[p])) ++p;
  while (text[p] == ' ') ++p;
  while (IsDigit(text[p]) || text[p] == ':' || text[p] == '.') ++p;
  char separator = text[p];
  text[p] = 0;
  *at = p + 1;
  return separator;
}

// Skips what a book name takes of the token: count bytes, then letters and spaces.
const char* SkipBookName(const char* token, size_t count) {
  token += count;
  while (IsLetter(*token)) ++token;
  while (*token == ' ') ++token;
  return token;
}

// The book that the token begins with, by abbreviation and then by full name
// (compared without its space, "1Samuel"), in book order; 0 for none. *rest
// receives the token after the book's name.
int ReadBook(const char* token, const char** rest) {
  for (int book = 1; book <= BookCount; ++book) {
    const char* abbreviation = BookAbbreviations[book];
    if (SameLetters(token, abbreviation, std::strlen(abbreviation))) {
      *rest = SkipBookName(token, 1);
      return book;
    }
  }
  size_t n = 1;
  while (IsLetter(token[n])) ++n;
  for (int book = 1; book <= BookCount; ++book) {
    std::string name = BookNames[book];
    if (name.size() > 1 && name[1] == ' ') name.erase(1, 1);
    size_t count = n < name.size() ? n : name.size();
    if (SameLetters(token, name.c_str(), count)) {
      *rest = SkipBookName(token, count);
      return book;
    }
  }
  return 0;
}

// The list being built and the book, chapter and verse in effect.
struct Reading {
  int* list;
  int capacity;
  int count = 0;
  int book = 0, chapter = 0, verse = 0;
};

bool Append(Reading* r, int v) {
  if (r->count == r->capacity) return false;
  r->list[r->count++] = v;
  return true;
}

// Reads one token into the list. False when it cannot be read (parsing ends) or
// the list is full.
bool ReadToken(Reading* r, const char* token, char separator, const char* afterSeparator) {
  if (IsLetter(token[0]) || (token[0] && IsLetter(token[1]))) {
    int book = ReadBook(token, &token);
    if (book == 0) return false;
    r->book = book;
  }
  if (!IsDigit(*token)) return false;
  int first = ReadNumber(token);
  if (first == 0) return false;
  while (IsDigit(*token)) ++token;
  const char* mark = std::strchr(token, ':');
  if (!mark) mark = std::strchr(token, '.');
  if (mark) {
    int verse = ReadNumber(mark + 1);
    if (verse == 0) return false;
    r->chapter = first;
    r->verse = verse;
  } else {
    r->verse = first;
  }
  if (!Append(r, FindVerse(r->book, r->chapter, r->verse))) return false;
  if (separator != '-') return true;
  // A range adds the verses before its end, within the chapter; the end itself is
  // the next token.
  int end = ReadNumber(afterSeparator);
  for (int verse = r->verse + 1; verse < end; ++verse) {
    int v = FindVerse(r->book, r->chapter, verse);
    if (VerseChapter(v) != r->chapter || VerseNumber(v) != verse) break;
    if (!Append(r, v)) return false;
  }
  return true;
}

}  // namespace

// Reference lines read as "#" and then tokens separated by one byte each (space,
// comma, semicolon, hyphen, CR). A token is [book] [chapter:]verse, the chapter
// also written chapter.verse; a book is an abbreviation ("Ge", "1Jo") or the start
// of a full name ("Gen", "1John", "Phil"); a lone number is a verse of the chapter
// in effect; "a-b" adds the verses from a to b within a's chapter. A token that
// cannot be read ends the list, keeping what came before it.
int BuildCrossReferences(const char* note, size_t length, size_t at, int noteVerse, int* list,
                         int capacity) {
  std::string line;
  if (noteVerse < FirstVerse || noteVerse > LastVerse) return -1;
  if (!FindReferenceLine(note, length, at, &line)) return -1;
  line.push_back(0);
  line.push_back(0);
  Reading r{list, capacity};
  r.book = VerseBook(noteVerse);
  r.chapter = VerseChapter(noteVerse);
  r.verse = VerseNumber(noteVerse);
  char* text = line.data();
  size_t pos = 0;
  while (text[pos] != 0) {
    size_t start = pos;
    char separator = CutToken(text, &pos);
    if (!ReadToken(&r, text + start, separator, text + pos)) break;
  }
  return r.count;
}
