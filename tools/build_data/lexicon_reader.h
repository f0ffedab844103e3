#pragma once
// Reading the two lexicon modules through libsword.
#include <string>

// Reads every entry of the Hebrew and the Greek lexicon module into lexicon
// lines (lexicon_text.h), Hebrew first, each in ascending number. Returns false
// with a message when a module is missing.
bool ReadLexicons(const char* libraryPath, std::string* lexicon, std::string* message);
