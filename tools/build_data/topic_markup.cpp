// Reading the topical module's entry markup into subtopics.
#include "tools/build_data/topic_markup.h"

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

// Reads the references of a misread one: its shown text ends with the number of
// a book ("Micah 2") whose short name and references follow it as plain text
// ("Ch 8:35; 9:41,42-44; with ..."). Adds them as OSIS references to *refs and
// returns true; false, adding nothing, when the text is not of that form.
bool ReadMisreadReferences(const std::string& shown, const std::string& tail,
                           std::vector<std::string>* refs) {
  const char* osis = nullptr;
  for (const auto& [short_, book] : NumberedBooks) {
    if (tail.compare(0, 2, short_ + 1) == 0 && shown.back() == short_[0] && tail.size() > 3 &&
        tail[2] == ' ')
      osis = book;
  }
  if (!osis) return false;
  std::vector<std::string> read;
  size_t at = 3;
  int chapter = 0, verse = 0, last = 0;
  // Groups of CHAPTER:VERSE[-VERSE][,VERSE[-VERSE]]..., split by "; ".
  while (ReadNumber(tail, &at, &chapter) && at < tail.size() && tail[at++] == ':') {
    for (bool more = true; more;) {
      if (!ReadNumber(tail, &at, &verse)) return false;
      last = verse;
      if (at < tail.size() && tail[at] == '-' && !(++at, ReadNumber(tail, &at, &last)))
        return false;
      const std::string from = std::string(osis) + "." + std::to_string(chapter) + ".";
      read.push_back(from + std::to_string(verse) +
                     (last != verse ? "-" + from + std::to_string(last) : ""));
      more = at < tail.size() && tail[at] == ',' && ++at;
    }
    if (tail.compare(at, 2, "; ") != 0) break;
    at += 2;
  }
  if (read.empty()) return false;
  refs->insert(refs->end(), read.begin(), read.end());
  return true;
}

// Reads the <ref> at at into reading; returns where reading goes on.
size_t ReadRef(const std::string& name, const std::string& markup, size_t at, Reading* reading,
               std::vector<std::string>* misread) {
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
    const std::string tail = markup.substr(after, markup.find('<', after) - after);
    const size_t before = reading->subtopic.refs.size();
    if (ReadMisreadReferences(shown, tail, &reading->subtopic.refs)) {
      // The name before the book's number is text ("Son of Micah"), the rest references.
      if (!reading->pastText) reading->subtopic.text += shown.substr(0, shown.rfind(' '));
      reading->pastText = true;
      std::string readAs;
      for (size_t k = before; k < reading->subtopic.refs.size(); ++k)
        readAs += " " + reading->subtopic.refs[k];
      misread->push_back(name + ": \"" + shown + "\" before \"" + tail + "\" (" + osis +
                         ") read as" + readAs);
      return markup.find('<', after) == std::string::npos ? markup.size() : markup.find('<', after);
    }
    misread->push_back(name + ": \"" + shown + "\" before \"" + tail + "\" (" + osis +
                       ") left as text");
    if (!reading->pastText) reading->subtopic.text += shown;
  } else if (!osis.empty()) {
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
                            std::vector<std::string>* misread) {
  SourceTopic topic{name, {}};
  Reading reading;
  for (size_t at = 0; at < markup.size();) {
    if (markup[at] != '<') {
      const size_t next = markup.find('<', at);
      if (!reading.pastText) reading.subtopic.text += markup.substr(at, next - at);
      at = next == std::string::npos ? markup.size() : next;
    } else if (StartsAt(markup, at, "<ref")) {
      at = ReadRef(name, markup, at, &reading, misread);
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
