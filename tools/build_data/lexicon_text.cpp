// Lexicon entries from the lexicon modules' markup.
#include "tools/build_data/lexicon_text.h"

#include <algorithm>
#include <vector>

#include "strongs/strongs_number.h"

namespace {

// Windows-1252's characters for bytes 0x80..0x9F (zero where it has none).
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte Windows-1252 gives c, or -1; the undefined bytes stand for themselves.
int Cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i) {
    if (Cp1252High[i] == c || (Cp1252High[i] == 0 && c == 0x80u + i)) return 0x80 + i;
  }
  return -1;
}

// Decodes the UTF-8 character at text[*at]; -1 when malformed.
long DecodeOne(std::string_view text, size_t* at) {
  const unsigned char c = static_cast<unsigned char>(text[*at]);
  const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || *at + extra >= text.size()) return -1;
  long value = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[*at + k]);
    if ((next & 0xC0) != 0x80) return -1;
    value = (value << 6) | (next & 0x3F);
  }
  *at += 1 + extra;
  return value;
}

bool IsUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (DecodeOne(text, &at) < 0) return false;
  }
  return true;
}

// The text between <tag ...> and </tag> from at, or empty; *at moves past it.
std::string_view Element(std::string_view markup, std::string_view open, size_t* at) {
  const size_t begin = markup.find(open, *at);
  if (begin == std::string_view::npos) return {};
  const size_t contentStart = markup.find('>', begin) + 1;
  const size_t close = markup.find("</", contentStart);
  *at = close;
  return markup.substr(contentStart, close - contentStart);
}

// The plain text of markup: tags dropped (a line break as a space), the five
// entities read, braces dropped, runs of white space folded to one space.
std::string PlainText(std::string_view markup) {
  std::string out;
  for (size_t at = 0; at < markup.size();) {
    char c = markup[at];
    if (c == '<') {
      const size_t close = markup.find('>', at);
      if (close == std::string_view::npos) break;
      if (markup.substr(at, 3) == "<lb") out.push_back(' ');
      at = close + 1;
      continue;
    }
    static constexpr std::pair<std::string_view, char> Entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    size_t step = 1;
    for (const auto& [name, value] : Entities) {
      if (markup.substr(at, name.size()) == name) c = value, step = name.size();
    }
    at += step;
    if (c == '{' || c == '}') continue;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
      continue;
    }
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The numbers the <ref> elements name, by their text ("H7218", "G25"), in order
// of first mention.
std::string Links(std::string_view markup) {
  std::vector<uint16_t> codes;
  for (size_t at = 0; (at = markup.find("<ref", at)) != std::string_view::npos;) {
    const size_t start = markup.find('>', at) + 1;
    const size_t end = markup.find('<', start);
    const uint16_t code = ParseStrongsNumber(markup.substr(start, end - start));
    if (code != NoStrongs && std::find(codes.begin(), codes.end(), code) == codes.end())
      codes.push_back(code);
    at = end;
  }
  std::string out;
  for (uint16_t code : codes) {
    if (!out.empty()) out.push_back(' ');
    out.append(FormatStrongsNumber(code));
  }
  return out;
}

// Splits the definition's text at the usage mark, the first colon followed by
// one or two dashes (a space may come between): ":-", ": -", ":--".
void SplitUsage(const std::string& text, std::string* definition, std::string* usage) {
  for (size_t colon = text.find(':'); colon != std::string::npos;
       colon = text.find(':', colon + 1)) {
    size_t at = colon + 1;
    if (at < text.size() && text[at] == ' ') at++;
    const size_t dashes = at;
    while (at < text.size() && text[at] == '-' && at - dashes < 2) at++;
    if (at == dashes) continue;
    while (at < text.size() && text[at] == ' ') at++;
    *definition = text.substr(0, colon + 1);
    *usage = text.substr(at);
    return;
  }
  *definition = text;
  usage->clear();
}

}  // namespace

std::string UndoDoubleEncoding(std::string_view text) {
  std::string bytes;
  bool changed = false;
  for (size_t at = 0; at < text.size();) {
    const long c = DecodeOne(text, &at);
    const int byte = c < 0 ? -1 : Cp1252Byte(static_cast<char32_t>(c));
    if (byte < 0) return std::string(text);
    changed |= byte >= 0x80;
    bytes.push_back(static_cast<char>(byte));
  }
  if (!changed || !IsUtf8(bytes)) return std::string(text);
  return bytes;
}

std::string LexiconLine(bool greek, int value, std::string_view raw) {
  const std::string markup = UndoDoubleEncoding(raw);
  size_t at = 0;
  const std::string lemma = PlainText(Element(markup, "<orth>", &at));
  if (lemma.empty()) return {};
  at = 0;
  const std::string trans = PlainText(Element(markup, "type=\"trans\"", &at));
  at = 0;
  const std::string pron = PlainText(Element(markup, "<pron", &at));
  // The text of every <def> element, which may hold inner elements.
  std::string defText;
  for (size_t from = 0; (from = markup.find("<def", from)) != std::string::npos;) {
    const size_t end = markup.find("</def>", from);
    defText.append(PlainText(std::string_view(markup).substr(from, end - from)));
    defText.push_back(' ');
    from = end;
  }
  std::string definition, usage;
  SplitUsage(PlainText(defText), &definition, &usage);
  const uint16_t code = static_cast<uint16_t>(value | (greek ? GreekBit : 0));
  return FormatStrongsNumber(code) + '\t' + lemma + '\t' + trans + '\t' + pron + '\t' + definition +
         '\t' + usage + '\t' + Links(markup) + '\n';
}
