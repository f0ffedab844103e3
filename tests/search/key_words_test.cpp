// Key-word marking of verse texts, word by word and by phrase.
#include "search/key_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "loaded_data.h"
#include "search/search_state.h"
#include "text/verse_records.h"
#include "text/verse_text.h"

namespace {

struct MarkCase {
  const char* search;  // SearchText, or PhraseText when phrase is set
  bool phrase;
  int caseSensitive;
  int substring;
  const char* text;
  const char* marked;
  int occurrences;
};

std::string Mark(const MarkCase& c, size_t capacity = MarkBufferSize) {
  ResetSearchState();
  std::strcpy(c.phrase ? PhraseText : SearchText, c.search);
  PhraseMarking = c.phrase;
  CaseSensitive = c.caseSensitive;
  SubString = c.substring;
  OccurrenceCount = 0;
  char buffer[MarkBufferSize] = {};
  std::strcpy(buffer, c.text);
  MarkKeyWords(buffer, capacity);
  return buffer;
}

TEST(KeyWords, MarksWordsAndPhrases) {
  const MarkCase cases[] = {
      {"lord", false, 0, 0, "the LORD said", "the {LORD} said", 1},
      {"lord", false, 0, 0, "the lords of", "the lords of", 0},
      {"lord", false, 0, 1, "the lords of", "the {lord}s of", 1},
      {"lord", false, 0, 0, "Lord, lord; LORD.", "{Lord}, {lord}; {LORD}.", 3},
      {"And", false, 1, 0, "And it was", "{And} it was", 1},
      {"And", false, 1, 0,
       "\xB6"
       "And it was",
       "\xB6{And} it was", 1},
      {"And", false, 1, 0, "Andrew and And", "Andrew and {And}", 1},
      {"word word", false, 0, 0, "a word here", "a {{word}} here", 2},
      {"lord lo", false, 0, 1, "the lord", "the {{lo}rd}", 2},
      {"[sent]", false, 0, 0, "he [sent] them", "he [{sent}] them", 1},
      {"3 16", false, 0, 0, "the LORD", "the LORD", 0},
      {"o lord my god", true, 0, 0, "O LORD my God, hear", "{O} {LORD} {my} {God}, hear", 1},
      {"the lord", true, 0, 0, "the LORD, and", "{the} {LORD}, and", 1},
      {"the lord and", true, 0, 0, "saith the LORD, and", "saith {the} {LORD}, {and}", 1},
      {"he lord", true, 0, 0, "the LORD", "t{he} {LORD}", 1},
      {"the lor", true, 0, 0, "the LORD said", "{the} {LORD said", 1},
      {"a b", true, 0, 0, "a b a b", "{a} {b} {a} {b}", 2},
      {"the LORD", true, 1, 0, "the Lord and the LORD", "the Lord and {the} {LORD}", 1},
      {"of god", true, 0, 0, "\xB6Of [God] the", "\xB6{Of} [{God}] the", 1},
  };
  for (const MarkCase& c : cases) {
    EXPECT_EQ(Mark(c), c.marked) << c.search << " in " << c.text;
    EXPECT_EQ(OccurrenceCount, c.occurrences) << c.search << " in " << c.text;
    OccurrenceCount = 0;
    CountKeyWords(c.text);
    EXPECT_EQ(OccurrenceCount, c.occurrences) << "counted: " << c.search << " in " << c.text;
  }
}

// Marks that do not fit are left out instead of running past the buffer.
// An occurrence that starts right where the one marked before it ends follows that
// mark's "}", which is no letter, so it is a whole word too: "'s" marked in "'s's"
// is marked twice, in the first batch of marks and across the end of one.
TEST(KeyWords, AnOccurrenceRightAfterAMarkIsAWholeWord) {
  std::string adjacent = " ";
  std::string marked = " ";
  for (int i = 0; i < 300; ++i) adjacent += "'s", marked += "{'s}";
  const MarkCase cases[] = {
      {"'s", false, 0, 0, "the LORD's's", "the LORD's's", 0},
      {"'s", false, 0, 0, "the LORD 's's", "the LORD {'s}{'s}", 2},
      {"'s", false, 1, 0, "the LORD 's's's.", "the LORD {'s}{'s}{'s}.", 3},
      {"'s", false, 0, 0, "x 's'sa", "x {'s}'sa", 1},
      {"'s", false, 0, 0, adjacent.c_str(), marked.c_str(), 300},
  };
  for (const MarkCase& c : cases) {
    EXPECT_EQ(Mark(c), c.marked) << c.search << " in " << c.text;
    EXPECT_EQ(OccurrenceCount, c.occurrences) << c.search << " in " << c.text;
    OccurrenceCount = 0;
    CountKeyWords(c.text);
    EXPECT_EQ(OccurrenceCount, c.occurrences) << "counted: " << c.search << " in " << c.text;
  }
}

TEST(KeyWords, NeverWritesPastTheBuffer) {
  std::string many;
  for (int i = 0; i < 99; ++i) many += "e ";
  std::string text(599, 'e');
  MarkCase c = {many.c_str(), false, 0, 1, text.c_str(), "", 0};
  std::string marked = Mark(c);
  int placed = OccurrenceCount;
  OccurrenceCount = 0;
  CountKeyWords(text.c_str());
  EXPECT_EQ(OccurrenceCount, placed);
  MarkCase one = {"e", false, 0, 1, text.c_str(), "", 0};
  Mark(one);
  placed = OccurrenceCount;
  OccurrenceCount = 0;
  CountKeyWords(text.c_str());
  EXPECT_EQ(OccurrenceCount, placed) << "one word, counted in place";
  EXPECT_EQ(placed, 599);
  EXPECT_LT(marked.size(), size_t(MarkBufferSize));
  EXPECT_LE(marked.size(), size_t(LowerCopySize - 1));
  c.caseSensitive = 1;
  EXPECT_LT(Mark(c).size(), size_t(MarkBufferSize));
  MarkCase small = {"the", false, 0, 0, "the the the the", "", 0};
  EXPECT_EQ(Mark(small, 20), "{the} {the} the the");
  MarkCase phrase = {"the the", true, 0, 0, "the the the the", "", 0};
  EXPECT_EQ(Mark(phrase, 16), "the the the the") << "marks placed all or none";
  MarkCase none = {"", true, 0, 0, "the LORD", "the LORD", 0};
  EXPECT_EQ(Mark(none), "the LORD");
}

// What CountKeyWords adds must be what marking a copy places, in every verse of
// the text, for searches counted by runs of letters and for those marked.
TEST(KeyWords, CountingAgreesWithMarkingInEveryVerse) {
  struct Query {
    const char* search;
    int caseSensitive;
    int substring;
  };
  const Query queries[] = {
      {"the", 0, 0},        {"LORD", 0, 0},        {"and and of the", 0, 0},
      {"a i o", 0, 0},      {"lord's lord", 0, 0}, {"unto", 1, 0},
      {"lo the", 0, 1},     {"Israel's", 0, 0},    {"thee thou THY", 0, 0},
      {"jerusalem", 0, 0},  {"e", 0, 0},           {"'", 0, 0},
      {"toe ye his", 0, 0},
  };
  for (const Query& q : queries) {
    MarkCase c = {q.search, false, q.caseSensitive, q.substring, "", "", 0};
    int mismatches = 0;
    for (int v = FirstVerse; v <= LastVerse && mismatches < 3; ++v) {
      c.text = VerseText(v);
      Mark(c);
      int marked = OccurrenceCount;
      // Both screens of the runs: 32 positions at a time where the processor
      // allows it, and the 16-position one every processor runs.
      KeyWordCount count;
      PrepareKeyWordCount(&count);
      for (bool wide : {count.wide, false}) {
        count.wide = wide;
        OccurrenceCount = 0;
        CountPreparedKeyWords(count, c.text, std::strlen(c.text));
        EXPECT_EQ(OccurrenceCount, marked) << q.search << " in verse " << v << " wide " << wide;
        mismatches += OccurrenceCount != marked;
      }
    }
  }
}

// Counting by runs keeps the marking's rules: a repeated word counts each time,
// a word inside a longer one or next to an apostrophe is judged by its letters,
// and marks beyond the 3,000 bytes of the lower-case copy are not counted.
// Texts that stand back to back count at once what they count one by one, for
// the searches that may be counted so; the others may not.
TEST(KeyWords, SpansOfTextsCountWhatTheirTextsCount) {
  const struct {
    const char* search;
    bool bySpans;
  } queries[] = {{"the", true},
                 {"a i o", true},
                 {"and and of the", true},
                 {"lord's", false},
                 {"e e e e e", false}};
  const struct {
    int first, last;
  } spans[] = {{0, 0}, {0, 1532}, {4, 6}, {23144, 23146}, {31000, LastVerse}, {0, LastVerse}};
  for (const auto& q : queries) {
    ResetSearchState();
    std::strcpy(SearchText, q.search);
    KeyWordCount count;
    PrepareKeyWordCount(&count);
    ASSERT_EQ(count.bySpans, q.bySpans) << q.search;
    if (!count.bySpans) continue;
    for (const auto& span : spans) {
      OccurrenceCount = 0;
      for (int v = span.first; v <= span.last; ++v)
        CountPreparedKeyWords(count, VerseText(v), std::strlen(VerseText(v)));
      const int oneByOne = OccurrenceCount;
      const char* start = VerseText(span.first);
      const char* end = VerseText(span.last) + std::strlen(VerseText(span.last));
      OccurrenceCount = 0;
      CountKeyWordsInSpan(count, start, static_cast<size_t>(end - start));
      EXPECT_EQ(OccurrenceCount, oneByOne) << q.search << " " << span.first << ".." << span.last;
    }
  }
}

TEST(KeyWords, CountingKeepsTheMarkingRules) {
  std::string manyWords;
  for (int i = 0; i < 99; ++i) manyWords += "e ";
  std::string manyRuns;
  for (int i = 0; i < 299; ++i) manyRuns += "e ";
  // 240 runs of five words give 1,200 marks: 2,400 bytes, which fit beside 599
  // bytes of text in the 2,999 of the copy, and no longer beside 600.
  std::string fits;
  for (int i = 0; i < 240; ++i) fits += "e ";
  std::string overflows = fits + std::string(120, 'x');
  fits += std::string(119, 'x');
  std::string longText(40, 'x');
  longText += " the";
  const MarkCase cases[] = {
      {"the the", false, 0, 0, "the THE thee", "", 4},
      {"lord", false, 0, 0, "the lord's house, lords", "", 1},
      {"s", false, 0, 0, "the lord's house", "", 1},
      {"the", false, 0, 0, "\xB6The end of the", "", 2},
      {"the", false, 0, 0, longText.c_str(), "", 1},
      {"e", false, 0, 0, manyRuns.c_str(), "", 299},
      {manyWords.c_str(), false, 0, 0, manyRuns.c_str(), "", 1200},
      {"e e e e e", false, 0, 0, fits.c_str(), "", 1200},
      {"e e e e e", false, 0, 0, overflows.c_str(), "", 1199},
  };
  for (const MarkCase& c : cases) {
    Mark(c);
    EXPECT_EQ(OccurrenceCount, c.occurrences) << "marked: " << c.search << " in " << c.text;
    OccurrenceCount = 0;
    CountKeyWords(c.text);
    EXPECT_EQ(OccurrenceCount, c.occurrences) << "counted: " << c.search << " in " << c.text;
  }
}

}  // namespace
