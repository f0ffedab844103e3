// The builder's Strong's steps: the tagged spans the cleaner finds, the lexicon
// lines from the lexicon modules' markup, and the undoing of a double encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/build_data/lexicon_text.h"
#include "tools/build_data/strongs_images.h"
#include "tools/build_data/verse_cleaner.h"

namespace {

// "text=NUMBER" for each span of a cleaned verse, split by "|".
std::string Spans(const char* raw) {
  std::vector<TaggedSpan> spans;
  // The offsets count bytes of the cleaned text, not of raw, and end is exclusive, so they fit
  // only the string that this same call returns.
  const std::string text = CleanVerseWithSpans(raw, &spans);
  std::string out;
  for (const TaggedSpan& span : spans) {
    if (!out.empty()) out += "|";
    // A word with two numbers gives two spans over the same bytes, as in
    // heaven=H0853|heaven=H8064, and an empty span leaves nothing before the equals sign, as in
    // =H4.
    out += text.substr(span.start, span.end - span.start) + "=" + span.number;
  }
  return out;
}

struct SpanCase {
  const char* what;
  const char* raw;
  const char* spans;
};

// A span is narrowed at its edges but left whole inside: the added word "is", with blanks and a
// comma round it, comes out bare, while "was [very] good" keeps its brackets. A span whose text is
// all dropped stays as an empty one, which BuildSpanImages can then report; one inside a footnote,
// or never closed, disappears.
const SpanCase SpanCases[] = {
    {"one word", "In the <w lemma=\"strong:H7225\">beginning</w> God", "beginning=H7225"},
    {"two words, after a pilcrow",
     "¶ <w lemma=\"strong:G1063\">For</w> <w lemma=\"strong:G2889\">the world</w>, <w "
     "lemma=\"strong:G1325\">he gave</w>",
     "For=G1063|the world=G2889|he gave=G1325"},
    {"two numbers on one word", "<w lemma=\"strong:H0853 strong:H8064\">heaven</w>",
     "heaven=H0853|heaven=H8064"},
    {"other lemma items skipped", "<w lemma=\"lemma.TR:agape strong:G0026\">love</w>",
     "love=G0026"},
    {"added words inside keep their brackets",
     "<w lemma=\"strong:H1\">was <transChange type=\"added\">very</transChange> good</w>",
     "was [very] good=H1"},
    {"edges trimmed to words",
     "a<w lemma=\"strong:H2\"> <transChange type=\"added\">is</transChange>, </w>b", "is=H2"},
    {"a word without a number", "<w morph=\"x\">God</w>", ""},
    {"a span in a footnote is dropped with it", "a<note>b <w lemma=\"strong:H3\">c</w></note> d",
     ""},
    {"a span of dropped text is empty", "a <w lemma=\"strong:H4\">\\nd*</w> b", "=H4"},
    {"an unclosed span is left out", "a <w lemma=\"strong:H5\">b", ""},
};

TEST(StrongsBuild, CleanerFindsTheTaggedSpans) {
  for (const SpanCase& c : SpanCases) EXPECT_EQ(Spans(c.raw), c.spans) << c.what;
}

// Asking for spans must not change the cleaned text by a byte: the offsets would otherwise point
// at the wrong letters in a text that came from CleanVerseMarkup.
TEST(StrongsBuild, CleanerGivesTheSameTextWithSpans) {
  for (const SpanCase& c : SpanCases) {
    std::vector<TaggedSpan> spans;
    EXPECT_EQ(CleanVerseWithSpans(c.raw, &spans), CleanVerseMarkup(c.raw)) << c.what;
  }
}

// Faulty spans are reported one by one instead of stopping the build, and the images made beside
// those reports still pass CheckStrongsImages.
TEST(StrongsBuild, EmptyAndUnreadableSpansAreReportedWithTheirVerse) {
  std::vector<std::vector<TaggedSpan>> spans(31102);
  // Just the first of these is usable: 0 to 3 covers "abc" in the texts set below, 4 to 4 covers
  // nothing, and Hx has no digits after its letter.
  spans[0] = {{0, 3, "H1"}, {4, 4, "H2"}, {0, 3, "Hx"}};
  std::vector<std::string> labels(31102, "Ge 1:1");
  StrongsImages images;
  std::vector<std::string> unmatched;
  BuildSpanImages(spans, labels, &images, &unmatched);
  ASSERT_EQ(unmatched.size(), 2u);
  EXPECT_EQ(unmatched[0], "Ge 1:1: span H2 has no word");
  EXPECT_EQ(unmatched[1], "Ge 1:1: number \"Hx\" does not parse");
  std::vector<std::string> texts(31102, "abc d");
  // A lexicon line has seven fields parted by tabs. The last is empty here because the entry
  // refers to no other number, and H1 is the number the usable span carries.
  images.lexicon = "H1\ta\tb\tc\td\te\t\n";
  std::string message;
  EXPECT_TRUE(CheckStrongsImages(images, texts, &message)) << message;
  texts[0] = "ab";  // the span now runs past its verse
  EXPECT_FALSE(CheckStrongsImages(images, texts, &message));
  EXPECT_EQ(message, "_avspan.dat has a bad span");
}

// Reads UTF-8 bytes as Windows-1252 and encodes them as UTF-8 again, the five
// undefined bytes kept as they are: the damage the undoing repairs.
std::string DoubleEncode(const std::string& text) {
  // Indexed by the byte minus 0x80. The undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to
  // themselves; bytes from 0xA0 up need no table, as their code points equal their values.
  static const char32_t High[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  std::string out;
  // Read as unsigned char because a plain char may be signed, and 0xC3 would then be negative and
  // fall into the wrong branch. For "ê", bytes C3 AA, the result is C3 83 C2 AA.
  for (unsigned char byte : text) {
    char32_t c = byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : byte;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      // Three bytes are the longest form needed, since the largest code point in the table is
      // 0x2122. Byte 0x80 becomes 0x20AC and goes out as E2 82 AC.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The Hebrew lexicon's entry 7225 as the module stores it.
const char Entry7225[] =
    "<entryFree n=\"7225\"> \t\t<orth>ראשׁית</orth><lb/> \t\t<orth rend=\"bold\" "
    "type=\"trans\">rê'shîyth</orth> \t\t<pron rend=\"italic\">ray-sheeth'</pron><lb/> "
    "\t\t<def>From the same as <ref target=\"StrongsHebrew:7218\">H7218</ref>; the <hi "
    "rend=\"italic\">{first}</hi> in {place} {time} order or rank (specifically a <hi "
    "rend=\"italic\">firstfruit</hi>): - {beginning} chief ({-est}) first ({-fruits} {part} "
    "{time}) principal thing.</def> \t</entryFree>";

// The colon and dash after "firstfruit)" part the definition from the usage list: the colon stays,
// the dash goes. Tags and braces vanish but their words remain, and the target of the ref fills
// the last field.
const char Line7225[] =
    "H7225\tראשׁית\trê'shîyth\tray-sheeth'\tFrom the same as H7218; the first in place time "
    "order or rank (specifically a firstfruit):\tbeginning chief (-est) first (-fruits part "
    "time) principal thing.\tH7218\n";

TEST(StrongsBuild, LexiconLineFromHebrewMarkup) {
  EXPECT_EQ(LexiconLine(false, 7225, Entry7225), Line7225);
  // The damaged entry must give the very same line, so LexiconLine has to repair the encoding
  // itself; its caller does not say which entries need it.
  EXPECT_EQ(LexiconLine(false, 7225, DoubleEncode(Entry7225)), Line7225);
}

// The Greek markup has its own shape: a second orth of type "writing" is skipped, the derivation
// in orig runs on into the definition after a single blank, and two dashes instead of one open the
// usage list.
TEST(StrongsBuild, LexiconLineFromGreekMarkup) {
  const char entry[] =
      "<entryFree n=\"00026\">     <orth>ἀγάπη</orth> <orth type=\"writing\">A)GA/PH</orth>   "
      "<orth rend=\"bold\" type=\"trans\">agápē</orth>    <pron "
      "rend=\"italic\">ag-ah'-pay</pron><lb/> <lb/> <def><orig>from <ref "
      "target=\"StrongsGreek:25\">G25</ref>;</orig><lb/> love, i.e. affection or benevolence; "
      "specially (plural) a love-feast:--(feast of) charity(-ably), dear, love. </def> "
      "</entryFree>";
  EXPECT_EQ(LexiconLine(true, 26, entry),
            "G26\tἀγάπη\tagápē\tag-ah'-pay\tfrom G25; love, i.e. affection or benevolence; "
            "specially (plural) a love-feast:\t(feast of) charity(-ably), dear, love.\tG25\n");
  // An unused number gives an empty string, not a line of blank fields.
  EXPECT_EQ(LexiconLine(true, 2717, "<entryFree n=\"02717\">   <def>Not Used </def> </entryFree>"),
            "");
}

struct EncodingCase {
  const char* what;
  std::string in;
  std::string out;
};

// The first four rows are repaired and the last four must come back byte for byte, which is what
// lets the function run on text that may or may not be damaged. The malformed row ends in a lead
// byte with no byte after it.
TEST(StrongsBuild, DoubleEncodingUndoneOnlyWhereItIs) {
  const EncodingCase cases[] = {
      {"ê", DoubleEncode("ê"), "ê"},
      {"Hebrew with points", DoubleEncode("ראשׁית"), "ראשׁית"},
      {"an undefined byte kept", DoubleEncode("\xD7\x81"), "\xD7\x81"},  // U+05C1, byte 0x81
      {"a byte of the code page's own", DoubleEncode("\xE2\x80\x94"), "\xE2\x80\x94"},
      {"sound text stays", "rê'shîyth", "rê'shîyth"},
      {"sound Hebrew stays", "ראשׁית", "ראשׁית"},
      {"plain ASCII", "abc", "abc"},
      {"malformed stays", "a\xC3", "a\xC3"},
  };
  for (const EncodingCase& c : cases) EXPECT_EQ(UndoDoubleEncoding(c.in), c.out) << c.what;
}

}  // namespace
