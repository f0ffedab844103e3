// UTF-8 decoding and the ASCII spellings of the non-ASCII characters of the source.
#include "tools/build_data/ascii_spelling.h"

namespace {

struct Spelling {
  char32_t codePoint;
  const char* ascii;
};

// Letters and punctuation that have a plain ASCII form; sorted by code point.
constexpr Spelling Spellings[] = {
    {0xA0, " "},   {0xC0, "A"},   {0xC1, "A"},    {0xC2, "A"},    {0xC4, "A"},     {0xC6, "Ae"},
    {0xC7, "C"},   {0xC8, "E"},   {0xC9, "E"},    {0xCA, "E"},    {0xCB, "E"},     {0xCD, "I"},
    {0xCE, "I"},   {0xCF, "I"},   {0xD1, "N"},    {0xD3, "O"},    {0xD4, "O"},     {0xD6, "O"},
    {0xDA, "U"},   {0xDB, "U"},   {0xDC, "U"},    {0xE0, "a"},    {0xE1, "a"},     {0xE2, "a"},
    {0xE4, "a"},   {0xE6, "ae"},  {0xE7, "c"},    {0xE8, "e"},    {0xE9, "e"},     {0xEA, "e"},
    {0xEB, "e"},   {0xED, "i"},   {0xEE, "i"},    {0xEF, "i"},    {0xF1, "n"},     {0xF3, "o"},
    {0xF4, "o"},   {0xF6, "o"},   {0xFA, "u"},    {0xFB, "u"},    {0xFC, "u"},     {0x152, "Oe"},
    {0x153, "oe"}, {0x2002, " "}, {0x2003, " "},  {0x2009, " "},  {0x2013, "-"},   {0x2014, "--"},
    {0x2018, "'"}, {0x2019, "'"}, {0x201C, "\""}, {0x201D, "\""}, {0x2026, "..."},
};

}  // namespace

// Decodes the UTF-8 sequence at *at and moves *at past it. A malformed or
// truncated sequence gives BadCodePoint and moves past its first byte only, so
// that the caller drops one byte and carries on.
char32_t DecodeUtf8(std::string_view text, size_t* at) {
  const auto lead = static_cast<unsigned char>(text[*at]);
  const int more = lead < 0x80   ? 0
                   : lead < 0xC2 ? -1
                   : lead < 0xE0 ? 1
                   : lead < 0xF0 ? 2
                   : lead < 0xF5 ? 3
                                 : -1;
  if (more == 0) {
    *at += 1;
    return lead;
  }
  if (more < 0 || *at + size_t(more) >= text.size()) {
    *at += 1;
    return BadCodePoint;
  }
  char32_t codePoint = lead & (0x3F >> more);
  for (int i = 1; i <= more; i++) {
    const auto next = static_cast<unsigned char>(text[*at + i]);
    if ((next & 0xC0) != 0x80) {
      *at += 1;
      return BadCodePoint;
    }
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  *at += more + 1;
  return codePoint;
}

// The ASCII spelling of a non-ASCII character (æ gives "ae", the right single
// quote "'"), or null when it has none and is dropped (Hebrew letters and the like).
const char* AsciiSpelling(char32_t codePoint) {
  size_t low = 0;
  size_t high = sizeof(Spellings) / sizeof(Spellings[0]);
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (Spellings[mid].codePoint == codePoint) return Spellings[mid].ascii;
    if (Spellings[mid].codePoint < codePoint)
      low = mid + 1;
    else
      high = mid;
  }
  return nullptr;
}
