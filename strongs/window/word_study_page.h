#pragma once
// What the word study window shows: an entry, or the word without a number.
#include <cstdint>

// Fills the open window with code's entry: the title, the original word in its
// font and direction, the heading, the entry's text, the renderings and links,
// and which buttons apply. A number the lexicon lacks is said so in the heading;
// with damage in the Strong's files known (StrongsUseFault), the heading names it
// instead and its Error box tells it (TellStrongsFault).
void ShowWordStudyPage(uint16_t code);
// Fills it with the line that a word has no number (or that no word is chosen),
// every list empty and the buttons of an entry greyed.
void ShowNoNumberPage(const char* line);
