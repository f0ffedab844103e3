// The builder's topic steps: the module's entry markup read into subtopics, its
// references converted to verse indexes, and the topic file laid out and checked.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tools/build_data/topic_images.h"
#include "tools/build_data/topic_markup.h"

namespace {

// "level:text[refs]{links}" for each subtopic, split by "|".
std::string Read(const char* markup, MarkupNotes* notes = nullptr) {
  // Takes the notes when the caller wants none, so ReadTopicMarkup is handed a usable pointer
  // either way.
  MarkupNotes ignored;
  const SourceTopic topic = ReadTopicMarkup("T", markup, notes ? notes : &ignored);
  std::string out;
  for (const SourceSubtopic& s : topic.subtopics) {
    if (!out.empty()) out += "|";
    out += std::to_string(s.level) + ":" + s.text + "[";
    // References hold no blanks, so a blank parts them clearly. Link names may hold some: {FAITH
    // IN CHRIST HOPE} below stands for two links.
    for (size_t k = 0; k < s.refs.size(); ++k) out += (k ? " " : "") + s.refs[k];
    out += "]{";
    for (size_t k = 0; k < s.links.size(); ++k) out += (k ? " " : "") + s.links[k];
    out += "}";
  }
  return out;
}

struct MarkupCase {
  const char* what;
  const char* markup;
  const char* read;
};

// Lines opened by lb are level 0 and list items level 1. The text of a subtopic stops at its first
// reference; what follows is kept only if it reads as more references. Such a run is taken whole
// or not at all: "; with Abel; 3:4 and 5:6" adds nothing. A number after a comma stays in the
// chapter before it, so "23:1,4" gives 23.1 and 23.4. In the misread rows the digit inside the ref
// belongs to the next book: "Micah 2" and "Ch 34:20" become the text "Micah" and 2Chr.34.20.
const MarkupCase MarkupCases[] = {
    {"a line with references",
     "<def> <lb/>\xE2\x86\x92 Lineage of <ref osisRef=\"Exod.6.16-Exod.6.20\">Ex 6:16-20</ref>; "
     "<ref osisRef=\"Josh.21.4\">Jos 21:4</ref>,<ref osisRef=\"Josh.21.10\">10</ref></def>",
     "0:Lineage of[Exod.6.16-Exod.6.20 Josh.21.4 Josh.21.10]{}"},
    {"numbered lines, and items under one",
     "<lb/>1. A stone <ref osisRef=\"1Sam.6.18\">1Sa 6:18</ref> <lb/>2. Desert of <list> "
     "<item>Journey through <ref osisRef=\"Exod.16.1\">Ex 16:1</ref></item> <item>Counted "
     "<ref osisRef=\"Num.26.64\">Nu 26:64</ref></item> </list> <lb/>3. Last",
     "0:1. A stone[1Sam.6.18]{}|0:2. Desert of[]{}|1:Journey through[Exod.16.1]{}|"
     "1:Counted[Num.26.64]{}|0:3. Last[]{}"},
    {"a See line keeps the names",
     "<lb/>\xE2\x86\x92 See <ref target=\"Nave:FAITH IN CHRIST\">FAITH IN CHRIST</ref>; <ref "
     "target=\"Nave:HOPE\">HOPE</ref>",
     "0:See FAITH IN CHRIST; HOPE[]{FAITH IN CHRIST HOPE}"},
    {"text after the first reference is left out",
     "<lb/>Thrust out <ref osisRef=\"1Kgs.2.26\">1Ki 2:26</ref>; and so on",
     "0:Thrust out[1Kgs.2.26]{}"},
    {"character references decoded",
     "<lb/>&#8220;Hosanna&#8221; &amp; praise <ref osisRef=\"Matt.21.9\">Mt 21:9</ref>",
     "0:\xE2\x80\x9CHosanna\xE2\x80\x9D & praise[Matt.21.9]{}"},
    // The module's reading of "Micah, 2Ch 34:20" as a reference to Micah 2.
    {"a misread reference is read as the book it names",
     "<lb/>5. Son of <ref osisRef=\"Mic.2\">Micah 2</ref>Ch 34:20 ",
     "0:5. Son of Micah[2Chr.34.20]{}"},
    {"with more references after it",
     "<lb/>Son of <ref osisRef=\"Mic.1\">Micah 1</ref>Ch 8:35; 9:41,42-44; with 3:1",
     "0:Son of Micah[1Chr.8.35 1Chr.9.41 1Chr.9.42-1Chr.9.44 1Chr.3.1]{}"},
    // References the module left as plain text, in the book of the one before.
    {"plain references after one",
     "<lb/>Escapes <ref osisRef=\"1Sam.22.20-1Sam.22.23\">1Sa 22:20-23</ref>; with  22:6-19; "
     "23:1,4 "
     "<ref osisRef=\"Ps.52\">Ps 52</ref>",
     "0:Escapes[1Sam.22.20-1Sam.22.23 1Sam.22.6-1Sam.22.19 1Sam.23.1 1Sam.23.4 Ps.52]{}"},
    {"a plain reference after one, at the end",
     "<lb/>A <ref osisRef=\"Heb.1.5\">Heb 1:5</ref>;  5:5. ", "0:A[Heb.1.5 Heb.5.5]{}"},
    {"plain text after one that is no reference",
     "<lb/>A <ref osisRef=\"Gen.1.1\">Ge 1:1</ref>; with Abel; 3:4 and 5:6", "0:A[Gen.1.1]{}"},
    {"a plain reference before any is text",
     "<lb/>As with 3:4 <ref osisRef=\"Gen.1.1\">Ge 1:1</ref>", "0:As with 3:4[Gen.1.1]{}"},
    {"after other references",
     "<lb/>A <ref osisRef=\"Gen.1.1\">Ge 1:1</ref>; <ref "
     "osisRef=\"Zech.2\">Zechariah 2</ref>Ch 24:2,17-25",
     "0:A[Gen.1.1 2Chr.24.2 2Chr.24.17-2Chr.24.25]{}"},
    {"a misread reference naming no book stays text",
     "<lb/>Son of <ref osisRef=\"Mic.2\">Micah 2</ref>Xy 3:4", "0:Son of Micah 2Xy 3:4[]{}"},
    {"and one without references after it", "<lb/>Son of <ref osisRef=\"Mic.2\">Micah 2</ref>Ch x",
     "0:Son of Micah 2Ch x[]{}"},
    {"an empty entry", "<entryFree n=\"X\"> <def> </def> </entryFree>", ""},
    {"an unclosed reference ends the entry", "<lb/>A <ref osisRef=\"Gen.1.1\">Ge", "0:A[]{}"},
};

TEST(TopicBuild, MarkupIsReadIntoSubtopics) {
  for (const MarkupCase& c : MarkupCases) EXPECT_EQ(Read(c.markup), c.read) << c.what;
}

// Each misread reference is noted whether or not it could be put right. The plain references that
// follow a repaired one, such as 9:4 here, take its book and are told in the same note, so
// notes.plain holds just the run after Genesis 1:1.
TEST(TopicBuild, MisreadAndPlainReferencesAreDescribedWithTheirTopicAndTheirReading) {
  MarkupNotes notes;
  Read(
      "<lb/>Son of <ref osisRef=\"Mic.2\">Micah 2</ref>Ch 34:20; 9:4 <lb/>B <ref "
      "osisRef=\"Gen.1.1\">Ge 1:1</ref>; with 2:3 <lb/>C <ref osisRef=\"Mic.2\">Micah 2</ref>Xy",
      &notes);
  EXPECT_EQ(notes.misread,
            (std::vector<std::string>{
                "T: \"Micah 2\" before \"Ch 34:20; 9:4 \" (Mic.2) read as 2Chr.34.20 2Chr.9.4",
                "T: \"Micah 2\" before \"Xy\" (Mic.2) left as text"}));
  EXPECT_EQ(notes.plain, std::vector<std::string>{"T: \"; with 2:3 \" read as Gen.2.3"});
}

// The verse index is read from the build's data on the first call and shared by the later ones, so
// tests that never convert a reference do not touch the file. The returned reference stays good
// until the program ends.
const VerseFinder& Verses() {
  static const VerseFinder verses(
      testsupport::ReadFile(std::string(QUILL_TEST_DATA) + "/_avvidx.dat"));
  return verses;
}

// Both indexes count from 0 and last is inclusive. The problem is worded to follow the reference,
// as in "ABEL: Wis.2 names the book Wis, ...".
struct ReferenceCase {
  const char* ref;
  int first, last;  // -1 when it does not convert
  const char* problem;
};

// A chapter alone covers all its verses: Genesis 1 has 31, giving 0 to 30, and with the 25 of
// chapter 2 the range ends at 55. Unlike ParseReference, which clamps, this conversion refuses a
// verse past the end of its chapter, a range that runs backwards, and a book name without a
// chapter.
const ReferenceCase ReferenceCases[] = {
    {"Gen.1.1", 0, 0, ""},
    {"Gen.1.1-Gen.1.5", 0, 4, ""},
    {"Gen.1", 0, 30, ""},
    {"Gen.1-Gen.2", 0, 55, ""},
    {"Rev.22.21", 31101, 31101, ""},
    {"3John.1.14", 30672, 30672, ""},
    {"Jude.1.1", 30673, 30673, ""},
    {"3John.1.15", -1, -1, "names a verse the King James text lacks"},
    {"Col.8.16", -1, -1, "names a verse the King James text lacks"},
    {"Gen.1.32", -1, -1, "names a verse the King James text lacks"},
    {"Gen.51", -1, -1, "names a verse the King James text lacks"},
    {"PrAzar.1.2", -1, -1, "names the book PrAzar, which the King James text lacks"},
    {"Gen.1.5-Gen.1.1", -1, -1, "runs backwards"},
    {"Gen", -1, -1, "is not a reference"},
    {"Gen.1.x", -1, -1, "is not a reference"},
    {"Gen.0.1", -1, -1, "is not a reference"},
};

TEST(TopicBuild, OsisReferencesBecomeVerseIndexes) {
  for (const ReferenceCase& c : ReferenceCases) {
    int first = -1, last = -1;
    std::string problem;
    const bool converted = ConvertOsisReference(c.ref, Verses(), &first, &last, &problem);
    // The expected first index doubles as the expected result: 0 is a real verse, Genesis 1:1, so
    // the test is for not negative.
    EXPECT_EQ(converted, c.first >= 0) << c.ref;
    EXPECT_EQ(problem, c.problem) << c.ref;
    // The indexes are compared only after a success; a refused reference is judged by its problem
    // text alone.
    if (converted) {
      EXPECT_EQ(first, c.first) << c.ref;
      EXPECT_EQ(last, c.last) << c.ref;
    }
  }
}

SourceTopic Topic(const char* name, std::vector<SourceSubtopic> subtopics) {
  return {name, std::move(subtopics)};
}

TEST(TopicBuild, EntriesOfANameAreOneTopicAndLinksFindTheirTopics) {
  // Five entries make four topics, since the two of JESUS, THE CHRIST are joined; their indexes
  // are ABEL 0, AFFLICTIONS AND ADVERSITIES 1, FAITH 2 and JESUS, THE CHRIST 3. The links of FAITH
  // try the inexact matches: a name's beginning (JESUS, AFFLICTION), a link longer than the name
  // (ABEL THE STONE), one that leads back to FAITH, and one that fits nothing.
  const std::vector<SourceTopic> entries = {
      Topic("ABEL", {{"A stone", 0, {"Gen.1.1-Gen.1.3", "Wis.2"}, {}}}),
      Topic("AFFLICTIONS AND ADVERSITIES", {{"", 0, {"Gen.1.2"}, {}}}),
      Topic("FAITH", {{"See JESUS",
                       0,
                       {},
                       {"JESUS", "AFFLICTION", "ABEL THE STONE", "FAITH IN CHRIST", "NONE"}}}),
      Topic("JESUS, THE CHRIST", {{"One", 0, {"Gen.1"}, {}}}),
      Topic("JESUS, THE CHRIST", {{"Two", 1, {"Gen.1.3"}, {}}}),
  };
  std::string image, message;
  TopicProblems problems;
  // A reference or link that cannot be resolved does not fail the build: it is left out of the
  // image and listed in problems.
  ASSERT_TRUE(BuildTopicImage(entries, Verses(), &image, &problems, &message)) << message;
  EXPECT_TRUE(CheckTopicImage(image, &message)) << message;
  EXPECT_EQ(
      problems.unconverted,
      std::vector<std::string>{"ABEL: Wis.2 names the book Wis, which the King James text lacks"});
  // A link back to its own topic is none.
  EXPECT_EQ(problems.unlinked,
            (std::vector<std::string>{"FAITH: See FAITH IN CHRIST", "FAITH: See NONE"}));
  // Copies the four bytes out because the string's data need not be aligned for a uint32_t. There
  // is no bounds check, so an offset must lie at least four bytes before the image's end.
  const auto u32 = [&image](size_t at) {
    uint32_t value;
    std::memcpy(&value, image.data() + at, 4);
    return value;
  };
  EXPECT_EQ(u32(8), 4u);   // topics
  EXPECT_EQ(u32(12), 5u);  // subtopics
  EXPECT_EQ(u32(20), 3u);  // links: JESUS, THE CHRIST; AFFLICTIONS AND ADVERSITIES; ABEL
  // The links follow a 32-byte header, 12 bytes for each of the 4 topics, 16 for each of the 5
  // subtopics and 4 for each range counted at offset 16; the parts before the ranges take 32 + 48
  // + 80 = 160 bytes.
  const size_t links = 32 + 12 * 4 + 16 * 5 + 4 * u32(16);
  // Links are stored as topic indexes in the order the subtopic names them, with the two
  // unresolved ones skipped: 3, 1, 0.
  EXPECT_EQ(u32(links), 3u);
  EXPECT_EQ(u32(links + 4), 1u);
  EXPECT_EQ(u32(links + 8), 0u);
  // Genesis 1:3 is cited by ABEL's, JESUS's first and JESUS's second subtopic.
  const size_t starts = links + 4 * u32(20);
  // The table holds running totals by verse, so the citations of verse v number entry v + 1 less
  // entry v. Genesis 1:3 is verse 2, hence entries 3 and 2; AFFLICTIONS AND ADVERSITIES cites only
  // verse 1 and does not count.
  EXPECT_EQ(u32(starts + 4 * 3) - u32(starts + 4 * 2), 3u);
}

TEST(TopicBuild, NamesOutOfOrderAndDamagedImagesAreRefused) {
  std::string image, message;
  TopicProblems problems;
  // The lower-case "a" matters: by byte value it sorts after "B" and would pass, so the refusal
  // shows that names are ordered without regard to case.
  EXPECT_FALSE(
      BuildTopicImage({Topic("B", {}), Topic("a", {})}, Verses(), &image, &problems, &message));
  EXPECT_EQ(message, "topic a is out of order");
  ASSERT_TRUE(BuildTopicImage({Topic("A", {{"x", 0, {"Gen.1.1"}, {}}})}, Verses(), &image,
                              &problems, &message));
  // With one topic and one subtopic the only range starts at 32 + 12 + 16 = 60, and byte 62 is the
  // low byte of its second half. The range now takes in verse 1, which the citation table does not
  // give to this subtopic, so the two parts of the file disagree.
  image[32 + 12 + 16 + 2] = 1;  // the range ends a verse later than its citations
  EXPECT_FALSE(CheckTopicImage(image, &message));
  EXPECT_EQ(message, "_avtopic.dat has a bad citation");
}

}  // namespace
