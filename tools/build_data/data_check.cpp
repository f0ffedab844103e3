// The whole data check: records, texts and word files in that order.
#include "tools/build_data/data_check.h"

#include "tools/build_data/check_parts.h"

// Runs every check of the five files, records first, then texts, then the word
// files. Returns true when all pass; otherwise false with *message naming the
// first violation and the verse (label and index) or word it concerns.
bool CheckDataImages(const DataImages& images, std::string* message) {
  message->clear();
  std::vector<CheckedVerse> verses;
  if (!CheckRecords(images, &verses, message)) return false;
  if (!CheckVerseTexts(verses, message)) return false;
  return CheckWordFiles(images, verses, message);
}
