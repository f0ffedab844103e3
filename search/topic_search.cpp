// Gathering the verses of a topic as search results.
#include "search/topic_search.h"

#include <vector>

#include "search/search_results.h"
#include "topics/topics_lookup.h"

bool GatherTopicResults(int t, int n) {
  const std::vector<int> verses = CitedVerses(t, n);
  return TakeGivenResults(verses.data(), static_cast<int>(verses.size()));
}
