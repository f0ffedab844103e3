// Cleaning one verse's markup into stored text: italics as brackets, the pilcrow,
// the titles and codes dropped, white space folded.
#include "tools/build_data/verse_cleaner.h"

#include <vector>

#include "text/verse_text.h"
#include "tools/build_data/ascii_spelling.h"
#include "tools/build_data/text_words.h"

namespace {

// One markup tag: <name attributes>, </name> or <name attributes/>.
struct Tag {
  std::string_view name;
  std::string_view attributes;
  bool closing = false;
  bool selfClosing = false;
};

// The text being written, with the space rules of stored text: runs of white
// space become one space, none at either end, none after the paragraph mark or
// an opening bracket and none before a closing bracket.
struct Writer {
  std::string out;
  bool pendingSpace = false;
  bool glued = false;  // the next character follows without a space
};

// A <w> element still open: where its text began and the numbers it carries.
struct OpenWord {
  size_t start;
  std::vector<std::string> numbers;
};

// What the walk over one verse's markup has seen so far.
struct Walk {
  Writer writer;
  std::vector<OpenWord> words;               // open <w> elements, innermost last
  std::vector<TaggedSpan>* spans = nullptr;  // where closed spans go, if wanted
  std::vector<bool> changes;                 // open <transChange> tags, true for added words
  std::string_view skipName;                 // tag whose content is being dropped, if any
  int skipDepth = 0;
};

// Adds one character of text; a space only marks that a space is due.
void PutChar(Writer* w, char c) {
  if (c == ' ') {
    w->pendingSpace = !w->glued;
    return;
  }
  if (w->pendingSpace && !w->out.empty()) w->out.push_back(' ');
  w->out.push_back(c);
  w->pendingSpace = false;
  w->glued = false;
}

void PutText(Writer* w, std::string_view text) {
  for (char c : text) PutChar(w, c);
}

// Opens an italic run: "[" glued to the first word inside it.
void OpenBracket(Writer* w) {
  PutChar(w, '[');
  w->glued = true;
}

// Closes an italic run; an empty run leaves nothing behind.
void CloseBracket(Writer* w) {
  if (!w->out.empty() && w->out.back() == '[') {
    w->out.pop_back();
    if (!w->out.empty() && w->out.back() == ' ') w->out.pop_back();
    w->pendingSpace = !w->out.empty();
    w->glued = false;
    return;
  }
  w->out.push_back(']');
  w->glued = false;
}

// The pilcrow marks a paragraph only in front of the first word; it becomes
// byte 182 glued to that word. Anywhere else it is dropped.
void PutPilcrow(Writer* w) {
  if (!w->out.empty()) return;
  w->out.push_back(static_cast<char>(ParagraphMark));
  w->pendingSpace = false;
  w->glued = true;
}

bool IsNameChar(char c) {
  return IsLetter(c) || IsDigit(c) || c == ':' || c == '-' || c == '_';
}

// Reads the tag that starts at raw[at] ('<'). Returns false when there is no
// closing '>' or no name; *end is the position after the '>'.
bool ParseTag(std::string_view raw, size_t at, Tag* tag, size_t* end) {
  const size_t close = raw.find('>', at);
  if (close == std::string_view::npos) return false;
  std::string_view body = raw.substr(at + 1, close - at - 1);
  tag->closing = !body.empty() && body.front() == '/';
  if (tag->closing) body.remove_prefix(1);
  tag->selfClosing = !body.empty() && body.back() == '/';
  if (tag->selfClosing) body.remove_suffix(1);
  size_t n = 0;
  while (n < body.size() && IsNameChar(body[n])) n++;
  tag->name = body.substr(0, n);
  tag->attributes = body.substr(n);
  *end = close + 1;
  return n > 0;
}

bool HasAttribute(const Tag& tag, std::string_view pair) {
  return tag.attributes.find(pair) != std::string_view::npos;
}

// Starts dropping everything up to the tag that closes this one.
void StartSkip(Walk* walk, const Tag& tag) {
  if (tag.selfClosing) return;
  walk->skipName = tag.name;
  walk->skipDepth = 1;
}

// Inside dropped content only tags of the same name count, to find its end; the
// dropped part still separates the words on either side.
void SkipTag(Walk* walk, const Tag& tag) {
  if (tag.name != walk->skipName || tag.selfClosing) return;
  walk->skipDepth += tag.closing ? -1 : 1;
  if (walk->skipDepth == 0) PutChar(&walk->writer, ' ');
}

// Italic runs: <transChange type="added"> becomes "[", its end tag "]".
void ChangeTag(Walk* walk, const Tag& tag) {
  if (tag.selfClosing) return;
  if (!tag.closing) {
    const bool added = HasAttribute(tag, "type=\"added\"");
    walk->changes.push_back(added);
    if (added) OpenBracket(&walk->writer);
    return;
  }
  if (walk->changes.empty()) return;
  if (walk->changes.back()) CloseBracket(&walk->writer);
  walk->changes.pop_back();
}

// The numbers of a lemma attribute: each "strong:" item ("strong:H0430").
std::vector<std::string> StrongNumbers(std::string_view attributes) {
  std::vector<std::string> numbers;
  const size_t lemma = attributes.find("lemma=\"");
  if (lemma == std::string_view::npos) return numbers;
  const size_t begin = lemma + 7;
  const size_t end = attributes.find('"', begin);
  std::string_view value =
      attributes.substr(begin, end == std::string_view::npos ? end : end - begin);
  for (size_t at = value.find("strong:"); at != std::string_view::npos;
       at = value.find("strong:", at + 1)) {
    size_t stop = at + 7;
    while (stop < value.size() && value[stop] != ' ') stop++;
    numbers.emplace_back(value.substr(at + 7, stop - at - 7));
  }
  return numbers;
}

// Word elements: an opening one remembers where its text begins; its end tag
// records one span per number, trimmed to its first and last word byte (a span
// left with no word is recorded empty, for the builder to report).
void WordTag(Walk* walk, const Tag& tag) {
  if (tag.selfClosing || !walk->spans) return;
  if (!tag.closing) {
    walk->words.push_back({walk->writer.out.size(), StrongNumbers(tag.attributes)});
    return;
  }
  if (walk->words.empty()) return;
  const OpenWord open = walk->words.back();
  walk->words.pop_back();
  const std::string& out = walk->writer.out;
  size_t start = open.start;
  size_t end = out.size();
  while (start < end && !IsWordChar(out[start])) start++;
  while (end > start && !IsWordChar(out[end - 1])) end--;
  for (const std::string& number : open.numbers) walk->spans->push_back({start, end, number});
}

// Acts on one tag. Footnotes and non-canonical titles (headings, the Psalm 119
// letters, the epistle subscriptions) are dropped with their content; canonical
// psalm titles keep their words, set off from the verse by a space; all other
// tags (Strong's words, red letters, line groups, milestones) vanish and leave
// their content.
void HandleTag(Walk* walk, const Tag& tag) {
  if (walk->skipDepth > 0) return SkipTag(walk, tag);
  if (tag.name == "note" && !tag.closing) return StartSkip(walk, tag);
  if (tag.name == "title" && !tag.closing && !HasAttribute(tag, "canonical=\"true\"")) {
    return StartSkip(walk, tag);
  }
  if (tag.name == "title" && tag.closing) return PutChar(&walk->writer, ' ');
  if (tag.name == "transChange") return ChangeTag(walk, tag);
  if (tag.name == "w") return WordTag(walk, tag);
  if (tag.name == "lb" || tag.name == "l" || tag.name == "div") PutChar(&walk->writer, ' ');
}

// Skips a stray formatting code such as "\nd" or "\+nd*"; returns the position
// after it (after the lone backslash when no code follows).
size_t SkipCode(std::string_view raw, size_t at) {
  size_t n = at + 1;
  if (n < raw.size() && raw[n] == '+') n++;
  const size_t letters = n;
  while (n < raw.size() && IsLetter(raw[n])) n++;
  if (n == letters) return at + 1;
  if (n < raw.size() && raw[n] == '*') n++;
  return n;
}

// Reads "&name;" at raw[at] for the five XML entities; a bare '&' is itself.
size_t PutEntity(Writer* w, std::string_view raw, size_t at) {
  static constexpr std::pair<std::string_view, char> Entities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& [name, c] : Entities) {
    if (raw.substr(at, name.size()) == name) {
      PutChar(w, c);
      return at + name.size();
    }
  }
  PutChar(w, '&');
  return at + 1;
}

