#pragma once
// The invariants of the Strong's files, checked by the builder before it writes
// them and by the engine before it uses them.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The checks of a load, which read only the headers and tables, not every span:
// the span file's header, size and verse starts; the number file's header, size
// and number table (codes ascending, runs in order). Each returns null when
// sound, else the problem as a phrase that follows the file's name.
const char* CheckSpanLayout(std::string_view file);
const char* CheckNumberLayout(std::string_view file, std::string_view spanFile);

// The full checks, which the builder runs before it writes the files.
// Checks the span file against the verse texts (verseLength(v) is the length of
// verse v's stored text): the header, starts that never decrease and end at the
// span count, and every span non-empty, inside its verse and in order. Returns
// null when sound, else the problem as a phrase that follows the file's name.
template <class VerseLength>
const char* CheckSpanFile(std::string_view file, VerseLength verseLength);

// Checks the number file against the span file (already checked): the header,
// codes ascending and valid, runs in order, and every span listed once, under
// its own number, in ascending order. Returns null or the problem.
const char* CheckNumberFile(std::string_view file, std::string_view spanFile);

// Indexes the lexicon's lines by code, each with its offset, checking that the
// file ends with a line break and each line starts with a valid number, in
// ascending code order. Returns null or the problem.
const char* IndexLexiconLines(std::string_view file,
                              std::vector<std::pair<uint16_t, uint32_t>>* lines);
// Checks one lexicon line (without its line break): seven tab-split fields of
// UTF-8. Returns null or the problem.
const char* CheckLexiconLine(std::string_view line);

// Checks the lexicon: UTF-8 lines of seven tab-split fields, each starting with
// a valid number, in ascending code order. Returns null or the problem.
const char* CheckLexiconFile(std::string_view file);

#include "strongs/strongs_checks_spans.h"
