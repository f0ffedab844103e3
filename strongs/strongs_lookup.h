#pragma once
// What the Strong's features show of the loaded files (strongs_data.h): the text
// of a span, a verse with its numbers, the renderings of a number, a verse's
// spans of one number marked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "strongs/strongs_format.h"

// The bytes [*start, *end) of the word-th word of verse v's stored text (from 1;
// each word ends at a space or a paragraph mark, as the passage and the verse list
// count them; a word may be empty). False for a word before the first or past the
// verse's end.
bool StoredWordBytes(int v, int word, size_t* start, size_t* end);
// The number of the word-th word of verse v's stored text (StoredWordBytes): that
// of the shortest span overlapping its bytes. NoStrongs when no span does,
// for a word past the verse's end, and before loading.
uint16_t StrongsOfWord(int v, int word);

// The words of span in verse v's stored text, the italics brackets removed.
std::string SpanWords(int v, const SpanRecord& span);

// Verse v's stored text with each span's number in angle brackets right after
// it ("In the beginning<H7225> God<H430>"); the text alone before loading.
std::string TextWithNumbers(int v);

// How the text renders a number: each distinct span text (SpanWords) with its
// count, count descending, then text in byte order. Empty for a number no verse
// carries.
struct Rendering {
  std::string text;
  int count;
};
std::vector<Rendering> StrongsRenderings(uint16_t code);

// Copies verse v's stored text into out (capacity bytes with the zero byte) with
// braces around each span of code, as key words are marked; a text that would not
// fit is cut. Returns the number of spans marked.
int MarkStrongsSpans(int v, uint16_t code, char* out, size_t capacity);

// As MarkStrongsSpans, but for the verse list, which marks key words word by word
// as a phrase's are: braces around each word of a span ("{the} {love}"), inside
// its italics brackets ("[{is}]") and without the punctuation at its ends; with a
// rendering, only the spans whose words (SpanWords) are that rendering. Returns the
// number of spans marked.
int MarkStrongsWords(int v, uint16_t code, std::string_view rendering, char* out, size_t capacity);