// One plain ASCII byte: white space separates words; control bytes are dropped,
// and so are the source's own brackets (1 John 2:23 has "[but]" inside an added
// run), because stored brackets mean italics only; the braces the highlighter
// reserves become parentheses.
void PutAscii(Writer* w, char c) {
  if (c == '\t' || c == '\n' || c == '\r') return PutChar(w, ' ');
  if (static_cast<unsigned char>(c) < 32 || c == 127 || c == '[' || c == ']') return;
  if (c == '{') return PutChar(w, '(');
  if (c == '}') return PutChar(w, ')');
  PutChar(w, c);
}

// One non-ASCII character, spelled in ASCII or dropped.
size_t PutNonAscii(Writer* w, std::string_view raw, size_t at) {
  const char32_t codePoint = DecodeUtf8(raw, &at);
  if (codePoint == PilcrowSign) {
    PutPilcrow(w);
  } else if (const char* ascii = AsciiSpelling(codePoint)) {
    PutText(w, ascii);
  }
  return at;
}

// Handles the item at raw[at] and returns the position after it.
size_t Step(Walk* walk, std::string_view raw, size_t at) {
  const char c = raw[at];
  if (c == '<') {
    Tag tag;
    size_t end = 0;
    if (!ParseTag(raw, at, &tag, &end)) return at + 1;
    HandleTag(walk, tag);
    return end;
  }
  if (walk->skipDepth > 0) return at + 1;
  if (c == '\\') return SkipCode(raw, at);
  if (c == '&') return PutEntity(&walk->writer, raw, at);
  if (static_cast<unsigned char>(c) >= 0x80) return PutNonAscii(&walk->writer, raw, at);
  PutAscii(&walk->writer, c);
  return at + 1;
}

}  // namespace

// Turns the OSIS markup of one verse, as the module stores it, into stored verse
// text: plain ASCII words, spaces and punctuation; "[" and "]" around the words
// marked as added; byte 182 first when the verse opens with a pilcrow. Accepts
// any bytes: an unparsable '<' or a malformed UTF-8 byte is dropped, an unclosed
// italic run is closed at the end, an unclosed footnote drops the rest.
std::string CleanVerseMarkup(std::string_view raw) {
  return CleanVerseWithSpans(raw, nullptr);
}

// As CleanVerseMarkup, and adds to *spans (when not null) one span per Strong's
// number of each <w> element, as byte offsets into the returned text. A span of
// an element left open at the end is not recorded.
std::string CleanVerseWithSpans(std::string_view raw, std::vector<TaggedSpan>* spans) {
  Walk walk;
  walk.spans = spans;
  size_t at = 0;
  while (at < raw.size()) at = Step(&walk, raw, at);
  while (!walk.changes.empty()) {
    if (walk.changes.back()) CloseBracket(&walk.writer);
    walk.changes.pop_back();
  }
  return walk.writer.out;
}
