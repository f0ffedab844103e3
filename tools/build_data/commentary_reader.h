#pragma once
// Reading the concise commentary's sections through libsword.
#include <string>
#include <vector>

struct BibleVerse {
  int book, chapter, verse;  // book 1..66
};

// Reads the raw entry covering each verse from the module (its section's text,
// which every verse of the section shares). False with a message when the module
// cannot be read.
bool ReadCommentary(const std::vector<BibleVerse>& verses, std::vector<std::string>* entries,
                    std::string* message);
