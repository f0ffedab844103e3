// The data check against small broken inputs: a synthetic text of 31,102 short
// verses, built the way the builder builds, then broken in one place per case.
#include "tools/build_data/data_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tools/build_data/word_index.h"

namespace {

// Books 1..65 of one verse each (verse 3 is "Nu 1:1"), then book 66 in chapters
// of 250 verses, every verse "And God said".
std::vector<VerseEntry> SyntheticVerses() {
  std::vector<VerseEntry> verses;
  // Verse indexes 0 to 64 go to these books; a higher index i lies in book 66 at n = i - 65. Verse
  // 300 is n = 235, chapter 1 verse 236, and the last, 31,101, is n = 31,036, chapter 125 verse
  // 37. Chapters of 250 keep both numbers within the single byte a record gives them.
  for (int book = 1; book <= 65; book++) verses.push_back({book, 1, 1, "And God said"});
  for (int n = 0; verses.size() < 31102; n++)
    verses.push_back({66, n / 250 + 1, n % 250 + 1, "And God said"});
  return verses;
}

DataImages Build(const std::vector<VerseEntry>& verses) {
  DataImages images;
  BuildRecordsAndText(verses, &images);
  BuildWordIndex(verses, &images);
  return images;
}

// Meant for use before Build, so that offsets and word index follow the new text and do not break
// a rule of their own.
void SetText(std::vector<VerseEntry>* verses, const std::string& text) {
  (*verses)[3].text = text;
}

// Replaces the first occurrence of from in bytes by to (same length keeps offsets).
void Patch(std::string* bytes, const std::string& from, const std::string& to) {
  const size_t at = bytes->find(from);
  // ASSERT_NE returns from this function alone, with bytes unchanged, and works only because the
  // return type is void.
  ASSERT_NE(at, std::string::npos) << from;
  bytes->replace(at, from.size(), to);
}

// The entry counts numbers, not bytes: entry 2 covers bytes 8 to 11, lowest byte first.
void PutU32(std::string* bytes, size_t entry, uint32_t value) {
  for (int i = 0; i < 4; i++) (*bytes)[entry * 4 + i] = static_cast<char>(value >> (8 * i));
}

void PutU16(std::string* bytes, size_t entry, uint16_t value) {
  (*bytes)[entry * 2] = static_cast<char>(value & 0xFF);
  (*bytes)[entry * 2 + 1] = static_cast<char>(value >> 8);
}

// Takes index entry `entry` out of the index, shortening the run that held it.
void DropIndexEntry(DataImages* images, size_t entry) {
  images->index.erase(entry * 2, 2);
  for (size_t w = 0; w < images->runStarts.size() / 4; w++) {
    uint32_t start = 0;
    for (int i = 3; i >= 0; i--)
      start = start << 8 | static_cast<unsigned char>(images->runStarts[w * 4 + i]);
    // Starts beyond the removed entry slide down by one; a start equal to it stays, because the
    // next entry moves into its place. Dropping entry 31,105 turns 0, 31102, 62204, 93306 into 0,
    // 31102, 62203, 93305.
    if (start > entry) PutU32(&images->runStarts, w, start - 1);
  }
}

// Gives the first verses n distinct words ("qa", "qb", ...), 100 to a verse, in
// place of their text; the other verses keep "and", "god" and "said".
void SpreadWords(std::vector<VerseEntry>* verses, int n) {
  // With at most four letters each for the counts used here, 100 words and 99 spaces take 499
  // bytes or less, within the 599 allowed.
  for (int i = 0; i < n; i++) {
    std::string& text = (*verses)[size_t(i / 100)].text;
    if (i % 100 == 0) text.clear();
    text += text.empty() ? "q" : " q";
    // Writes i in base 26 behind the q, lowest digit first: 0 is "qa", 25 is "qz", 26 is "qab", 27
    // is "qbb". Only 0 has "a" as its last digit, so no two numbers share a word, and the q keeps
    // them apart from "and", "god" and "said".
    for (int k = i;; k /= 26) {
      text.push_back(static_cast<char>('a' + k % 26));
      if (k < 26) break;
    }
  }
}

// With the synthetic text the word list is "and", "god", "said"; their runs
// start at 0, 31102 and 62204, each listing the verses in order.
struct CheckCase {
  const char* what;
  // Runs before Build, so records, word list and index all follow the change. Null keeps the
  // intact images.
  std::function<void(std::vector<VerseEntry>*)> changeVerses;
  // Runs on the finished images, so that one table can contradict the rest.
  std::function<void(DataImages*)> changeImages;
  const char* message;  // a part of the expected message; "" for a pass
};

// Byte positions follow the layouts: a record is 7 bytes, with book, chapter and verse at 0, 1 and
// 2 and the text offset from 3, so 3 * 7 + 2 is the verse number of verse 3. Index entry 31,105 is
// the fourth of the run of "god". Once verse 3 no longer has that word, the run passes from 2
// straight to 4 there, and writing 3 makes it claim a verse without the word. Limits come in
// pairs, one passing and one refused: 599 and 600 bytes, 12,842 and 12,843 words.
const CheckCase CheckCases[] = {
    {"intact", nullptr, nullptr, ""},
    {"paragraph mark glued to a word",
     [](auto* v) {
       // The literal is split because a hex escape takes every hex digit that follows: unsplit,
       // the A of "And" would join the B6.
       SetText(v,
               "\xB6"
               "And God");
     },
     nullptr, ""},
    {"paragraph mark glued to a bracket",
     [](auto* v) {
       SetText(v,
               "\xB6"
               "[And] God");
     },
     nullptr, ""},
    {"599 bytes", [](auto* v) { SetText(v, std::string(599, 'a')); }, nullptr, ""},
    {"run starts without the end entry", nullptr, [](auto* i) { i->runStarts.resize(12); }, ""},
    {"too few records", nullptr, [](auto* i) { i->records.resize(i->records.size() - 7); },
     "_avvidx.dat holds 217707 bytes, not 217714"},
    {"verse out of order", nullptr, [](auto* i) { i->records[3 * 7 + 2] = 2; },
     "Nu 1:2 (verse 3): record is out of canonical order"},
    {"chapter skipped", [](auto* v) { (*v)[300].chapter = 3; }, nullptr,
     "Re 3:236 (verse 300): record is out of canonical order"},
    {"first record not Genesis 1:1", nullptr, [](auto* i) { i->records[0] = 2; },
     "Ex 1:1 (verse 0): record is out of canonical order"},
    {"last record not in Revelation",
     [](auto* v) {
       // Moves every book after the first down by one, which leaves the text ending in book 65.
       // Verses 0 and 1 would then both be Ge 1:1, an order fault of its own, so the second
       // becomes Ge 2:1.
       for (auto& e : *v) e.book -= e.book > 1;
       (*v)[1].chapter = 2;
     },
     nullptr, "Jude 125:37 (verse 31101): the last record is not in book 66"},
    {"text offset off by one", nullptr, [](auto* i) { i->records[4 * 7 + 3] += 1; },
     "De 1:1 (verse 4): text offset 53 does not follow the previous text (expected 52)"},
    {"bytes after the last text", nullptr, [](auto* i) { i->text += "x"; },
     "_avtext.dat has 1 bytes after the text of the last verse"},
    {"last text without its zero byte", nullptr, [](auto* i) { i->text.pop_back(); },
     "Re 125:37 (verse 31101): text has no zero byte"},
    {"empty text", [](auto* v) { SetText(v, ""); }, nullptr, "Nu 1:1 (verse 3): text is empty"},
    {"600 bytes", [](auto* v) { SetText(v, std::string(600, 'a')); }, nullptr,
     "Nu 1:1 (verse 3): text is 600 bytes long, more than 599"},
    {"paragraph mark before a space",
     [](auto* v) {
       SetText(v,
               "\xB6"
               " And");
     },
     nullptr,
     "Nu 1:1 (verse 3): text has the paragraph mark not followed directly by a letter or \"[\" "
     "(byte 0)"},
    {"paragraph mark alone", [](auto* v) { SetText(v, "\xB6"); }, nullptr,
     "not followed directly by a letter"},
    {"paragraph mark later",
     [](auto* v) {
       SetText(v,
               "And \xB6"
               "God");
     },
     nullptr, "Nu 1:1 (verse 3): text has the paragraph mark after its first byte (byte 4)"},
    {"brace", [](auto* v) { SetText(v, "And {God}"); }, nullptr,
     "Nu 1:1 (verse 3): text contains \"{\" or \"}\" (byte 4)"},
    {"tab", [](auto* v) { SetText(v, "And\tGod"); }, nullptr,
     "text contains a byte that is not plain ASCII (byte 3)"},
    {"high byte", [](auto* v) { SetText(v, "And G\xE6od"); }, nullptr,
     "text contains a byte that is not plain ASCII (byte 5)"},
    {"double space", [](auto* v) { SetText(v, "And  God"); }, nullptr,
     "text has a leading, trailing or double space (byte 3)"},
    {"leading space", [](auto* v) { SetText(v, " And"); }, nullptr, "(byte 0)"},
    {"trailing space", [](auto* v) { SetText(v, "And "); }, nullptr,
     "text has a leading, trailing or double space (byte 3)"},
    {"nested brackets", [](auto* v) { SetText(v, "[And [God]]"); }, nullptr,
     "Nu 1:1 (verse 3): text opens \"[\" inside a bracketed run"},
    {"close without open", [](auto* v) { SetText(v, "And] God"); }, nullptr,
     "text closes \"]\" without an open \"[\""},
    {"bracket never closed", [](auto* v) { SetText(v, "And [God"); }, nullptr,
     "text leaves a \"[\" unclosed"},
    {"word list without its end", nullptr, [](auto* i) { i->words.pop_back(); },
     "_avwrds.dat is empty or does not end with a zero byte"},
    {"empty word", nullptr,
     [](auto* i) { Patch(&i->words, std::string("god\0", 4), std::string("\0od\0", 4)); },
     "_avwrds.dat word 1 is empty"},
    {"upper-case word", nullptr, [](auto* i) { Patch(&i->words, "god", "God"); },
     "_avwrds.dat word 1 \"God\" is not lower-case letters and apostrophes"},
    {"word twice", nullptr, [](auto* i) { Patch(&i->words, "god", "and"); },
     "_avwrds.dat word 1 \"and\" is listed twice"},
    {"words out of order", nullptr, [](auto* i) { Patch(&i->words, "god", "aaa"); },
     "_avwrds.dat word 1 \"aaa\" is out of order after \"and\""},
    {"most words allowed", [](auto* v) { SpreadWords(v, 12839); }, nullptr, ""},
    {"too many words", [](auto* v) { SpreadWords(v, 12840); }, nullptr,
     "_avwrds.dat holds 12843 words, more than 12842"},
    {"run starts of odd size", nullptr, [](auto* i) { i->runStarts += "x"; },
     "_avwptr.dat holds 17 bytes for 3 words"},
    {"run starts missing", nullptr, [](auto* i) { i->runStarts.resize(8); },
     "_avwptr.dat holds 8 bytes for 3 words"},
    {"first run not at 0", nullptr, [](auto* i) { PutU32(&i->runStarts, 0, 1); },
     "_avwptr.dat: run start 1 of word \"and\" is not 0"},
    {"run starts decreasing", nullptr, [](auto* i) { PutU32(&i->runStarts, 2, 5); },
     "_avwptr.dat: run start 5 of word \"said\" is before the run start of the word before it"},
    {"run start past the index", nullptr, [](auto* i) { PutU32(&i->runStarts, 2, 99999); },
     "_avwptr.dat: run start 99999 of word \"said\" lies past the end of _avwidx.dat"},
    {"index of odd size", nullptr, [](auto* i) { i->index += "x"; },
     "_avwidx.dat has an odd size (186613 bytes)"},
    {"verse past the last", nullptr, [](auto* i) { PutU16(&i->index, 7, 40000); },
     "_avwidx.dat: word \"and\" lists verse 40000, past the last verse"},
    {"verse without the word", [](auto* v) { SetText(v, "And said"); },
     [](auto* i) { PutU16(&i->index, 31105, 3); },
     "_avwidx.dat: word \"god\" lists Nu 1:1 (verse 3), which does not contain it"},
    {"only part of a word", [](auto* v) { SetText(v, "And Godly said"); },
     [](auto* i) { PutU16(&i->index, 31102 + 3, 3); },
     "word \"god\" lists Nu 1:1 (verse 3), which does not contain it"},
    {"word before an apostrophe", [](auto* v) { SetText(v, "And God's said"); },
     [](auto* i) { PutU16(&i->index, 31102 + 3, 3); },
     "word \"god\" lists Nu 1:1 (verse 3), which does not contain it"},
    {"verse listed twice", nullptr, [](auto* i) { PutU16(&i->index, 8, 7); },
     "_avwidx.dat: word \"and\" lists Ru 1:1 (verse 7) twice"},
    {"word that lists no verse", nullptr,
     [](auto* i) {
       // The count of 4 takes in the literal's own zero byte, which ends the word in the list.
       i->words.insert(0, "aaa", 4);
       // A second start of 0 in front gives "aaa" the run 0 to 0, which is empty, and leaves the
       // other runs as they were.
       i->runStarts.insert(0, 4, '\0');
     },
     "_avwidx.dat: word \"aaa\" lists no verse"},
    {"word of a verse missing from the list", [](auto* v) { SetText(v, "And God said God"); },
     [](auto* i) { Patch(&i->text, "said God", "said Gad"); },
     "Nu 1:1 (verse 3): word \"gad\" is not in the word list"},
    {"verse missing from a run", nullptr, [](auto* i) { DropIndexEntry(i, 31102 + 3); },
     "Nu 1:1 (verse 3): word \"god\" is in the word list, but its run does not list the verse"},
};

TEST(DataCheck, NamesTheFirstViolation) {
  for (const CheckCase& c : CheckCases) {
    // Built on the first pass only; cases that change just the images work on a copy, which saves
    // building 31,102 verses each time.
    static const DataImages intact = Build(SyntheticVerses());
    DataImages images = intact;
    if (c.changeVerses) {
      std::vector<VerseEntry> verses = SyntheticVerses();
      c.changeVerses(&verses);
      images = Build(verses);
    }
    // Has to follow the rebuild, which replaces the images and would wipe out this change.
    if (c.changeImages) c.changeImages(&images);
    std::string message;
    const bool passed = CheckDataImages(images, &message);
    // Every string contains the empty one, so a passing case needs its own branch rather than
    // HasSubstr.
    if (*c.message == '\0') {
      EXPECT_TRUE(passed) << c.what << ": " << message;
    } else {
      EXPECT_FALSE(passed) << c.what;
      EXPECT_THAT(message, testing::HasSubstr(c.message)) << c.what;
    }
  }
}

}  // namespace
