#pragma once
// The texts a word study shows and copies of a lexicon entry, in UTF-8.
#include <string>

#include "strongs/strongs_data.h"
#include "strongs/strongs_lookup.h"

// The line under the original word: "H7225  rê'shîyth  ray-sheeth'" (the fields
// that are there, two spaces between them).
std::string EntryHeading(const LexiconEntry& e);
// The definition and, after a blank line, "KJV: " and the usage line; either
// left out when the lexicon has none.
std::string EntryBody(const LexiconEntry& e);
// What Copy puts on the clipboard: "NUMBER LEMMA TRANSLITERATION PRONUNCIATION",
// the definition and "KJV: USAGE", each on a line of its own ended by CR LF.
std::string EntryCopyText(const LexiconEntry& e);
// A line of the rendering list, in the stored text's bytes: "beginning (18)".
std::string RenderingLine(const Rendering& r);
// True when the lemma is in the Hebrew script, which runs right to left.
bool IsHebrewLemma(const LexiconEntry& e);
