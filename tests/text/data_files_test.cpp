// Loading the five data files from a folder, whole and damaged.
#include "text/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

#include "small_data.h"
#include "support/hang_guard.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "text/word_files.h"

namespace {

using Files = std::map<std::string, std::string>;
using smalldata::U16;
using smalldata::U32;

// Writes the files into a fresh folder and loads them from there. Returns "" when
// loading succeeded, else the failed file's name and its problem.
std::string LoadFrom(const Files& files) {
  testsupport::TempFolder folder;
  smalldata::WriteFiles(folder.path(), files);
  testsupport::ChangeFolder in(folder.path());
  const char* failed = "";
  const char* problem = "";
  return LoadDataFiles(&failed, &problem) ? "" : std::string(failed) + " " + problem;
}

// True when nothing of a failed or released load is left behind.
bool NothingLoaded() {
  return VerseRecords == nullptr && TextBase == nullptr && TextSize == 0 &&
         WordListBase == nullptr && WordCount == 0 && WordVerses == nullptr &&
         WordVerseEntries == 0 && WordRunStarts == nullptr && UseFaultFile == nullptr;
}

TEST(DataFiles, LoadsAWholeSet) {
  ASSERT_EQ(LoadFrom(smalldata::MakeFiles()), "");
  EXPECT_EQ(WordCount, 3);
  EXPECT_STREQ(ListWord(2), "love");
  EXPECT_EQ(WordRunStarts[1], unsigned(VerseCount));
  EXPECT_EQ(WordRunStarts[WordCount], 3u * VerseCount);
  EXPECT_EQ(WordVerseEntries, 3u * VerseCount);
  EXPECT_EQ(WordVerses[VerseCount + 5], 5);
  EXPECT_TRUE(WordRunIsSound(2));
  EXPECT_EQ(VerseBook(LastVerse), 66);
  EXPECT_EQ(VerseBook(VerseCount), 0);  // the spare all-zero record
  EXPECT_EQ(VerseTextOffset(VerseCount), 0u);
  EXPECT_STREQ(VerseText(0), "God is love.");
  EXPECT_STREQ(VerseText(LastVerse), "God is love.");
  EXPECT_FALSE(IsParagraphStart(0));
  EXPECT_EQ(UseFaultFile, nullptr);
  ReleaseDataFiles();
  EXPECT_TRUE(NothingLoaded());
  ReleaseDataFiles();  // a second release is harmless
}

// Moves the text offsets of the records from verse v on by the given bytes.
void MoveOffsets(std::string& records, int v, unsigned by) {
  for (; v < VerseCount; ++v) {
    size_t at = size_t(v) * 7 + 3;
    unsigned offset = 0;
    for (int i = 3; i >= 0; --i) offset = offset << 8 | static_cast<unsigned char>(records[at + i]);
    records.replace(at, 4, U32(offset + by));
  }
}

// One damaged set per row: which file, how it is changed, and the file and the
// problem the loader must name.
struct Damage {
  const char* what;
  const char* file;
  void (*change)(std::string& bytes);
  const char* fails;
};

void Remove(std::string&) {}  // marks a row whose file is not written at all

const Damage damages[] = {
    {"missing word list", "_avwrds.dat", Remove, "_avwrds.dat is missing"},
    {"missing run starts", "_avwptr.dat", Remove, "_avwptr.dat is missing"},
    {"missing word index", "_avwidx.dat", Remove, "_avwidx.dat is missing"},
    {"missing records", "_avvidx.dat", Remove, "_avvidx.dat is missing"},
    {"missing text", "_avtext.dat", Remove, "_avtext.dat is missing"},
    {"empty word list", "_avwrds.dat", [](std::string& b) { b.clear(); }, "_avwrds.dat is empty"},
    {"empty run starts", "_avwptr.dat", [](std::string& b) { b.clear(); }, "_avwptr.dat is empty"},
    {"empty word index", "_avwidx.dat", [](std::string& b) { b.clear(); }, "_avwidx.dat is empty"},
    {"empty records", "_avvidx.dat", [](std::string& b) { b.clear(); }, "_avvidx.dat is empty"},
    {"empty text", "_avtext.dat", [](std::string& b) { b.clear(); }, "_avtext.dat is empty"},
    {"word list without its last zero", "_avwrds.dat", [](std::string& b) { b.pop_back(); },
     "_avwrds.dat does not end with a zero byte"},
    {"too many words", "_avwrds.dat",
     [](std::string& b) {
       for (int i = 0; i < MaxWords; ++i) b += std::string("w") + '\0';
     },
     "_avwrds.dat holds more than 12842 words"},
    {"an empty word inside", "_avwrds.dat", [](std::string& b) { b.insert(4, 1, '\0'); },
     "_avwrds.dat holds an empty word"},
    {"an empty first word", "_avwrds.dat", [](std::string& b) { b.insert(0, 1, '\0'); },
     "_avwrds.dat holds an empty word"},
    {"word list padded with zeros", "_avwrds.dat",
     [](std::string& b) { b += std::string(40, '\0'); }, "_avwrds.dat holds an empty word"},
    {"run starts not whole entries", "_avwptr.dat", [](std::string& b) { b += 'x'; },
     "_avwptr.dat is not made of whole 4-byte entries"},
    {"fewer run starts than words", "_avwptr.dat", [](std::string& b) { b.resize(8); },
     "_avwptr.dat has fewer run starts than the word list has words"},
    {"run starts without their end mark", "_avwptr.dat", [](std::string& b) { b.resize(12); },
     "_avwptr.dat has no end mark after the last word's run start"},
    {"run starts with an entry after the end mark", "_avwptr.dat",
     [](std::string& b) { b += U32(12345); },
     "_avwptr.dat has more entries than one per word and the end mark"},
    {"too many run starts", "_avwptr.dat",
     [](std::string& b) { b.resize((MaxWords + 2) * 4, '\0'); },
     "_avwptr.dat has more entries than one per word and the end mark"},
    {"odd-sized word index", "_avwidx.dat", [](std::string& b) { b += 'x'; },
     "_avwidx.dat has an odd size"},
    {"word index one entry short", "_avwidx.dat", [](std::string& b) { b.resize(b.size() - 2); },
     "_avwidx.dat is shorter than the run starts say"},
    {"word index one entry long", "_avwidx.dat", [](std::string& b) { b += U16(7); },
     "_avwidx.dat is longer than the run starts say"},
    {"word index padded with 514 zero bytes", "_avwidx.dat",
     [](std::string& b) { b += std::string(514, '\0'); },
     "_avwidx.dat is longer than the run starts say"},
    {"records one byte short", "_avvidx.dat", [](std::string& b) { b.pop_back(); },
     "_avvidx.dat is not 31102 records of 7 bytes"},
    {"one record too many", "_avvidx.dat", [](std::string& b) { b += b.substr(b.size() - 7); },
     "_avvidx.dat is not 31102 records of 7 bytes"},
    {"records out of order", "_avvidx.dat",
     [](std::string& b) { std::swap(b[7 * 5 + 2], b[7 * 6 + 2]); },
     "_avvidx.dat is not in canonical verse order"},
    {"a verse number skipped", "_avvidx.dat", [](std::string& b) { b[7 * 12347 + 2] += 1; },
     "_avvidx.dat is not in canonical verse order"},
    // Record 809 is the first of a step of eight in the wide walk, compared with the
    // last record of the step before.
    {"a verse number skipped where a step begins", "_avvidx.dat",
     [](std::string& b) { b[7 * 809 + 2] += 1; }, "_avvidx.dat is not in canonical verse order"},
    {"a long verse text where a step begins", "_avvidx.dat",
     [](std::string& b) { MoveOffsets(b, 809, 600); },
     "_avvidx.dat gives a verse text longer than 599 bytes"},
    {"a text offset going back where a step begins", "_avvidx.dat",
     [](std::string& b) { b.replace(7 * 809 + 3, 4, U32(13 * 807)); },
     "_avvidx.dat has text offsets out of order"},
    {"a book 67", "_avvidx.dat", [](std::string& b) { b[b.size() - 7] = 67; },
     "_avvidx.dat is not in canonical verse order"},
    {"first record past the text", "_avvidx.dat",
     [](std::string& b) { MoveOffsets(b, 0, 1u << 24); },
     "_avvidx.dat does not place Genesis 1:1 at the start of the text"},
    {"a record pointing past the text", "_avvidx.dat",
     [](std::string& b) { b.replace(7 * 500 + 3, 4, U32(1u << 24)); },
     "_avvidx.dat has text offsets out of order"},
    {"records of a verse longer than 599 bytes", "_avvidx.dat",
     [](std::string& b) { MoveOffsets(b, 500, 600); },
     "_avvidx.dat gives a verse text longer than 599 bytes"},
    {"text without its last zero", "_avtext.dat", [](std::string& b) { b.back() = '.'; },
     "_avtext.dat does not end with a zero byte"},
    {"text shorter than its offsets", "_avtext.dat", [](std::string& b) { b.resize(1300); },
     "_avtext.dat is shorter than the verse records say"},
    {"text padded with zero bytes", "_avtext.dat",
     [](std::string& b) { b += std::string(16, '\0'); },
     "_avtext.dat has bytes after the zero byte of the last verse"},
    {"text padded with many zero bytes", "_avtext.dat",
     [](std::string& b) { b += std::string(5000, '\0'); },
     "_avtext.dat has bytes after the zero byte of the last verse"},
    {"last verse longer than 599 bytes", "_avtext.dat",
     [](std::string& b) { b.insert(b.size() - 1, 600, 'x'); },
     "_avtext.dat has a last verse longer than 599 bytes"},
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

// A FIFO in place of a data file kept the start waiting for a writer, with no
// window. Each is refused at once, by name.
TEST(DataFiles, RefusesAFifoInPlaceOfEachFile) {
  testsupport::HangGuard guard(20);
  for (const char* name : DataFileNames) {
    SCOPED_TRACE(name);
    testsupport::TempFolder folder;
    Files files = smalldata::MakeFiles();
    files.erase(name);
    smalldata::WriteFiles(folder.path(), files);
    ASSERT_EQ(mkfifo(folder.file(name).c_str(), 0600), 0);
    testsupport::ChangeFolder in(folder.path());
    const char* failed = "";
    const char* problem = "";
    EXPECT_FALSE(LoadDataFiles(&failed, &problem));
    EXPECT_EQ(std::string(failed) + " " + problem, std::string(name) + " is not a regular file");
    EXPECT_TRUE(NothingLoaded());
  }
}

// Damage that only shows where a file is used: each row loads, then reads one
// verse text and one word's run, and says what those reads give and which damage
// they record.
struct UseDamage {
  const char* what;
  const char* file;
  void (*change)(std::string& bytes);
  int verse;
  const char* text;  // what VerseText(verse) reads
  int word;
  bool runSound;      // what WordRunIsSound(word) says
  const char* fault;  // the recorded damage, or ""
};

// Word 1's run would run backwards, from entry 2 * VerseCount to VerseCount.
void StartsGoingDown(std::string& b) {
  b = U32(0) + U32(2 * VerseCount) + U32(VerseCount) + U32(3 * VerseCount);
}
// Word 1's run would end, and word 2's begin, past the index's 3 * VerseCount entries.
void StartBeyondIndex(std::string& b) {
  b = U32(0) + U32(VerseCount) + U32(4 * VerseCount) + U32(3 * VerseCount);
}

void DropTerminators(std::string& b) {
  for (size_t i = 0; i + 1 < b.size(); ++i)
    if (b[i] == '\0') b[i] = ' ';
}

const UseDamage useDamages[] = {
    {"sound files", "_avtext.dat", [](std::string&) {}, 5, "God is love.", 0, true, ""},
    {"every verse terminator gone", "_avtext.dat", DropTerminators, 0, "", 0, true,
     "_avtext.dat has a verse that does not end where the next begins"},
    {"one verse terminator gone", "_avtext.dat", [](std::string& b) { b[13 * 6 - 1] = ' '; }, 5, "",
     0, true, "_avtext.dat has a verse that does not end where the next begins"},
    {"the verse after a lost terminator", "_avtext.dat",
     [](std::string& b) { b[13 * 6 - 1] = ' '; }, 6, "God is love.", 0, true, ""},
    {"index names verse 31102", "_avwidx.dat",
     [](std::string& b) { b.replace(10, 2, U16(VerseCount)); }, 5, "God is love.", 0, false,
     "_avwidx.dat names a verse beyond Revelation 22:21"},
    {"a sound run beside a damaged one", "_avwidx.dat",
     [](std::string& b) { b.replace(10, 2, U16(VerseCount)); }, 5, "God is love.", 1, true, ""},
    {"run starts going down", "_avwptr.dat", StartsGoingDown, 5, "God is love.", 1, false,
     "_avwptr.dat has run starts that go down"},
    {"a sound run before starts going down", "_avwptr.dat", StartsGoingDown, 5, "God is love.", 0,
     true, ""},
    {"a run ending beyond the index", "_avwptr.dat", StartBeyondIndex, 5, "God is love.", 1, false,
     "_avwptr.dat has run starts that go down"},
    {"a run starting beyond the index", "_avwptr.dat", StartBeyondIndex, 5, "God is love.", 2,
     false, "_avwptr.dat has run starts that go down"},
};

TEST(DataFiles, DamageFoundWhereAFileIsUsedIsRecordedAndReadsNothingOutside) {
  for (const UseDamage& d : useDamages) {
    SCOPED_TRACE(d.what);
    Files files = smalldata::MakeFiles();
    d.change(files[d.file]);
    ASSERT_EQ(LoadFrom(files), "");
    EXPECT_STREQ(VerseText(d.verse), d.text);
    EXPECT_EQ(WordRunIsSound(d.word), d.runSound);
    std::string fault = UseFaultFile ? std::string(UseFaultFile) + " " + UseFaultProblem : "";
    EXPECT_EQ(fault, d.fault);
    ReleaseDataFiles();
  }
}

// The small set with a list of 41 words "w00" to "w40" of four bytes each, word w
// indexed in verse w only: long enough for the checks that read 32 bytes or eight
// run starts at a time, and for more than one sample of the word list.
Files LongListFiles() {
  Files files = smalldata::MakeFiles();
  std::string words, starts, index;
  for (unsigned w = 0; w < 41; ++w) {
    words += std::string{'w', char('0' + w / 10), char('0' + w % 10), '\0'};
    starts += U32(w);
    index += U16(w);
  }
  files["_avwrds.dat"] = words;
  files["_avwptr.dat"] = starts + U32(41);
  files["_avwidx.dat"] = index;
  return files;
}

TEST(DataFiles, ReachesEveryWordOfALongList) {
  ASSERT_EQ(LoadFrom(LongListFiles()), "");
  ASSERT_EQ(WordCount, 41);
  for (int w = 0; w < WordCount; ++w) {
    EXPECT_EQ(ListWord(w), WordListBase + 4 * w) << w;
    EXPECT_TRUE(WordRunIsSound(w));
  }
  ReleaseDataFiles();
}

// Damage to a long word list at places the check reaches in different ways:
// inside a block of 32 bytes, across the end of one, in the bytes after the last
// whole one.
TEST(DataFiles, RefusesDamageAnywhereInALongList) {
  const Damage longDamages[] = {
      {"a word emptied inside a block", "_avwrds.dat", [](std::string& b) { b[8] = '\0'; },
       "_avwrds.dat holds an empty word"},
      {"a word emptied across blocks", "_avwrds.dat", [](std::string& b) { b[32] = '\0'; },
       "_avwrds.dat holds an empty word"},
      {"a word emptied after the last block", "_avwrds.dat", [](std::string& b) { b[160] = '\0'; },
       "_avwrds.dat holds an empty word"},
  };
  for (const Damage& d : longDamages) {
    SCOPED_TRACE(d.what);
    Files files = LongListFiles();
    d.change(files[d.file]);
    EXPECT_EQ(LoadFrom(files), d.fails);
    EXPECT_TRUE(NothingLoaded());
  }
}

TEST(DataFiles, AFailedLoadReleasesAnEarlierOne) {
  ASSERT_EQ(LoadFrom(smalldata::MakeFiles()), "");
  Files files = smalldata::MakeFiles();
  files.erase("_avtext.dat");
  EXPECT_EQ(LoadFrom(files), "_avtext.dat is missing");
  EXPECT_TRUE(NothingLoaded());
}

}  // namespace
