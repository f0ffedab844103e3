// The Strong's files of the build: their lookups, and damaged copies refused by
// name while the verse texts stay readable.
#include "strongs/strongs_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "../text/real_data.h"
#include "strongs/strongs_lookup.h"
#include "strongs/strongs_number.h"
#include "support/temp_folder.h"
#include "text/data_files.h"
#include "text/reference.h"
#include "text/verse_text.h"

namespace {

namespace fs = std::filesystem;

// The text of a span.
std::string SpanText(int v, const SpanRecord& span) {
  return std::string(VerseText(v) + span.start, span.end - span.start);
}

class StrongsData : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!realdata::Load()) GTEST_SKIP() << "no data files";
    std::string message;
    testsupport::ChangeFolder in(QUILL_TEST_DATA);
    ASSERT_TRUE(LoadStrongsData(&message)) << message;
  }
  void TearDown() override {
    ReleaseStrongsData();
    ReleaseDataFiles();
  }
};

TEST_F(StrongsData, SpansOfAVerseCoverTheirWords) {
  // Genesis 1:1, and John 3:16 with spans of two words.
  const SpanRun genesis = VerseSpans(0);
  ASSERT_EQ(genesis.count, 6u);
  EXPECT_EQ(SpanText(0, genesis.spans[0]), "beginning");
  EXPECT_EQ(FormatStrongsNumber(genesis.spans[0].code), "H7225");
  EXPECT_EQ(SpanText(0, genesis.spans[4]), "and");
  EXPECT_EQ(FormatStrongsNumber(genesis.spans[4].code), "H853");
  const int john = FindVerse(43, 3, 16);
  ASSERT_EQ(std::strncmp(VerseText(john),
                         "\xB6"
                         "For God so loved",
                         17),
            0);
  bool world = false, gave = false;
  const SpanRun spans = VerseSpans(john);
  for (uint32_t s = 0; s < spans.count; ++s) {
    const std::string number = FormatStrongsNumber(spans.spans[s].code);
    world |= number == "G2889" && SpanText(john, spans.spans[s]) == "the world";
    gave |= number == "G1325" && SpanText(john, spans.spans[s]) == "he gave";
  }
  EXPECT_TRUE(world);
  EXPECT_TRUE(gave);
}

TEST_F(StrongsData, NumbersListTheirSpansInVerseOrder) {
  struct Row {
    const char* number;
    uint32_t atLeast;
  };
  for (const Row& row : {Row{"G26", 100}, Row{"G2532", 9000}, Row{"H7225", 50}, Row{"H1", 1}}) {
    const EntryRun run = NumberSpans(ParseStrongsNumber(row.number));
    EXPECT_GE(run.count, row.atLeast) << row.number;
    for (uint32_t e = 0; e < run.count; ++e) {
      EXPECT_EQ(FormatStrongsNumber(SpanAt(run.spans[e]).code), row.number);
      if (e > 0) {
        EXPECT_LE(SpanVerse(run.spans[e - 1]), SpanVerse(run.spans[e]));
      }
    }
  }
  EXPECT_EQ(NumberSpans(ParseStrongsNumber("G2717")).count, 0u);  // unused in the lexicon
  EXPECT_EQ(NumberSpans(ParseStrongsNumber("H9999")).count, 0u);
}

