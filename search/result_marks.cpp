// Marking the key words of the current results: a Strong's number's spans, the
// search words, or nothing for results without key words.
#include "search/result_marks.h"

#include "search/key_words.h"
#include "search/search_state.h"
#include "strongs/strongs_lookup.h"

void MarkResultKeyWords(int v, char* text, size_t capacity) {
  if (ResultsWithoutKeyWords) return;
  if (ResultsStrongsCode == NoStrongs) return MarkKeyWords(text, capacity);
  MarkStrongsWords(v, ResultsStrongsCode, ResultsStrongsRendering, text, capacity);
}
