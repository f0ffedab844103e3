#pragma once
// The bytes of the Strong's files (strongs/strongs_format.h), built from the
// tagged spans of the cleaned verses and the lexicon lines.
#include <string>
#include <vector>

#include "tools/build_data/verse_cleaner.h"

struct StrongsImages {
  std::string spans;    // _avspan.dat
  std::string numbers;  // _avsnum.dat
  std::string lexicon;  // _avlex.dat
};

// Builds the span and number files from each verse's spans (one list per verse,
// in canonical order). A span with no word or a number that does not parse is
// left out and described in *unmatched ("Gen 1:1: span G26 has no word").
void BuildSpanImages(const std::vector<std::vector<TaggedSpan>>& spans,
                     const std::vector<std::string>& labels, StrongsImages* images,
                     std::vector<std::string>* unmatched);

// Checks the three images against the stored verse texts (one per verse);
// returns false with "NAME PROBLEM" in *message.
bool CheckStrongsImages(const StrongsImages& images, const std::vector<std::string>& texts,
                        std::string* message);
bool WriteStrongsImages(const std::string& folder, const StrongsImages& images,
                        std::string* message);
bool ReadStrongsImages(const std::string& folder, StrongsImages* images, std::string* message);