// The verse list marks a span word by word, as it marks a phrase; a rendering
// keeps the spans of those words alone.
TEST_F(StrongsData, SpansAreMarkedWordByWordForTheVerseList) {
  const struct {
    const char* verse;
    const char* number;
    const char* rendering;
    int marked;
    const char* text;  // the start of the marked copy
  } rows[] = {
      {"Ge 1:1", "H8064", "", 1, "In the beginning God created the {heaven} and"},
      {"Joh 3:16", "G2889", "the world", 1,
       "\xB6"
       "For God so loved {the} {world}, that"},
      {"Ro 13:10", "G26", "", 2, "{Love} worketh no ill to his neighbour: therefore {love} [is]"},
      {"Ro 13:10", "G26", "Love", 1, "{Love} worketh no ill to his neighbour: therefore love [is]"},
      {"Ro 13:10", "G26", "love", 1, "Love worketh no ill to his neighbour: therefore {love} [is]"},
      {"Phm 1:9", "G26", "", 1, "Yet for {love's} sake"},
      {"Ge 1:1", "G26", "", 0, "In the beginning God"},
  };
  for (const auto& r : rows) {
    int first = 0, last = 0;
    char reference[32];
    std::snprintf(reference, sizeof reference, "%s", r.verse);
    ASSERT_TRUE(ParseReference(reference, &first, &last)) << r.verse;
    char out[700];
    EXPECT_EQ(MarkStrongsWords(first, ParseStrongsNumber(r.number), r.rendering, out, sizeof out),
              r.marked)
        << r.verse << " " << r.number;
    EXPECT_EQ(std::string(out).substr(0, std::strlen(r.text)), r.text)
        << r.verse << " " << r.number;
  }
  // A copy that does not fit is cut and ended.
  char small[12];
  MarkStrongsWords(0, ParseStrongsNumber("H8064"), "", small, sizeof small);
  EXPECT_STREQ(small, "In the begi");
}

// A word of the passage or the verse list (from 1, ended by a space or the
// paragraph mark) finds the number of the span over it.
TEST_F(StrongsData, AWordFindsTheNumberOfItsSpan) {
  const struct {
    const char* verse;
    int word;
    const char* number;  // empty: none
  } rows[] = {
      {"Ge 1:1", 3, "H7225"},   {"Ge 1:1", 1, ""},        {"Ge 1:1", 2, ""},
      {"Ge 1:1", 10, "H776"},   {"Ge 1:1", 11, ""},       {"Ge 1:1", 0, ""},
      {"Joh 3:16", 1, ""},      {"Joh 3:16", 2, "G1063"}, {"Joh 3:16", 5, "G25"},
      {"Joh 3:16", 6, "G2889"}, {"Joh 3:16", 7, "G2889"}, {"Ge 1:2", 11, ""},
  };
  for (const auto& r : rows) {
    int first = 0, last = 0;
    char reference[32];
    std::snprintf(reference, sizeof reference, "%s", r.verse);
    ASSERT_TRUE(ParseReference(reference, &first, &last)) << r.verse;
    const uint16_t code = StrongsOfWord(first, r.word);
    EXPECT_EQ(code == NoStrongs ? std::string() : FormatStrongsNumber(code), r.number)
        << r.verse << " word " << r.word;
  }
}

TEST_F(StrongsData, LexiconEntriesHoldEveryField) {
  LexiconEntry entry;
  ASSERT_TRUE(FindLexiconEntry(ParseStrongsNumber("H7225"), &entry));
  EXPECT_EQ(entry.number, "H7225");
  EXPECT_EQ(entry.lemma, "ראשׁית");
  EXPECT_EQ(entry.transliteration, "rê'shîyth");
  EXPECT_EQ(entry.pronunciation, "ray-sheeth'");
  EXPECT_EQ(entry.links, "H7218");
  EXPECT_EQ(entry.usage.substr(0, 9), "beginning");
  ASSERT_TRUE(FindLexiconEntry(ParseStrongsNumber("G26"), &entry));
  EXPECT_EQ(entry.lemma, "ἀγάπη");
  EXPECT_EQ(entry.transliteration, "agápē");
  EXPECT_EQ(entry.usage, "(feast of) charity(-ably), dear, love.");
  for (const char* edge : {"H1", "H8674", "G1", "G5624"})
    EXPECT_TRUE(FindLexiconEntry(ParseStrongsNumber(edge), &entry)) << edge;
  for (const char* missing : {"H8675", "G5625", "G2717", "G3203"})
    EXPECT_FALSE(FindLexiconEntry(ParseStrongsNumber(missing), &entry)) << missing;
}

// A damaged copy of one file: the load fails naming it (again on a second try),
// or, for damage inside the spans, entries and lines, which are checked where they
// are used, the first use of the damaged part names it; the verse texts stay
// readable.
struct Damage {
  const char* file;
  const char* problem;  // what the message says after the name
  void (*spoil)(std::string* bytes);
};

