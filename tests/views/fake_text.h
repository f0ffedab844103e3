#pragma once
// A small stand-in for the loaded text: verse records and a text stream built from
// a few given verses, every other verse index holding a short filler verse. It
// replaces VerseRecords, TextBase and TextSize for its lifetime.
#include <string>
#include <vector>

#include "text/verse_records.h"

struct FakeVerse {
  int book;
  int chapter;
  int verse;
  std::string text;  // "\xB6" is the paragraph mark
};

class FakeText {
 public:
  // Puts the given verses at indexes first, first + 1, ...; a filler verse after
  // them continues the chapter of the verse before it, with the text "Filler text."
  FakeText(int first, const std::vector<FakeVerse>& verses);
  ~FakeText();
  FakeText(const FakeText&) = delete;
  FakeText& operator=(const FakeText&) = delete;

 private:
  std::vector<VerseRecord> records_;
  std::string stream_;
  const VerseRecord* oldRecords_;
  const char* oldBase_;
  size_t oldSize_;
};
