// Loading the five data files from a folder, whole and damaged.
#include "text/data_files.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "small_data.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "text/word_files.h"

namespace {

using Files = std::map<std::string, std::string>;
using smalldata::U16;
using smalldata::U32;

// Writes the files into a fresh folder and loads them from there. Returns the
// failed file's name, or "" when loading succeeded.
std::string LoadFrom(const Files& files) {
  testsupport::TempFolder folder;
  smalldata::WriteFiles(folder.path(), files);
  testsupport::ChangeFolder in(folder.path());
  const char* failed = "";
  return LoadDataFiles(&failed) ? "" : failed;
}

// True when nothing of a failed or released load is left behind.
bool NothingLoaded() {
  return VerseRecords == nullptr && TextBase == nullptr && TextSize == 0 &&
         WordListBase == nullptr && WordCount == 0 && WordTable[0] == nullptr &&
         WordVerses == nullptr && WordVerseEntries == 0 && WordRunStarts[0] == 0;
}

TEST(DataFiles, LoadsAWholeSet) {
  Files files = smalldata::MakeFiles();
  files["_avwptr.dat"] += U32(12345);  // an entry after the last word's is ignored
  ASSERT_EQ(LoadFrom(files), "");
  EXPECT_EQ(WordCount, 3);
  EXPECT_STREQ(WordTable[2], "love");
  EXPECT_EQ(WordTable[3], nullptr);
  EXPECT_EQ(WordRunStarts[1], unsigned(VerseCount));
  EXPECT_EQ(WordRunStarts[WordCount], 3u * VerseCount);  // the end mark, not 12345
  EXPECT_EQ(WordVerseEntries, 3u * VerseCount);
  EXPECT_EQ(WordVerses[VerseCount + 5], 5);
  EXPECT_EQ(VerseBook(LastVerse), 66);
  EXPECT_EQ(VerseBook(VerseCount), 0);  // the spare all-zero record
  EXPECT_EQ(VerseTextOffset(VerseCount), 0u);
  EXPECT_STREQ(VerseText(LastVerse), "God is love.");
  EXPECT_FALSE(IsParagraphStart(0));
  ReleaseDataFiles();
  EXPECT_TRUE(NothingLoaded());
  ReleaseDataFiles();  // a second release is harmless
}

// One damaged set per row: which file, how it is changed, and which file the
// loader must name.
struct Damage {
  const char* what;
  const char* file;
  void (*change)(std::string& bytes);
  const char* fails;
};

void Remove(std::string&) {}  // marks a row whose file is not written at all

const Damage damages[] = {
    {"missing word list", "_avwrds.dat", Remove, "_avwrds.dat"},
    {"missing run starts", "_avwptr.dat", Remove, "_avwptr.dat"},
    {"missing word index", "_avwidx.dat", Remove, "_avwidx.dat"},
    {"missing records", "_avvidx.dat", Remove, "_avvidx.dat"},
    {"missing text", "_avtext.dat", Remove, "_avtext.dat"},
    {"empty word list", "_avwrds.dat", [](std::string& b) { b.clear(); }, "_avwrds.dat"},
    {"empty run starts", "_avwptr.dat", [](std::string& b) { b.clear(); }, "_avwptr.dat"},
    {"empty word index", "_avwidx.dat", [](std::string& b) { b.clear(); }, "_avwidx.dat"},
    {"empty records", "_avvidx.dat", [](std::string& b) { b.clear(); }, "_avvidx.dat"},
    {"empty text", "_avtext.dat", [](std::string& b) { b.clear(); }, "_avtext.dat"},
    {"word list without its last zero", "_avwrds.dat", [](std::string& b) { b.pop_back(); },
     "_avwrds.dat"},
    {"too many words", "_avwrds.dat",
     [](std::string& b) {
       for (int i = 0; i < MaxWords; ++i) b += std::string("w") + '\0';
     },
     "_avwrds.dat"},
    {"run starts not whole entries", "_avwptr.dat", [](std::string& b) { b += 'x'; },
     "_avwptr.dat"},
    {"fewer run starts than words", "_avwptr.dat", [](std::string& b) { b.resize(8); },
     "_avwptr.dat"},
    {"too many run starts", "_avwptr.dat",
     [](std::string& b) { b.resize((MaxWords + 2) * 4, '\0'); }, "_avwptr.dat"},
    {"run starts decreasing", "_avwptr.dat",
     [](std::string& b) { b = U32(0) + U32(2 * VerseCount) + U32(VerseCount); }, "_avwptr.dat"},
    {"run start beyond the index", "_avwptr.dat",
     [](std::string& b) { b = U32(0) + U32(VerseCount) + U32(4 * VerseCount); }, "_avwptr.dat"},
    {"odd-sized word index", "_avwidx.dat", [](std::string& b) { b += 'x'; }, "_avwidx.dat"},
    {"index names verse 31102", "_avwidx.dat",
     [](std::string& b) { b.replace(10, 2, U16(VerseCount)); }, "_avwidx.dat"},
    {"records one byte short", "_avvidx.dat", [](std::string& b) { b.pop_back(); }, "_avvidx.dat"},
    {"one record too many", "_avvidx.dat", [](std::string& b) { b += b.substr(b.size() - 7); },
     "_avvidx.dat"},
    {"records out of order", "_avvidx.dat",
     [](std::string& b) { std::swap(b[7 * 5 + 2], b[7 * 6 + 2]); }, "_avvidx.dat"},
    {"a book 67", "_avvidx.dat", [](std::string& b) { b[b.size() - 7] = 67; }, "_avvidx.dat"},
    {"text without its last zero", "_avtext.dat", [](std::string& b) { b.back() = '.'; },
     "_avtext.dat"},
    {"text shorter than its offsets", "_avtext.dat", [](std::string& b) { b.resize(1300); },
     "_avtext.dat"},
};

TEST(DataFiles, RefusesDamagedFilesAndKeepsNothing) {
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    Files files = smalldata::MakeFiles();
    if (d.change == Remove) files.erase(d.file);
    if (d.change != Remove) d.change(files[d.file]);
    EXPECT_EQ(LoadFrom(files), d.fails);
    EXPECT_TRUE(NothingLoaded());
  }
}

TEST(DataFiles, AFailedLoadReleasesAnEarlierOne) {
  ASSERT_EQ(LoadFrom(smalldata::MakeFiles()), "");
  Files files = smalldata::MakeFiles();
  files.erase("_avtext.dat");
  EXPECT_EQ(LoadFrom(files), "_avtext.dat");
  EXPECT_TRUE(NothingLoaded());
}

}  // namespace
