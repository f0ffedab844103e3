// Cleaning a commentary section: its paragraphs, without the markup.
#include "tools/build_data/commentary_text.h"

#include "tools/build_data/verse_cleaner.h"

namespace {

// The part of an entry that belongs to its section: what follows the end of the
// book's and chapter's introductions, which the module keeps in front of the
// section's first verse.
std::string_view SectionPart(std::string_view raw) {
  size_t mark = raw.rfind("subType=\"x-preverse\" eID=");
  if (mark == std::string_view::npos) return raw;
  size_t end = raw.find('>', mark);
  return end == std::string_view::npos ? std::string_view() : raw.substr(end + 1);
}

// True when the tag at raw[at] is a paragraph's start or end.
bool IsParagraphTag(std::string_view raw, size_t at, size_t* end) {
  if (raw.substr(at, 5) != "<div ") return false;
  size_t close = raw.find('>', at);
  if (close == std::string_view::npos) return false;
  *end = close + 1;
  return raw.substr(at, close - at).find("type=\"x-p\"") != std::string_view::npos;
}

}  // namespace

// Cuts the section at its paragraph tags and cleans each piece; empty pieces go.
std::vector<std::string> CommentaryParagraphs(std::string_view raw) {
  std::string_view section = SectionPart(raw);
  std::vector<std::string> paragraphs;
  size_t start = 0;
  auto take = [&](size_t end) {
    std::string text = CleanVerseMarkup(section.substr(start, end - start));
    if (!text.empty()) paragraphs.push_back(text);
  };
  for (size_t at = section.find('<'); at != std::string_view::npos;
       at = section.find('<', at + 1)) {
    size_t end = 0;
    if (!IsParagraphTag(section, at, &end)) continue;
    take(at);
    start = end;
    at = end - 1;
  }
  take(section.size());
  return paragraphs;
}
