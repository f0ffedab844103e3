#pragma once
// Reading one entry of the topical module's markup into its subtopics: their
// text, the references they cite and the topics they send the reader to.
#include <string>
#include <vector>

struct SourceSubtopic {
  std::string text;
  int level = 0;                   // 0 for a line of the entry, 1 for an item of a list
  std::vector<std::string> refs;   // OSIS references ("Exod.6.16-Exod.6.20")
  std::vector<std::string> links;  // names of the topics a "See" sends to
};

struct SourceTopic {
  std::string name;
  std::vector<SourceSubtopic> subtopics;
};

// What the reading of the markup found that the module does not give as it
// should, each line naming its topic and what it was read as.
struct MarkupNotes {
  std::vector<std::string> misread;  // references whose shown text runs into a letter
  std::vector<std::string> plain;    // "with 22:6-19", "; 5:5": references left unlinked
};

// Reads an entry's markup: each <lb/> line and each <item> of a list is a
// subtopic. A subtopic's text is what it says before its first reference (the
// module's arrow, spacing and the separators before the references dropped, the
// names of "See" links kept, character references decoded); its references are
// the osisRef of each <ref>, its links the names of each <ref target="Nave:...">.
// A reference whose shown text runs into a letter ("Micah 2</ref>Ch 34:20", the
// module's reading of "Micah, 2Ch 34:20") is read as the numbered book and the
// verses the plain text names (2Chr.34.20), the name before it staying text, or,
// when the text is not of that form, left as text; either way it is described in
// notes->misread. References left as plain text after one ("; with 22:6-19",
// "; 5:5.") are read in the book of the one before and described in notes->plain.
SourceTopic ReadTopicMarkup(const std::string& name, const std::string& markup, MarkupNotes* notes);
