// The word study's texts of a lexicon entry.
#include "strongs/strongs_entry_text.h"

#include <initializer_list>
#include <string_view>

namespace {

// The fields that are not empty, joined by sep.
std::string JoinPresent(std::initializer_list<std::string_view> fields, std::string_view sep) {
  std::string out;
  for (std::string_view f : fields) {
    if (f.empty()) continue;
    if (!out.empty()) out += sep;
    out += f;
  }
  return out;
}

}  // namespace

std::string EntryHeading(const LexiconEntry& e) {
  return JoinPresent({e.number, e.transliteration, e.pronunciation}, "  ");
}

std::string EntryBody(const LexiconEntry& e) {
  const std::string usage = e.usage.empty() ? std::string() : "KJV: " + std::string(e.usage);
  return JoinPresent({e.definition, usage}, "\n\n");
}

std::string EntryCopyText(const LexiconEntry& e) {
  const std::string usage = e.usage.empty() ? std::string() : "KJV: " + std::string(e.usage);
  std::string out = JoinPresent({e.number, e.lemma, e.transliteration, e.pronunciation}, " ");
  for (std::string_view line : {std::string_view(e.definition), std::string_view(usage)}) {
    if (!line.empty()) out += "\r\n" + std::string(line);
  }
  return out + "\r\n";
}

std::string RenderingLine(const Rendering& r) {
  return r.text + " (" + std::to_string(r.count) + ")";
}

// The Hebrew block is U+0590..U+05FF, whose UTF-8 lead bytes are D6 and D7.
bool IsHebrewLemma(const LexiconEntry& e) {
  for (char c : e.lemma) {
    const auto u = static_cast<unsigned char>(c);
    if (u == 0xD6 || u == 0xD7) return true;
  }
  return false;
}
