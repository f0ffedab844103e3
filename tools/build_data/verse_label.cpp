// The builder's verse labels ("Ge 1:1") for its messages.
#include "tools/build_data/verse_label.h"

#include <cstdio>

namespace {

// The builder's own copy of the short book names, so that its messages need
// nothing of the text store it feeds. Row 0 is unused.
constexpr const char* ShortBookNames[67] = {
    "",    "Ge",  "Ex",  "Le",  "Nu",  "De",   "Jos", "Jg",  "Ru",  "1Sa", "2Sa", "1Ki",
    "2Ki", "1Ch", "2Ch", "Ezr", "Ne",  "Es",   "Job", "Ps",  "Pr",  "Ec",  "So",  "Isa",
    "Jer", "La",  "Eze", "Da",  "Ho",  "Joe",  "Am",  "Ob",  "Jon", "Mic", "Na",  "Hab",
    "Zep", "Hag", "Zec", "Mal", "Mt",  "Mr",   "Lu",  "Joh", "Ac",  "Ro",  "1Co", "2Co",
    "Ga",  "Eph", "Php", "Col", "1Th", "2Th",  "1Ti", "2Ti", "Tit", "Phm", "Heb", "Jas",
    "1Pe", "2Pe", "1Jo", "2Jo", "3Jo", "Jude", "Re"};

}  // namespace

// "Ge 1:1" for book 1 chapter 1 verse 1; a book outside 1..66 shows as its
// number in brackets ("[70] 1:1"), since the label may describe a bad record.
std::string VerseLabel(int book, int chapter, int verse) {
  char label[48];
  if (book >= 1 && book <= 66) {
    std::snprintf(label, sizeof label, "%s %d:%d", ShortBookNames[book], chapter, verse);
  } else {
    std::snprintf(label, sizeof label, "[%d] %d:%d", book, chapter, verse);
  }
  return label;
}
