// Topics by name and prefix, the nearest names, and the verses of a topic and
// the topics of a verse.
#include "topics/topics_lookup.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "text/verse_records.h"
#include "topics/topics_checks.h"

namespace {

// The first topic whose name is not before key in folded order.
int LowerBound(std::string_view key) {
  int low = 0, high = TopicCount();
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (CompareFolded(TopicName(mid), key) < 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

// The best of a row of the edit distances of some text against each beginning
// of a name: against the whole name, or a beginning and one edit for the rest.
size_t RowBest(const std::vector<size_t>& row) {
  size_t best = row.back();
  for (size_t j = 0; j + 1 < row.size(); ++j) best = std::min(best, row[j] + 1);
  return best;
}

// The nearness of name to text: the fewest insertions, deletions and
// substitutions of single bytes (ASCII letters folded) that turn name into text,
// where dropping the end of name, and dropping the words at the end of text,
// count as one each, so that a name that starts with what was typed, or is its
// first words, comes near.
size_t Nearness(std::string_view text, std::string_view name, std::vector<size_t>* row) {
  row->resize(name.size() + 1);
  std::iota(row->begin(), row->end(), size_t{0});
  size_t best = SIZE_MAX;
  for (size_t i = 1; i <= text.size(); ++i) {
    size_t diagonal = (*row)[0];
    (*row)[0] = i;
    for (size_t j = 1; j <= name.size(); ++j) {
      const size_t above = (*row)[j];
      const bool same = Folded(text[i - 1]) == Folded(name[j - 1]);
      (*row)[j] = std::min({above + 1, (*row)[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
    // Text's first i bytes end a word: the rest of text may be dropped.
    if (i < text.size() && (text[i] == ' ' || text[i] == ','))
      best = std::min(best, RowBest(*row) + 1);
  }
  return std::min(best, RowBest(*row));
}

// Appends the verses of subtopic n of topic t to *verses, range by range.
void AddSubtopicVerses(int t, int n, std::vector<int>* verses) {
  Subtopic sub;
  if (!GetSubtopic(t, n, &sub)) return;
  for (uint32_t k = 0; k < sub.rangeCount; ++k) {
    for (int v = sub.ranges[k].first; v <= sub.ranges[k].last; ++v) verses->push_back(v);
  }
}

}  // namespace

TopicRun TopicsWithPrefix(std::string_view prefix) {
  const int first = LowerBound(prefix);
  int low = first, high = TopicCount();
  // The run ends at the first name past first that does not start with prefix.
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (StartsWithFolded(TopicName(mid), prefix)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return {first, low - first};
}

int FindTopic(std::string_view name) {
  const int t = LowerBound(name);
  return t < TopicCount() && CompareFolded(TopicName(t), name) == 0 ? t : NoTopic;
}

std::vector<int> NearestTopics(std::string_view name, int count) {
  // No topic's name is half as long, and the time grows with the length.
  name = name.substr(0, NearnessLength);
  std::vector<std::pair<size_t, int>> scored;
  std::vector<size_t> row;
  for (int t = 0; t < TopicCount(); ++t) scored.emplace_back(Nearness(name, TopicName(t), &row), t);
  const size_t keep = std::min(scored.size(), static_cast<size_t>(std::max(count, 0)));
  std::partial_sort(scored.begin(), scored.begin() + static_cast<long>(keep), scored.end());
  std::vector<int> nearest;
  for (size_t k = 0; k < keep; ++k) nearest.push_back(scored[k].second);
  return nearest;
}

std::vector<int> CitedVerses(int t, int n) {
  std::vector<int> verses;
  if (n == AllSubtopics) {
    for (int k = 0; k < SubtopicCount(t); ++k) AddSubtopicVerses(t, k, &verses);
  } else {
    AddSubtopicVerses(t, n, &verses);
  }
  std::sort(verses.begin(), verses.end());
  verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
  return verses;
}

std::vector<Citation> VerseCitations(int v) {
  const CitationRun run = VerseCitationRun(v);
  std::vector<Citation> citations;
  for (uint32_t k = 0; k < run.count; ++k) {
    const int t = SubtopicTopic(run.subtopics[k]);
    citations.push_back({t, static_cast<int>(run.subtopics[k] - SubtopicIndex(t, 0))});
  }
  return citations;
}
