#pragma once
// The short line a hover tip gives for a tagged word: its number, the lexicon's
// transliteration and the number's first gloss, and the span a word lies in.
#include <cstdint>
#include <string>

// The code of the first span of verse v (in text order) that shares a byte with
// [start, end) of its stored text; NoStrongs when none does or nothing is loaded.
uint16_t SpanCodeOver(int v, int start, int end);

// "G26 agápē: love" in UTF-8: the number, its transliteration and its first gloss,
// the text's commonest rendering of it (StrongsRenderings' first row, in UTF-8).
// Without a rendering the gloss and its colon are left out; "" when the lexicon
// lacks the number or its line is damaged.
std::string StrongsTipText(uint16_t code);
