// Reading the topical module's entry markup into subtopics.
#include "tools/build_data/topic_markup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// A subtopic being read: its text so far and whether a reference has ended
// the part of it that is text.
struct Reading {
  SourceSubtopic subtopic;
  bool pastText = false;
};

bool StartsAt(const std::string& s, size_t at, const char* with) {
  return s.compare(at, std::strlen(with), with) == 0;
}

// Appends code point c to out in UTF-8.
void PutUtf8(unsigned long c, std::string* out) {
  if (c < 0x80) {
    *out += static_cast<char>(c);
  } else if (c < 0x800) {
    *out += static_cast<char>(0xC0 | (c >> 6));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out += static_cast<char>(0xE0 | (c >> 12));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The text with &amp;, &lt;, &gt;, &quot; and &#N; decoded and the module's
// arrow (a bullet, not part of the text) dropped.
std::string Decoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t semicolon = text.find(';', i);
    if (text[i] == '&' && semicolon != std::string::npos && semicolon - i <= 8) {
      const std::string entity = text.substr(i + 1, semicolon - i - 1);
      if (entity == "amp") out += '&';
      if (entity == "lt") out += '<';
      if (entity == "gt") out += '>';
      if (entity == "quot") out += '"';
      if (entity.size() > 1 && entity[0] == '#')
        PutUtf8(std::strtoul(entity.c_str() + 1, nullptr, 10), &out);
      i = semicolon;
    } else if (StartsAt(text, i, "\xE2\x86\x92")) {
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The text with runs of spacing made one space, the ends trimmed of spacing
// and of the separators left before the references.
std::string Tidied(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  while (!out.empty() && std::strchr(" ;,:", out.back())) out.pop_back();
  return out;
}

// The value of attribute name in the tag starting at at, or "".
std::string Attribute(const std::string& markup, size_t at, const char* name) {
  const size_t close = markup.find('>', at);
  const std::string key = std::string(name) + "=\"";
  const size_t found = markup.find(key, at);
  if (found == std::string::npos || found > close) return "";
  const size_t start = found + key.size();
  return markup.substr(start, markup.find('"', start) - start);
}

// The OSIS names of the books whose names start with a number, by the short
// names the module's text gives them.
constexpr std::pair<const char*, const char*> NumberedBooks[] = {
    {"1Sa", "1Sam"},  {"2Sa", "2Sam"}, {"1Ki", "1Kgs"}, {"2Ki", "2Kgs"},   {"1Ch", "1Chr"},
    {"2Ch", "2Chr"},  {"1Co", "1Cor"}, {"2Co", "2Cor"}, {"1Th", "1Thess"}, {"2Th", "2Thess"},
    {"1Ti", "1Tim"},  {"2Ti", "2Tim"}, {"1Pe", "1Pet"}, {"2Pe", "2Pet"},   {"1Jo", "1John"},
    {"2Jo", "2John"}, {"3Jo", "3John"}};

// Reads digits at *at into *value; false when there are none.
bool ReadNumber(const std::string& text, size_t* at, int* value) {
  const size_t start = *at;
  *value = 0;
  while (*at < text.size() && std::isdigit(static_cast<unsigned char>(text[*at])) &&
         *at - start < 4)
    *value = *value * 10 + (text[(*at)++] - '0');
  return *at > start;
}

// Reads groups of CHAPTER:VERSE[-VERSE][,VERSE[-VERSE]]..., split by ";" and
// spaces, of the book named book (OSIS) from text at *at into *refs as OSIS
// references, *at moving past what was read. Returns false, adding nothing, when
// no group reads.
bool ReadVerseGroups(const std::string& text, size_t* at, const std::string& book,
                     std::vector<std::string>* refs) {
  std::vector<std::string> read;
  int chapter = 0, verse = 0, last = 0;
  for (size_t start = *at; ReadNumber(text, at, &chapter) && StartsAt(text, *at, ":");
       start = *at) {
    ++*at;
    std::vector<std::string> group;
    for (bool more = true; more;) {
      if (!ReadNumber(text, at, &verse)) break;
      last = verse;
      if (StartsAt(text, *at, "-") && !(++*at, ReadNumber(text, at, &last))) break;
      const std::string from = book + "." + std::to_string(chapter) + ".";
      group.push_back(from + std::to_string(verse) +
                      (last != verse ? "-" + from + std::to_string(last) : ""));
      more = StartsAt(text, *at, ",") && ++*at;
    }
    if (group.empty()) {
      *at = start;
      break;
    }
    read.insert(read.end(), group.begin(), group.end());
    if (!StartsAt(text, *at, ";")) break;
    *at = std::min(text.find_first_not_of(' ', *at + 1), text.size());
  }
  refs->insert(refs->end(), read.begin(), read.end());
  return !read.empty();
}

// Reads the references of a misread one: its shown text ends with the number of
// a book ("Micah 2") whose short name and references follow it as plain text
// ("Ch 8:35; 9:41,42-44"). Adds them as OSIS references to *refs and returns
// where the plain text goes on; npos, adding nothing, when it is not of that form.
size_t ReadMisreadReferences(const std::string& shown, const std::string& tail,
                             std::vector<std::string>* refs) {
  for (const auto& [short_, book] : NumberedBooks) {
    if (shown.back() != short_[0] || tail.compare(0, 2, short_ + 1) != 0 || !StartsAt(tail, 2, " "))
      continue;
    size_t at = 3;
    return ReadVerseGroups(tail, &at, book, refs) ? at : std::string::npos;
  }
  return std::string::npos;
}

// Reads the references the module left as plain text after a reference:
// "CHAPTER:VERSE..." or "with CHAPTER:VERSE...", after separators, in the book of
// the reference before (the last of *refs). Returns true after adding them to
// *refs.
bool ReadPlainReferences(const std::string& text, std::vector<std::string>* refs) {
  if (refs->empty()) return false;
  size_t at = text.find_first_not_of(" ;,");
  if (at == std::string::npos) return false;
  if (StartsAt(text, at, "with ")) at = text.find_first_not_of(' ', at + 5);
  const std::string book = refs->back().substr(0, refs->back().find('.'));
  return at != std::string::npos && ReadVerseGroups(text, &at, book, refs);
}

// The references of refs from first on, each after a space.
std::string ReferencesFrom(const std::vector<std::string>& refs, size_t first) {
  std::string out;
  for (size_t k = first; k < refs.size(); ++k) out += " " + refs[k];
  return out;
}

// Reads the plain text after a reference into reading: its references.
void ReadTextAfterReference(const std::string& name, const std::string& text, Reading* reading,
                            MarkupNotes* notes) {
  const size_t before = reading->subtopic.refs.size();
  if (ReadPlainReferences(text, &reading->subtopic.refs))
    notes->plain.push_back(name + ": \"" + text + "\" read as" +
                           ReferencesFrom(reading->subtopic.refs, before));
}

// Reads the <ref> at at into reading; returns where reading goes on.
size_t ReadRef(const std::string& name, const std::string& markup, size_t at, Reading* reading,
               MarkupNotes* notes) {
  const size_t open = markup.find('>', at) + 1;
  const size_t close = markup.find("</ref>", open);
  if (open == 0 || close == std::string::npos) return markup.size();
  const std::string shown = markup.substr(open, close - open);
  const size_t after = close + 6;
  const std::string osis = Attribute(markup, at, "osisRef");
  const std::string target = Attribute(markup, at, "target");
  const bool runsOn =
      after < markup.size() && std::isalpha(static_cast<unsigned char>(markup[after]));
  if (!osis.empty() && runsOn && !shown.empty() &&
      std::isdigit(static_cast<unsigned char>(shown.back()))) {
    const size_t next = std::min(markup.find('<', after), markup.size());
    const std::string tail = markup.substr(after, next - after);
    const size_t before = reading->subtopic.refs.size();
    const size_t rest = ReadMisreadReferences(shown, tail, &reading->subtopic.refs);
    if (rest == std::string::npos) {
      notes->misread.push_back(name + ": \"" + shown + "\" before \"" + tail + "\" (" + osis +
                               ") left as text");
      if (!reading->pastText) reading->subtopic.text += shown;
      return after;
    }
    // The name before the book's number is text ("Son of Micah"), the rest references.
    if (!reading->pastText) reading->subtopic.text += shown.substr(0, shown.rfind(' '));
    reading->pastText = true;
    notes->misread.push_back(name + ": \"" + shown + "\" before \"" + tail + "\" (" + osis +
                             ") read as" + ReferencesFrom(reading->subtopic.refs, before));
    ReadTextAfterReference(name, tail.substr(rest), reading, notes);
    return next;
  }
  if (!osis.empty()) {
    reading->subtopic.refs.push_back(osis);
    reading->pastText = true;
  } else {
    if (StartsAt(target, 0, "Nave:")) reading->subtopic.links.push_back(target.substr(5));
    if (!reading->pastText) reading->subtopic.text += shown;
  }
  return after;
}

// Ends the subtopic being read, keeping it when it says or cites anything.
void EndSubtopic(Reading* reading, SourceTopic* topic) {
  reading->subtopic.text = Tidied(Decoded(reading->subtopic.text));
  const SourceSubtopic& s = reading->subtopic;
  if (!s.text.empty() || !s.refs.empty() || !s.links.empty()) topic->subtopics.push_back(s);
  const int level = s.level;
  *reading = {};
  reading->subtopic.level = level;
}

}  // namespace

SourceTopic ReadTopicMarkup(const std::string& name, const std::string& markup,
                            MarkupNotes* notes) {
  SourceTopic topic{name, {}};
  Reading reading;
  for (size_t at = 0; at < markup.size();) {
    if (markup[at] != '<') {
      const size_t next = std::min(markup.find('<', at), markup.size());
      const std::string text = markup.substr(at, next - at);
      if (!reading.pastText) {
        reading.subtopic.text += text;
      } else {
        ReadTextAfterReference(name, text, &reading, notes);
      }
      at = next;
    } else if (StartsAt(markup, at, "<ref")) {
      at = ReadRef(name, markup, at, &reading, notes);
    } else {
      // Every other tag ends a subtopic; an item starts one of level 1.
      EndSubtopic(&reading, &topic);
      if (StartsAt(markup, at, "<item")) reading.subtopic.level = 1;
      if (StartsAt(markup, at, "</item") || StartsAt(markup, at, "</list"))
        reading.subtopic.level = 0;
      const size_t close = markup.find('>', at);
      at = close == std::string::npos ? markup.size() : close + 1;
    }
  }
  EndSubtopic(&reading, &topic);
  return topic;
}
