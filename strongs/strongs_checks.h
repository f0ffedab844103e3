#pragma once
// The invariants of the Strong's files, checked by the builder before it writes
// them and by the engine before it uses them.
#include <cstddef>
#include <string_view>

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

// Checks the lexicon: UTF-8 lines of seven tab-split fields, each starting with
// a valid number, in ascending code order. Returns null or the problem.
const char* CheckLexiconFile(std::string_view file);

#include "strongs/strongs_checks_spans.h"
