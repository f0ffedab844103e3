// Reading the topical module's entry markup into subtopics.
#include "tools/build_data/topic_markup.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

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
    misread->push_back(name + ": \"" + shown + "\" before \"" +
                       markup.substr(after, markup.find('<', after) - after) + "\" (" + osis + ")");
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
