// The reference parser: ParseReference and the helpers that read a book, a
// chapter and verse, and the end of a range.
#include <algorithm>
#include <climits>
#include <cstring>

#include "text/reference.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
bool IsAlphanumeric(char c) {
  return IsLetter(c) || IsDigit(c);
}
bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// True when the first n characters of text and name are equal ignoring case. A
// text shorter than n differs at its zero byte, so nothing past it is read.
bool SameStart(const char* text, const char* name, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (Lower(text[i]) != Lower(name[i])) return false;
  return true;
}

const char* SkipLetters(const char* at) {
  while (IsLetter(*at)) ++at;
  return at;
}

const char* SkipDigits(const char* at) {
  while (IsDigit(*at)) ++at;
  return at;
}

// Reads a decimal number as the standard text-to-integer conversion does: blanks
// skipped, an optional sign, then digits; no digits gives 0. Beyond the int range
// the value saturates instead of overflowing.
int ReadNumber(const char* at) {
  while (IsBlank(*at)) ++at;
  bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  long long n = 0;
  for (; IsDigit(*at) && n <= INT_MAX; ++at) n = n * 10 + (*at - '0');
  if (n > INT_MAX) return negative ? INT_MIN : INT_MAX;
  return static_cast<int>(negative ? -n : n);
}

// The position after the number ReadNumber reads at the same place.
const char* SkipNumber(const char* at) {
  while (IsBlank(*at)) ++at;
  if (*at == '-' || *at == '+') ++at;
  return SkipDigits(at);
}

// Cuts the text after its last letter or digit; the first character always stays.
void TrimEnd(char* text) {
  for (size_t i = std::strlen(text); i > 1 && !IsAlphanumeric(text[i - 1]); --i) text[i - 1] = '\0';
}

// Removes every space that directly follows the digit, anywhere in the text.
void JoinAfter(char* text, char digit) {
  char* out = text;
  for (const char* in = text; *in; ++in)
    if (!(*in == ' ' && out > text && out[-1] == digit)) *out++ = *in;
  *out = '\0';
}

// Book by abbreviation: the first of the 66, in book order, that the text starts
// with. Returns its length, or -1 when none fits.
int MatchAbbreviation(const char* at, int* book) {
  for (int b = 1; b <= BookCount; ++b) {
    size_t length = std::strlen(BookAbbreviations[b]);
    if (!SameStart(at, BookAbbreviations[b], length)) continue;
    *book = b;
    return static_cast<int>(length);
  }
  return -1;
}

// Book by full name: with n the letters at the start of the text, the first name
// (its leading digit joined to it, "1Samuel") whose first min(n, length)
// characters the text starts with. With n = 0 that is Genesis, taking nothing.
// Returns the characters taken, or -1 when no name fits.
int MatchFullName(const char* at, int* book) {
  size_t n = static_cast<size_t>(SkipLetters(at) - at);
  for (int b = 1; b <= BookCount; ++b) {
    char joined[24];
    const char* name = BookNames[b];
    bool numbered = IsDigit(name[0]) && name[1] == ' ';
    std::strcpy(joined, numbered ? name + 1 : name);
    if (numbered) joined[0] = name[0];
    size_t m = std::min(n, std::strlen(joined));
    if (!SameStart(at, joined, m)) continue;
    *book = b;
    return static_cast<int>(m);
  }
  return -1;
}

// Recognises a book at *at by abbreviation, else by full name, and moves past
// what it took. False when no book fits.
bool ReadBook(const char** at, int* book) {
  int taken = MatchAbbreviation(*at, book);
  if (taken < 0) taken = MatchFullName(*at, book);
  if (taken < 0) return false;
  *at += taken;
  return true;
}

// Reads a chapter at *at and, when a ":" (else a ".") follows anywhere in the rest
// of the text, the verse after it, moving *at past the separator. *verse keeps
// its value when there is no separator. False for a chapter or verse of 0.
bool ReadChapterAndVerse(const char** at, int* chapter, int* verse) {
  *chapter = ReadNumber(*at);
  if (*chapter == 0) return false;
  *at = SkipNumber(*at);
  const char* separator = std::strchr(*at, ':');
  if (!separator) separator = std::strchr(*at, '.');
  if (!separator) return true;
  *verse = ReadNumber(separator + 1);
  *at = separator + 1;
  return *verse != 0;
}

// The end of a range from the cursor after the first part (book, chapter and
// verse as read, 0 when not given). Returns false when a second book or a
// number of the second part is not acceptable.
bool ReadRangeEnd(const char* at, int book, int chapter, int verse, int first, int* last) {
  at = SkipDigits(at);
  while (*at && !IsAlphanumeric(*at)) ++at;
  if (!*at) {
    *last = chapter == 0 ? FindVerse(book, ToTheEnd, ToTheEnd)
            : verse == 0 ? FindVerse(book, chapter, ToTheEnd)
                         : first;
    return true;
  }
  const char* look = at;
  while (*look && !IsLetter(*look)) ++look;
  if (*look && !ReadBook(&at, &book)) return false;
  at = SkipLetters(at);
  int chapter2 = ToTheEnd;
  int verse2 = ToTheEnd;
  if (*at && !ReadChapterAndVerse(&at, &chapter2, &verse2)) return false;
  *last = FindVerse(book, chapter2, verse2);
  return true;
}

}  // namespace

// Parses a reference: a book (an abbreviation, or any leading part of a full
// name, in any case; none at all means Genesis), then optionally a chapter and a
// ":" or "." and a verse; with last not null, optionally a second part after a
// dash or any other punctuation: a chapter, chapter and verse, or a book with
// either. Accepted forms, first and last: B (the whole book), B C (the chapter),
// B C:V (the verse), B C:V - C2, B C:V - C2:V2, B C - B2, B - B2 C2:V2,
// B C:V - B2 C2. Too large numbers clamp to the end of the book or chapter; a bare
// number after the dash is a chapter; reversed parts are exchanged. The text is
// trimmed and its numbered books joined in place. Returns false when no book
// fits, or a chapter or verse is 0 or missing after its separator; *first and
// *last then mean nothing.
bool ParseReference(char* text, int* first, int* last) {
  TrimEnd(text);
  for (char digit : {'1', '2', '3'}) JoinAfter(text, digit);
  const char* at = text;
  int book = 0;
  if (!ReadBook(&at, &book)) return false;
  at = SkipLetters(at);
  while (*at && !IsAlphanumeric(*at) && *at != '-') ++at;
  int chapter = 0;
  int verse = 0;
  if (IsDigit(*at) && !ReadChapterAndVerse(&at, &chapter, &verse)) return false;
  *first = FindVerse(book, chapter, verse);
  if (!last) return true;
  if (!ReadRangeEnd(at, book, chapter, verse, *first, last)) return false;
  if (*last < *first) std::swap(*first, *last);
  return true;
}
