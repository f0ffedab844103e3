// Gathering the verses of a Strong's number as search results.
#include "search/strongs_search.h"

#include <algorithm>

#include "search/search_range.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_lookup.h"

// Walks the number's spans once, filling the verse list and the Reference List in place while
// counting spans and verses separately; the shared counts and marking state are set only once a
// match is known.
bool RunStrongsSearchAndGather(uint16_t code, std::string_view rendering) {
  const EntryRun run = NumberSpans(code);
  const int first = SearchRangeFirst();
  const int last = SearchRangeLast();
  int count = 0;
  int spans = 0;
  for (uint32_t e = 0; e < run.count; ++e) {
    const int v = SpanVerse(run.spans[e]);
    if (v < first) continue;
    // Stopping here relies on the spans being in ascending verse order.
    if (v > last) break;
    if (!rendering.empty() && SpanWords(v, SpanAt(run.spans[e])) != rendering) continue;
    spans++;
    // Spans in verses 5, 5 and 9 give 3 occurrences but 2 rows.
    if (count > 0 && VerseList[count - 1] == v) continue;
    VerseList[count] = v;
    FormatReferenceListEntry(v, ReferenceList[count]);
    count++;
  }
  if (count == 0) {
    ClearResults();
    return false;
  }
  PhraseMarking = false;
  ResultsWithoutKeyWords = false;
  ResultsStrongsCode = code;
  const size_t kept = std::min(rendering.size(), size_t{StrongsRenderingSize - 1});
  // copy adds no zero byte, so the next line does; longer renderings are cut to 599 bytes.
  rendering.copy(ResultsStrongsRendering, kept);
  ResultsStrongsRendering[kept] = '\0';
  VerseList[count] = NoVerse;
  VerseListCount = ReferenceListCount = count;
  OccurrenceCount = spans;
  return true;
}
