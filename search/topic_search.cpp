// Gathering the verses of a topic as search results.
#include "search/topic_search.h"

#include <vector>

#include "search/search_results.h"
#include "search/search_state.h"
#include "strongs/strongs_number.h"
#include "topics/topics_lookup.h"

bool GatherTopicResults(int t, int n) {
  const std::vector<int> verses = CitedVerses(t, n);
  if (verses.empty()) {
    ClearResults();
    return false;
  }
  const int count = static_cast<int>(verses.size());
  for (int i = 0; i < count; ++i) {
    VerseList[i] = verses[static_cast<size_t>(i)];
    FormatReferenceListEntry(VerseList[i], ReferenceList[i]);
  }
  VerseList[count] = NoVerse;
  VerseListCount = ReferenceListCount = count;
  OccurrenceCount = 0;
  PhraseMarking = false;
  ResultsStrongsCode = NoStrongs;
  return true;
}
