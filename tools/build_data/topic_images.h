#pragma once
// The bytes of the topic file (topics/topics_format.h), built from the topical
// module's entries with their references converted to our verse indexes.
#include <string>
#include <vector>

#include "tools/build_data/topic_markup.h"

// The verse indexes of the records image (_avvidx.dat): book, chapter and verse
// to index.
class VerseFinder {
 public:
  explicit VerseFinder(const std::string& records);
  // The index of book (1..66) chapter:verse, or -1. With verse 0, the chapter's
  // first verse (last false) or its last (last true).
  int Find(int book, int chapter, int verse, bool last) const;

 private:
  // For each book and chapter, its first index and verse count.
  std::vector<std::vector<std::pair<int, int>>> chapters_;
};

// Converts one OSIS reference ("Gen.1.1", "Gen.1", "Exod.6.16-Exod.6.20") into
// verses first..last. Returns false, with why in *problem, when its book is not
// one of the 66, a chapter or verse is not in our text, or it runs backwards.
bool ConvertOsisReference(const std::string& ref, const VerseFinder& verses, int* first, int* last,
                          std::string* problem);

// What the build could not take as the module gives it, each line naming its
// topic.
struct TopicProblems {
  std::vector<std::string> unconverted;  // references that do not convert
  std::vector<std::string> unlinked;     // "See" links naming no topic
};

// Lays out the topic file from the entries in the module's order: entries of one
// name become one topic, references that do not convert and links that name no
// topic are left out and described in *problems. Returns false with a message
// when the entries do not fit the format (names out of order, a text too long).
bool BuildTopicImage(const std::vector<SourceTopic>& entries, const VerseFinder& verses,
                     std::string* image, TopicProblems* problems, std::string* message);

// Checks the image (topics_checks.h); returns false with "NAME PROBLEM".
bool CheckTopicImage(const std::string& image, std::string* message);
