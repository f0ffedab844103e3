// The data files of this build: they pass every check, and verses that show
// each rule of the cleaning come out as they should.
#include <gtest/gtest.h>

#include <cstdint>

#include "tools/build_data/data_check.h"

namespace {

// Reads the files on first use and keeps them for both tests. The check is an EXPECT because an
// ASSERT cannot be used in a function that returns a value; a failed read is reported in the test
// that asks first.
const DataImages& BuiltData() {
  static const DataImages images = [] {
    DataImages read;
    std::string message;
    EXPECT_TRUE(ReadDataImages(QUILL_TEST_DATA, &read, &message)) << message;
    return read;
  }();
  return images;
}

// The stored text of verse v, or "" when the records do not reach it.
std::string StoredText(const DataImages& images, int v) {
  // A record takes 7 bytes, the last four being the text offset. Verse 1 needs 14 bytes of records
  // and has its offset in bytes 10 to 13.
  if (images.records.size() < size_t(v + 1) * 7) return "";
  uint32_t offset = 0;
  // The offset is stored low byte first, so the loop starts from the high byte: 10 02 00 00 in hex
  // gives 0x210, or 528.
  for (int i = 3; i >= 0; i--) {
    // Without the cast a byte of 0x80 or more could be sign-extended and spoil the higher bits.
    offset =
        offset << 8 | static_cast<unsigned char>(images.records[size_t(v) * 7 + 3 + size_t(i)]);
  }
  if (offset >= images.text.size()) return "";
  return std::string(images.text.c_str() + offset);
}

TEST(BuiltData, PassesEveryCheck) {
  std::string message;
  EXPECT_TRUE(CheckDataImages(BuiltData(), &message)) << message;
}

struct StoredVerse {
  int v;
  const char* what;
  const char* text;
};

// Verse indexes count from 0 through the whole Bible. The rows pair rules that differ: the title
// of Psalm 3 stays in the text, while the letter heading of Psalm 119 does not.
const StoredVerse StoredVerses[] = {
    {0, "Ge 1:1", "In the beginning God created the heaven and the earth."},
    {1, "Ge 1:2, added words",
     "And the earth was without form, and void; and darkness [was] upon the face of the deep. And "
     "the Spirit of God moved upon the face of the waters."},
    {5, "Ge 1:6, paragraph",
     "\xB6"
     "And God said, Let there be a firmament in the midst of the waters, and let it divide the "
     "waters from the waters."},
    {1658, "Ex 6:3, stray code",
     "And I appeared unto Abraham, unto Isaac, and unto Jacob, by [the name of] God Almighty, but "
     "by my name JEHOVAH was I not known to them."},
    {2470, "Ex 32:32, dash",
     "Yet now, if thou wilt forgive their sin--; and if not, blot me, I pray thee, out of thy book "
     "which thou hast written."},
    {13958, "Ps 3:1, psalm title",
     "A Psalm of David, when he fled from Absalom his son. LORD, how are they increased that "
     "trouble me! many [are] they that rise up against me."},
    {15907, "Ps 119:9, letter heading",
     "Wherewithal shall a young man cleanse his way? by taking heed [thereto] according to thy "
     "word."},
    {27249, "Ac 9:33, ligature",
     "And there he found a certain man named Aeneas, which had kept his bed eight years, and was "
     "sick of the palsy."},
    {28363, "Ro 16:27, subscription",
     "To God only wise, [be] glory through Jesus Christ for ever. Amen."},
    {30573, "1Jo 2:23, brackets of the source",
     "Whosoever denieth the Son, the same hath not the Father: [but he that acknowledgeth the Son "
     "hath the Father also]."},
};

// No expected text is empty, so a verse that StoredText cannot reach fails its row.
TEST(BuiltData, StoresTheCleanedText) {
  for (const StoredVerse& s : StoredVerses)
    EXPECT_EQ(StoredText(BuiltData(), s.v), s.text) << s.what;
}

}  // namespace