const Damage Damages[] = {
    {"_avspan.dat", "is not a span file", [](std::string* b) { (*b)[0] = 'X'; }},
    {"_avspan.dat", "has an odd size", [](std::string* b) { b->pop_back(); }},
    {"_avspan.dat", "has a bad span",
     [](std::string* b) { (*b)[16 + 4 * 31103 + 2] = '\xff', (*b)[16 + 4 * 31103 + 3] = '\xff'; }},
    {"_avspan.dat", "has a bad verse start", [](std::string* b) { (*b)[16 + 4 * 31102] ^= 1; }},
    {"_avsnum.dat", "has an odd size", [](std::string* b) { b->append("x"); }},
    {"_avsnum.dat", "has a bad entry", [](std::string* b) { (*b)[b->size() - 1] = '\x7f'; }},
    {"_avsnum.dat", "has numbers out of order",
     [](std::string* b) { (*b)[17] = '\0', (*b)[16] = '\0'; }},
    {"_avlex.dat", "is not UTF-8",
     [](std::string* b) { (*b)[4] = '\xff'; }},  // inside the lemma of H1
    {"_avlex.dat", "has a line without seven fields",
     [](std::string* b) { (*b)[7] = ' '; }},  // the tab after the lemma of H1
    {"_avlex.dat", "has numbers out of order", [](std::string* b) { (*b)[2] = ' '; }},
    {"_avlex.dat", "does not end with a line break", [](std::string* b) { b->pop_back(); }},
    {"_avlex.dat", "is empty", [](std::string* b) { b->clear(); }},
};

// The message a damaged copy gives: its name and its problem.
std::string Said(const Damage& damage) {
  std::string message = damage.file;
  message.push_back(' ');
  message.append(damage.problem);
  return message;
}

// Loads the files and uses every part of them: every verse's spans, every
// number's run and entry. Returns what was said of the first damage, if any.
std::string LoadAndUseAll() {
  std::string message;
  if (!LoadStrongsData(&message)) return message;
  for (int v = 0; v < 31102; ++v) VerseSpans(v);
  for (uint32_t value = 1; value <= 8674; ++value) {
    for (uint16_t bit : {uint16_t{0}, GreekBit}) {
      LexiconEntry entry;
      NumberSpans(static_cast<uint16_t>(value | bit));
      FindLexiconEntry(static_cast<uint16_t>(value | bit), &entry);
    }
  }
  return StrongsUseFault() ? StrongsUseFault() : "";
}

TEST_F(StrongsData, DamagedCopiesAreRefusedByName) {
  EXPECT_EQ(LoadAndUseAll(), "");
  ReleaseStrongsData();
  for (const Damage& damage : Damages) {
    testsupport::TempFolder folder;
    testsupport::CopyDataFiles(folder.path());
    for (const char* name : {"_avspan.dat", "_avsnum.dat", "_avlex.dat"})
      fs::copy_file(fs::path(QUILL_TEST_DATA) / name, fs::path(folder.path()) / name);
    std::string bytes = testsupport::ReadFile(folder.file(damage.file));
    damage.spoil(&bytes);
    testsupport::WriteFile(folder.file(damage.file), bytes);
    testsupport::ChangeFolder in(folder.path());
    EXPECT_EQ(LoadAndUseAll(), Said(damage));
    std::string message;
    if (!LoadStrongsData(&message)) {
      EXPECT_EQ(message, Said(damage));
      EXPECT_EQ(VerseSpans(0).count, 0u);
      EXPECT_EQ(NumberSpans(ParseStrongsNumber("G26")).count, 0u);
    }
    EXPECT_EQ(std::strncmp(VerseText(0), "In the beginning", 16), 0);
    ReleaseStrongsData();
  }
  testsupport::TempFolder empty;
  testsupport::CopyDataFiles(empty.path());
  testsupport::ChangeFolder in(empty.path());
  std::string message;
  EXPECT_FALSE(LoadStrongsData(&message));
  EXPECT_EQ(message, "_avspan.dat is missing");
}

}  // namespace
