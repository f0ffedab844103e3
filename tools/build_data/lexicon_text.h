#pragma once
// Turning one lexicon entry's markup into a line of the lexicon file.
#include <string>
#include <string_view>

// Undoes a double encoding: UTF-8 whose bytes were read as Windows-1252 (the five
// bytes it leaves undefined kept as they are) and encoded as UTF-8 again. Returns
// text unchanged unless every character maps back to one byte and those bytes
// form UTF-8 again.
std::string UndoDoubleEncoding(std::string_view text);

// The lexicon line (strongs_format.h) of an entry of the Hebrew (greek false) or
// Greek lexicon with the number value: lemma, transliteration and pronunciation
// from its <orth> and <pron> elements, the text of its <def> elements split into
// the definition and the usage after ":-" or ":--", the numbers its <ref>
// elements name. Returns an empty string for an entry with no lemma.
std::string LexiconLine(bool greek, int value, std::string_view markup);
