// Reading and writing Strong's numbers.
#include "strongs/strongs_number.h"

#include <gtest/gtest.h>

namespace {

// Parses each text and formats the code back, so one table checks the spellings read, their normal
// form and the refusals.
struct NumberCase {
  const char* text;
  const char* read;  // as written back, or "" for no number
};

// Values run from 1 to 32767, the most that 15 bits hold; a small letter and leading zeros are
// read but not written back.
const NumberCase NumberCases[] = {
    {"G26", "G26"},
    {"g0026", "G26"},
    {"H7225", "H7225"},
    {"h07225", "H7225"},
    {"H1", "H1"},
    {"G5624", "G5624"},
    {"H32767", "H32767"},
    {"H32768", ""},
    {"G99999999999", ""},
    {"G0", ""},
    {"H000", ""},
    {"G", ""},
    {"", ""},
    {"26", ""},
    {"X26", ""},
    {"G26a", ""},
    {"G 26", ""},
    {" G26", ""},
    {"G-26", ""},
    {"GG26", ""},
    {"G+26", ""},
};

TEST(StrongsNumber, ReadsLetterAndDigitsOnly) {
  for (const NumberCase& c : NumberCases) {
    const uint16_t code = ParseStrongsNumber(c.text);
    // A refused text counts as "", so NoStrongs is never formatted.
    EXPECT_EQ(code == NoStrongs ? "" : FormatStrongsNumber(code), c.read) << c.text;
  }
}

TEST(StrongsNumber, GreekAndHebrewOfOneValueDiffer) {
  EXPECT_NE(ParseStrongsNumber("G26"), ParseStrongsNumber("H26"));
  // Codes sort by letter before value: 8674, the last Hebrew number, still comes before Greek 1.
  EXPECT_LT(ParseStrongsNumber("H8674"), ParseStrongsNumber("G1"));
}

}  // namespace
