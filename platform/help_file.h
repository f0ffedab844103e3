#pragma once
// The help file: plain UTF-8 text of topics. Its form:
//
//   # a comment line (only at the start of a line, outside a topic body too)
//   @topic ID_Search_Word
//   @title Searching for words
//   A paragraph runs over one or more lines
//   and ends at a blank line.
//
//   Another paragraph. [[ID_Search_Phrase]] is a link shown as that topic's title.
//
// The first topic of the file is the contents page. Topic identifiers are unique,
// matched exactly. Lines end in LF or CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct HelpTopic {
  std::string id;
  std::string title;
  std::vector<std::string> paragraphs;  // lines of a paragraph joined by one space
};

struct HelpFile {
  std::vector<HelpTopic> topics;
};

// Parses help text; false with a message naming the line for a malformed file
// (text before the first @topic, a topic without @title, a repeated identifier).
bool ParseHelpText(std::string_view text, HelpFile& out, std::string& error);
// Reads and parses a file; false when it cannot be read (error: the system's
// reason) or parsed (error: the line and what is wrong there).
bool ReadHelpFile(const std::string& path, HelpFile& out, std::string& error);
// The topic with this identifier, or null.
const HelpTopic* FindHelpTopic(const HelpFile& file, std::string_view id);
// The identifiers linked from a paragraph, in order.
std::vector<std::string> LinksIn(std::string_view paragraph);
// Reads JumpID("file","topic") (spaces allowed around the parts); false otherwise.
bool ParseJumpMacro(std::string_view macro, std::string& file, std::string& topic);

}  // namespace plat
