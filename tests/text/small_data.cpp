/*
 * Makes five data files in memory that fit one another and writes them into a folder. The same
 * VerseCount drives the texts and the index, and the 13-byte step between record offsets must
 * match the text MakeFiles repeats: 12 characters plus a zero.
 */
#include "small_data.h"

#include "support/temp_folder.h"
#include "text/verse_records.h"

namespace smalldata {

std::string U16(unsigned value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string U32(unsigned value) {
  return U16(value & 0xFFFF) + U16(value >> 16);
}

// Records of VerseCount verses: books 1..16 with 472 verses, the rest with 471,
// in chapters of ten; each text is 13 bytes with its zero.
static std::string MakeRecords() {
  std::string records;
  unsigned offset = 0;
  for (int book = 1; book <= BookCount; ++book) {
    // 16 * 472 + 50 * 471 = 31,102, the number of texts, and of index entries per word, that
    // MakeFiles writes.
    int verses = book <= 16 ? 472 : 471;
    for (int i = 0; i < verses; ++i, offset += 13) {
      records += static_cast<char>(book);
      records += static_cast<char>(1 + i / 10);
      records += static_cast<char>(1 + i % 10);
      records += U32(offset);
    }
  }
  return records;
}

std::map<std::string, std::string> MakeFiles() {
  std::string text;
  std::string index;
  for (int v = 0; v < VerseCount; ++v) text += std::string("God is love.") + '\0';
  for (int word = 0; word < 3; ++word)
    for (int v = 0; v < VerseCount; ++v) index += U16(static_cast<unsigned>(v));
  // The fourth run start, 93,306, closes the run of the last word.
  return {
      {"_avvidx.dat", MakeRecords()},
      {"_avtext.dat", text},
      {"_avwrds.dat", std::string("god\0is\0love\0", 12)},
      {"_avwptr.dat", U32(0) + U32(VerseCount) + U32(2 * VerseCount) + U32(3 * VerseCount)},
      {"_avwidx.dat", index},
  };
}

void WriteFiles(const std::string& folder, const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) testsupport::WriteFile(folder + "/" + name, bytes);
}

}  // namespace smalldata
