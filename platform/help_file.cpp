#include "platform/help_file.h"

#include <cstdint>

#include "platform/files.h"
#include "platform/memory_blocks.h"

namespace plat {
namespace {

// Removes spaces and tabs at both ends.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Takes the next line of text (without its LF or CR LF) into line; false at the end.
bool NextLine(std::string_view& text, std::string_view& line) {
  if (text.empty()) return false;
  size_t eol = text.find('\n');
  line = text.substr(0, eol);
  text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// Tells whether line starts with a directive word and gives its argument.
bool Directive(std::string_view line, std::string_view word, std::string_view& arg) {
  if (line.substr(0, word.size()) != word) return false;
  if (line.size() > word.size() && line[word.size()] != ' ' && line[word.size()] != '\t') {
    return false;
  }
  arg = Trim(line.substr(word.size()));
  return true;
}

std::string LineError(int number, const char* what) {
  return "line " + std::to_string(number) + ": " + what;
}

// Adds a text line to the topic's open paragraph, or opens one.
void AddText(HelpTopic& topic, bool& open, std::string_view line) {
  if (!open) {
    topic.paragraphs.emplace_back(line);
    open = true;
  } else {
    topic.paragraphs.back() += ' ';
    topic.paragraphs.back() += line;
  }
}

// Checks the topic just ended: it must have a title.
bool CloseTopic(const HelpFile& out, int number, std::string& error) {
  if (!out.topics.empty() && out.topics.back().title.empty()) {
    error = LineError(number, "topic without @title");
    return false;
  }
  return true;
}

}  // namespace

// Parses the form described in the header. Accepts LF or CR LF, comment lines
// starting with '#', and any number of blank lines; on failure out is left partly
// filled and error names the line.
bool ParseHelpText(std::string_view text, HelpFile& out, std::string& error) {
  out.topics.clear();
  std::string_view line, arg;
  int number = 0;
  bool open = false;
  while (NextLine(text, line)) {
    ++number;
    if (!line.empty() && line[0] == '#') continue;
    if (Directive(line, "@topic", arg)) {
      if (!CloseTopic(out, number, error)) return false;
      if (arg.empty()) return error = LineError(number, "@topic without identifier"), false;
      if (FindHelpTopic(out, arg)) return error = LineError(number, "repeated topic"), false;
      out.topics.push_back(HelpTopic{std::string(arg), {}, {}});
      open = false;
    } else if (Directive(line, "@title", arg)) {
      if (out.topics.empty()) return error = LineError(number, "@title before @topic"), false;
      out.topics.back().title = std::string(arg);
    } else if (Trim(line).empty()) {
      open = false;
    } else if (out.topics.empty()) {
      return error = LineError(number, "text before the first @topic"), false;
    } else {
      AddText(out.topics.back(), open, Trim(line));
    }
  }
  if (!CloseTopic(out, number, error)) return false;
  if (out.topics.empty()) return error = "no topics", false;
  return true;
}

// Reads the whole file, then parses it; the error says why it failed. A FIFO
// or a device is refused rather than waited on, and a file too large for the memory
// to be had is one that cannot be read.
bool ReadHelpFile(const std::string& path, HelpFile& out, std::string& error) {
  FileHandle file = OpenFile(path.c_str(), FileAccess::Read, FileShare::Read,
                             FileCreate::OpenExisting, FileHint::Sequential);
  std::string bytes;
  int64_t size = file == NoFile ? -1 : FileSize(file);
  bool read = size >= 0 && Reserve(&bytes, size_t(size));
  if (read) {
    bytes.resize(size_t(size));
    read = ReadExact(file, bytes.data(), bytes.size());
  }
  // The reason is the system's, taken before the close can change it.
  if (!read)
    error = file == NoFile || size < 0 ? FileErrorText(LastFileError()) : "not enough memory";
  CloseFile(file);
  if (!read) return false;
  return ParseHelpText(bytes, out, error);
}

// Linear search: a help file holds a few dozen topics.
const HelpTopic* FindHelpTopic(const HelpFile& file, std::string_view id) {
  for (const HelpTopic& t : file.topics) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

// Every [[identifier]] in order; an unclosed "[[" ends the search.
std::vector<std::string> LinksIn(std::string_view paragraph) {
  std::vector<std::string> links;
  size_t at = 0;
  while ((at = paragraph.find("[[", at)) != std::string_view::npos) {
    size_t close = paragraph.find("]]", at + 2);
    if (close == std::string_view::npos) break;
    links.emplace_back(Trim(paragraph.substr(at + 2, close - at - 2)));
    at = close + 2;
  }
  return links;
}

namespace {

// Reads a double-quoted string at the start of s (after spaces) into out.
bool QuotedPart(std::string_view& s, std::string& out) {
  s = Trim(s);
  if (s.empty() || s[0] != '"') return false;
  size_t close = s.find('"', 1);
  if (close == std::string_view::npos) return false;
  out = std::string(s.substr(1, close - 1));
  s.remove_prefix(close + 1);
  return true;
}

// Consumes one expected character after optional spaces.
bool Expect(std::string_view& s, char c) {
  s = Trim(s);
  if (s.empty() || s[0] != c) return false;
  s.remove_prefix(1);
  return true;
}

}  // namespace

// Accepts JumpID("file","topic") with optional spaces between the parts; the
// macro name is matched without regard to case, as help macros are.
bool ParseJumpMacro(std::string_view macro, std::string& file, std::string& topic) {
  std::string_view s = Trim(macro);
  constexpr std::string_view kName = "jumpid";
  if (s.size() < kName.size()) return false;
  for (size_t i = 0; i < kName.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kName[i]) return false;
  }
  s.remove_prefix(kName.size());
  if (!Expect(s, '(') || !QuotedPart(s, file) || !Expect(s, ',') || !QuotedPart(s, topic) ||
      !Expect(s, ')')) {
    return false;
  }
  return Trim(s).empty() && !topic.empty();
}

}  // namespace plat
