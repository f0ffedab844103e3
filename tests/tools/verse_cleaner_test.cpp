// The cleaning of one verse's module markup into stored text, as one-line cases
// taken from the markup the King James module holds.
#include "tools/build_data/verse_cleaner.h"

#include <gtest/gtest.h>

namespace {

// The table fills these fields by position, so their order must match the rows. A new rule needs
// only a new row.
struct CleanCase {
  const char* what;
  // Some inputs are broken on purpose, and the cleaner still has to give a definite result. An
  // added run that is never closed gets its bracket at the end of the verse, "a [b]", while an
  // unclosed footnote takes the rest of the verse with it, so that "b c" is lost and "a" remains.
  const char* raw;
  // Apart from the paragraph mark the expected text is plain ASCII, with single spaces and none at
  // either end. Square brackets stand for added words, so spaces just inside a run move out of it,
  // and brackets the source already has there are not doubled. Braces turn into parentheses.
  const char* stored;
};

// "\xB6" is the stored paragraph mark; it is kept apart from the letters after
// it so that they do not join the hex escape.
const CleanCase CleanCases[] = {
    {"plain text", "In the beginning", "In the beginning"},
    {"word tags vanish", "<w lemma=\"strong:H7225\">beginning</w> <w lemma=\"x\">God</w>",
     "beginning God"},
    {"added words", "darkness <transChange type=\"added\">was</transChange> upon",
     "darkness [was] upon"},
    {"divine name nested in added words",
     "<transChange type=\"added\">the <seg "
     "type=\"x-nested\"><divineName>LORD</divineName></seg></transChange> talked",
     "[the LORD] talked"},
    {"spaces inside added words move out", "a <transChange type=\"added\"> was </transChange>b",
     "a [was] b"},
    {"empty added run", "a <transChange type=\"added\"></transChange> b", "a b"},
    {"unclosed added run", "a <transChange type=\"added\">b", "a [b]"},
    {"other changes are not italics", "a <transChange type=\"amended\">b</transChange>", "a b"},
    {"pilcrow glued to first word",
     "<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"pv2\"/><div sID=\"gen5\" "
     "type=\"x-p\"/> <div type=\"x-milestone\" subType=\"x-preverse\" eID=\"pv2\"/>¶ And <w "
     "lemma=\"x\">God</w> said",
     "\xB6"
     "And God said"},
    {"pilcrow before added words", "¶ <transChange type=\"added\">It is</transChange> good",
     "\xB6"
     "[It is] good"},
    {"pilcrow after the first word", "And ¶ God", "And God"},
    {"footnote",
     "the LORD.<note placement=\"foot\"><reference type=\"annotateRef\">119.1 "
     "</reference>undefiled: or, perfect</note> <l eID=\"gen4635\" level=\"1\"/>",
     "the LORD."},
    {"unclosed footnote", "a<note placement=\"foot\">b c", "a"},
    {"Psalm 119 letter heading",
     "<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"pv4024\"/><title><foreign>ב "
     "BETH.</foreign></title> <lg sID=\"gen4643\"/>Wherewithal shall",
     "Wherewithal shall"},
    {"canonical psalm title",
     "<title canonical=\"true\" type=\"psalm\">A <w lemma=\"x\">Psalm</w> of "
     "David.</title><divineName>LORD</divineName>, how",
     "A Psalm of David. LORD, how"},
    {"epistle subscription",
     "Amen.  <div eID=\"gen9005\" type=\"x-p\"/> <chapter eID=\"Rom.16\"/> <title>Written to the "
     "Romans from Corinthus, <transChange type=\"added\">and sent</transChange> by Phebe.</title> "
     "<div canonical=\"true\" eID=\"gen8965\" osisID=\"Rom\" type=\"book\"/>",
     "Amen."},
    {"dropped title between words", "a<title>heading</title>b", "a b"},
    {"stray nd code", "my <w lemma=\"x\">name</w> \\nd <w lemma=\"x\">JEHOVAH</w></divineName> was",
     "my name JEHOVAH was"},
    {"nd code with its end mark", "the \\nd LORD\\+nd*, therefore", "the LORD, therefore"},
    {"lone backslash", "a \\ b", "a b"},
    {"red letters", "said, <q marker=\"\" who=\"Jesus\">Follow me.</q>", "said, Follow me."},
    {"line breaks of poetry",
     "<lb type=\"x-p\"/> <l level=\"1\" sID=\"g\"/>The ungodly<l eID=\"g\" level=\"1\"/>",
     "The ungodly"},
    {"ligature", "named Æneas, in Ænon, Cæsar", "named Aeneas, in Aenon, Caesar"},
    {"right single quote", "LORD’s house, three days’ journey",
     "LORD's house, three days' journey"},
    {"em dash", "their sin—; and if not", "their sin--; and if not"},
    {"letter with no ASCII form", "ב BETH", "BETH"},
    {"malformed UTF-8", "a\xFF b \xE2\x80", "a b"},
    {"invalid lead bytes", "a\xF8\x80\x80 b\xC0\xAF", "a b"},
    {"character outside the table",
     "a \xF0\x9F\x98\x80"
     "b",
     "a b"},
    {"white space", "  And \t the\r\n earth  ", "And the earth"},
    {"source's own brackets", "Father: <transChange type=\"added\">[but] he that</transChange>.",
     "Father: [but he that]."},
    {"reserved braces", "a {b}", "a (b)"},
    {"entities", "a &amp; b &lt;c&gt; &quot;d&quot; &apos;e &x", "a & b <c> \"d\" 'e &x"},
    {"unterminated tag", "a < b", "a b"},
    {"empty", "", ""},
    {"only markup", "<div type=\"x-p\"/><note>n</note>", ""},
};

// Several rows guard against a near miss. A pilcrow counts only before the first word, so "And ¶
// God" loses it. A dropped title leaves a space, or "a" and "b" would join into one word. Decoded
// entities are not read again as markup: "&lt;c&gt;" ends as "<c>" and is not removed like a tag,
// while the unknown "&x" stays as it is.
TEST(VerseCleaner, TurnsMarkupIntoStoredText) {
  for (const CleanCase& c : CleanCases) {
    // EXPECT lets the remaining rows run after a failure, and the label tells which row failed.
    EXPECT_EQ(CleanVerseMarkup(c.raw), c.stored) << c.what;
  }
}

}  // namespace
