// The data check of every verse text: its bytes, length and brackets.
#include "text/verse_text.h"
#include "tools/build_data/check_parts.h"

namespace {

// What is wrong with one byte of a text, or null. Only plain printable ASCII is
// stored, the paragraph mark only first and glued to a letter or "[", and never
// the braces the highlighter reserves or a run of two spaces.
const char* ByteFault(std::string_view text, size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
  if (c == ParagraphMark && at > 0) return "has the paragraph mark after its first byte";
  if (c == ParagraphMark && !IsLetter(next) && next != '[') {
    return "has the paragraph mark not followed directly by a letter or \"[\"";
  }
  if (c == ParagraphMark) return nullptr;
  if (c == '{' || c == '}') return "contains \"{\" or \"}\"";
  if (c < 32 || c >= 127) return "contains a byte that is not plain ASCII";
  if (c == ' ' && (at == 0 || next == 0 || next == ' '))
    return "has a leading, trailing or double space";
  return nullptr;
}

// What is wrong with the brackets of a text, or null: every "[" is closed by a
// "]" before the next "[", and no "]" comes without one.
const char* BracketFault(std::string_view text) {
  bool open = false;
  for (char c : text) {
    if (c == '[' && open) return "opens \"[\" inside a bracketed run";
    if (c == ']' && !open) return "closes \"]\" without an open \"[\"";
    if (c == '[' || c == ']') open = c == '[';
  }
  return open ? "leaves a \"[\" unclosed" : nullptr;
}

std::string Fault(const std::vector<CheckedVerse>& verses, size_t v, const char* what, size_t at) {
  return VerseWhere(verses, v) + ": text " + what + " (byte " + std::to_string(at) + ")";
}

}  // namespace

// Checks every verse text: not empty, at most 599 bytes, and only the bytes and
// markup the readers expect (ByteFault, BracketFault).
bool CheckVerseTexts(const std::vector<CheckedVerse>& verses, std::string* message) {
  for (size_t v = 0; v < verses.size(); v++) {
    const std::string_view text = verses[v].text;
    if (text.empty()) {
      *message = VerseWhere(verses, v) + ": text is empty";
      return false;
    }
    if (text.size() > size_t(MaxVerseTextLength)) {
      *message = VerseWhere(verses, v) + ": text is " + std::to_string(text.size()) +
                 " bytes long, more than 599";
      return false;
    }
    for (size_t at = 0; at < text.size(); at++) {
      if (const char* what = ByteFault(text, at)) {
        *message = Fault(verses, v, what, at);
        return false;
      }
    }
    if (const char* what = BracketFault(text)) {
      *message = VerseWhere(verses, v) + ": text " + what;
      return false;
    }
  }
  return true;
}
