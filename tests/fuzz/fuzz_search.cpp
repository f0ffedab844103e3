// Fuzz target: a whole search over the real text as the window runs it: the search
// text cut into words, the word or phrase engine, the gathering of the results and
// the marking of the key words in each, with the options and the range taken from
// the input too.
//
// Input: byte 0 the options (bits 0-1 mode, bit 2 case, bit 3 sub-words, bit 4
// phrase, bit 5 a raw range), byte 1 the length of a range text that follows, then
// with bit 5 the first and last verse of the range as two 32-bit values, as a
// settings file may hold them, then the search text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz_data.h"
#include "fuzz_target.h"
#include "search/key_words.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "text/verse_text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LoadRealDataOrDie();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t options = data[0];
  size_t rangeLength = data[1] % 100;
  data += 2;
  size -= 2;
  if (rangeLength > size) rangeLength = size;

  BooleanType = options & 3;  // 3 is no mode: the engines must still stay in bounds
  CaseSensitive = (options >> 2) & 1;
  SubString = (options >> 3) & 1;
  StartVerse = FirstVerse;
  EndVerse = LastVerse;
  char range[100];
  std::memcpy(range, data, rangeLength);
  range[rangeLength] = '\0';
  SetSearchRangeText(range);
  if ((options & 32) && size - rangeLength >= 8) {
    std::memcpy(&StartVerse, data + rangeLength, 4);
    std::memcpy(&EndVerse, data + rangeLength + 4, 4);
    rangeLength += 8;
  }

  char text[SearchTextSize];
  size_t n = size - rangeLength < SearchTextSize - 1 ? size - rangeLength : SearchTextSize - 1;
  std::memcpy(text, data + rangeLength, n);
  text[n] = '\0';
  SetSearchText(text);
  RunSearchAndGather((options & 16) ? PhraseSearchEngine : WordSearchEngine);

  // Marking each result as the verse list does, into its own copy.
  for (int i = 0; i < VerseListCount && i < 50; ++i) {
    char copy[MarkBufferSize];
    std::snprintf(copy, sizeof copy, "%s", VerseText(VerseList[i]));
    MarkKeyWords(copy, sizeof copy);
  }
  char summary[128];
  FormatSearchSummary(summary, sizeof summary);
  return 0;
}
