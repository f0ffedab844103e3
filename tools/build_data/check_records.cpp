// The data check of the verse records and the layout of the text file.
#include <cstdint>

#include "text/verse_records.h"
#include "tools/build_data/check_parts.h"
#include "tools/build_data/verse_label.h"

namespace {

uint32_t ReadOffset(const std::string& records, size_t i) {
  uint32_t offset = 0;
  for (int b = 3; b >= 0; b--) {
    offset = offset << 8 | static_cast<unsigned char>(records[i * 7 + 3 + b]);
  }
  return offset;
}

// True when record (book, chapter, verse) may follow prev in canonical order:
// the next verse, the first verse of the next chapter, or the first verse of
// the next book.
bool FollowsInOrder(const CheckedVerse& prev, int book, int chapter, int verse) {
  if (book == prev.book && chapter == prev.chapter) return verse == prev.verse + 1;
  if (book == prev.book) return chapter == prev.chapter + 1 && verse == 1;
  return book == prev.book + 1 && chapter == 1 && verse == 1;
}

// Checks one record against the one before it and finds its text, which must
// start right after the previous text's zero byte and end with a zero byte.
bool CheckRecord(const DataImages& images, size_t i, std::vector<CheckedVerse>* verses,
                 std::string* message) {
  const auto* r = reinterpret_cast<const unsigned char*>(images.records.data() + i * 7);
  CheckedVerse verse{r[0], r[1], r[2], {}};
  verses->push_back(verse);
  const bool ordered = i == 0 ? verse.book == 1 && verse.chapter == 1 && verse.verse == 1
                              : FollowsInOrder((*verses)[i - 1], r[0], r[1], r[2]);
  if (!ordered) {
    *message = VerseWhere(*verses, i) + ": record is out of canonical order";
    return false;
  }
  const size_t expected =
      i == 0 ? 0 : ReadOffset(images.records, i - 1) + (*verses)[i - 1].text.size() + 1;
  const uint32_t offset = ReadOffset(images.records, i);
  if (offset != expected) {
    *message = VerseWhere(*verses, i) + ": text offset " + std::to_string(offset) +
               " does not follow the previous text (expected " + std::to_string(expected) + ")";
    return false;
  }
  const size_t end = images.text.find('\0', offset);
  if (offset >= images.text.size() || end == std::string::npos) {
    *message = VerseWhere(*verses, i) + ": text has no zero byte before the end of _avtext.dat";
    return false;
  }
  (*verses)[i].text = std::string_view(images.text).substr(offset, end - offset);
  return true;
}

}  // namespace

// "Ge 1:1 (verse 0)": the label and index of verse v of the checked records.
std::string VerseWhere(const std::vector<CheckedVerse>& verses, size_t v) {
  const CheckedVerse& at = verses[v];
  return VerseLabel(at.book, at.chapter, at.verse) + " (verse " + std::to_string(v) + ")";
}

// Checks _avvidx.dat and the layout of _avtext.dat: exactly 31,102 records in
// canonical order from Genesis 1:1 to the last book, texts back to back with
// their zero bytes and nothing after the last one. Fills verses on the way.
bool CheckRecords(const DataImages& images, std::vector<CheckedVerse>* verses,
                  std::string* message) {
  verses->clear();
  if (images.records.size() != size_t(VerseCount) * 7) {
    *message = "_avvidx.dat holds " + std::to_string(images.records.size()) + " bytes, not " +
               std::to_string(VerseCount * 7) + " (31,102 records of 7 bytes)";
    return false;
  }
  for (size_t i = 0; i < size_t(VerseCount); i++) {
    if (!CheckRecord(images, i, verses, message)) return false;
  }
  if (verses->back().book != BookCount) {
    *message = VerseWhere(*verses, verses->size() - 1) + ": the last record is not in book 66";
    return false;
  }
  const size_t used = ReadOffset(images.records, VerseCount - 1) + verses->back().text.size() + 1;
  if (used != images.text.size()) {
    *message = "_avtext.dat has " + std::to_string(images.text.size() - used) +
               " bytes after the text of the last verse";
    return false;
  }
  return true;
}
