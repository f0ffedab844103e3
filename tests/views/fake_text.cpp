/*
 * Builds records and text for the whole verse range in memory, points the global text variables at
 * them and restores the saved values on destruction, so nested objects must end in reverse order.
 */
#include "fake_text.h"

#include "text/verse_text.h"

namespace {

VerseRecord Record(int book, int chapter, int verse, size_t offset) {
  VerseRecord r{};
  r.book = static_cast<uint8_t>(book);
  r.chapter = static_cast<uint8_t>(chapter);
  r.verse = static_cast<uint8_t>(verse);
  for (int i = 0; i < 4; ++i) r.textOffset[i] = static_cast<uint8_t>(offset >> (8 * i));
  return r;
}

}  // namespace

FakeText::FakeText(int first, const std::vector<FakeVerse>& verses)
    : oldRecords_(VerseRecords), oldBase_(TextBase), oldSize_(TextSize) {
  int book = 1, chapter = 1, number = 0;
  for (int v = 0; v < VerseCount; ++v) {
    int i = v - first;
    std::string text = "Filler text.";
    if (i >= 0 && i < static_cast<int>(verses.size())) {
      book = verses[i].book;
      chapter = verses[i].chapter;
      number = verses[i].verse;
      text = verses[i].text;
    } else {
      // Filler numbers go from 250 back to 1, which keeps them within the record's single byte.
      number = number % 250 + 1;
    }
    records_.push_back(Record(book, chapter, number, stream_.size()));
    stream_ += text;
    stream_ += '\0';
  }
  records_.push_back(VerseRecord{});
  // Set only after both buffers stop growing, since growth could move them.
  VerseRecords = records_.data();
  TextBase = stream_.data();
  TextSize = stream_.size();
}

FakeText::~FakeText() {
  VerseRecords = oldRecords_;
  TextBase = oldBase_;
  TextSize = oldSize_;
}
