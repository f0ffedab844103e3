// The topic file's checks: its layout at load, each part in use, everything
// before the builder writes it.
#include "topics/topics_checks.h"

#include <cstring>
#include <vector>

#include "text/data_checks.h"
#include "text/verse_records.h"

namespace {

// Copies the four bytes rather than casting p, so p needs no alignment. The value takes the
// machine's own byte order, which matches the little-endian file on a little-endian machine.
uint32_t ReadU32(const char* p) {
  uint32_t value;
  std::memcpy(&value, p, 4);
  return value;
}

// Points layout's parts into file after its header; false when the size does
// not match the counts.
bool PointParts(std::string_view file, TopicLayout* layout) {
  const char* p = file.data();
  // CheckTopicLayout has already made sure of 32 bytes and read the first 8 (magic and version);
  // the six counts fill bytes 8 to 31.
  layout->topics = ReadU32(p + 8);
  layout->subtopics = ReadU32(p + 12);
  layout->ranges = ReadU32(p + 16);
  layout->links = ReadU32(p + 20);
  layout->citations = ReadU32(p + 24);
  layout->textSize = ReadU32(p + 28);
  // The counts are still unchecked, so the sum is made in 64 bits: 400,000,000 topics of 12 bytes
  // are 4,800,000,000 bytes, which 32 bits would wrap to 505,032,704.
  const uint64_t size = TopicHeaderSize + uint64_t{layout->topics} * sizeof(TopicRecord) +
                        uint64_t{layout->subtopics} * sizeof(SubtopicRecord) +
                        uint64_t{layout->ranges} * sizeof(RangeRecord) +
                        4 * (uint64_t{layout->links} + VerseCount + 1 + layout->citations) +
                        layout->textSize;
  // Every pointer set below stays inside the file only because the size matches exactly. On false
  // the counts are filled but the pointers are not.
  if (file.size() != size) return false;
  p += TopicHeaderSize;
  // The records are used in place, without a copy. A header of 32 bytes and entries of 12, 16 and
  // 4 bytes keep each part at a multiple of four from the file's start; the texts, which may have
  // any size, come last.
  layout->topicRecords = reinterpret_cast<const TopicRecord*>(p);
  p += layout->topics * sizeof(TopicRecord);
  layout->subtopicRecords = reinterpret_cast<const SubtopicRecord*>(p);
  p += layout->subtopics * sizeof(SubtopicRecord);
  layout->rangeRecords = reinterpret_cast<const RangeRecord*>(p);
  p += layout->ranges * sizeof(RangeRecord);
  layout->linkTargets = reinterpret_cast<const uint32_t*>(p);
  p += 4ull * layout->links;
  layout->verseStarts = reinterpret_cast<const uint32_t*>(p);
  p += 4ull * (VerseCount + 1);
  layout->citationList = reinterpret_cast<const uint32_t*>(p);
  p += 4ull * layout->citations;
  layout->texts = p;
  return true;
}

// True when first, then each next value, never decreases, the first is 0 and
// none passes end. next(i) gives the i-th of count values.
template <class Next>
bool RunsInOrder(uint32_t count, uint32_t end, Next next) {
  uint32_t before = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t value = next(i);
    // With an end of 7, the values 0, 3, 3, 7 pass, the equal pair being an empty run, while 0, 5,
    // 4 fails at the 4. No values at all pass.
    if ((i == 0 && value != 0) || value < before || value > end) return false;
    before = value;
  }
  return true;
}

const char* CheckTopics(const TopicLayout& l) {
  std::string_view before;
  for (uint32_t t = 0; t < l.topics; ++t) {
    const TopicRecord& r = l.topicRecords[t];
    // Subtracts instead of adding offset and length, since the sum could wrap: 4,294,967,290 plus
    // 10 would come out as 4 and seem to lie inside the texts.
    if (r.nameLength == 0 || r.name > l.textSize || r.nameLength > l.textSize - r.name)
      return "has a bad topic name";
    const std::string_view name(l.texts + r.name, r.nameLength);
    if (!IsUtf8(name, true)) return "has a bad topic name";
    // Equal names fail as well. The binary searches of the lookup, and FindTopic's single answer
    // for a name, depend on this strict order.
    if (t > 0 && CompareFolded(before, name) >= 0) return "has topics out of order";
    before = name;
  }
  if (!RunsInOrder(l.topics, l.subtopics,
                   [&](uint32_t t) { return l.topicRecords[t].firstSubtopic; }))
    return "has a bad subtopic run";
  return nullptr;
}

// Checks every subtopic record, and that a file without subtopics has no ranges
// or links either.
const char* CheckSubtopics(const TopicLayout& l) {
  for (uint32_t s = 0; s < l.subtopics; ++s) {
    if (const char* problem = CheckSubtopicRecord(l, s)) return problem;
  }
  // Without subtopics the loop above checks nothing, so leftover counts have to be caught here.
  if (l.subtopics == 0 && (l.ranges != 0 || l.links != 0)) return "has a bad range run";
  return nullptr;
}

// The subtopics citing each verse, as the ranges give them.
std::vector<std::vector<uint32_t>> CitationsOfRanges(const TopicLayout& l) {
  // The ranges must have passed CheckTopicRange before this runs, since their verses index this
  // vector directly.
  std::vector<std::vector<uint32_t>> cited(VerseCount);
  for (uint32_t s = 0; s < l.subtopics; ++s) {
    const uint32_t end = s + 1 < l.subtopics ? l.subtopicRecords[s + 1].firstRange : l.ranges;
    for (uint32_t r = l.subtopicRecords[s].firstRange; r < end; ++r) {
      for (int v = l.rangeRecords[r].first; v <= l.rangeRecords[r].last; ++v) {
        // Subtopics are visited in ascending order, so a repeat of s can only be the last entry.
        // If one subtopic cites 5-8 and 7-9, verses 7 and 8 still list it once, and each list
        // comes out ascending as the file's must be.
        if (cited[v].empty() || cited[v].back() != s) cited[v].push_back(s);
      }
    }
  }
  return cited;
}

}  // namespace

int CompareFolded(std::string_view a, std::string_view b) {
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    // Compared as unsigned, so that the bytes of non-ASCII letters sort after ASCII whether or not
    // char is signed.
    const unsigned char x = Folded(a[i]), y = Folded(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // When one is the beginning of the other, the shorter comes first: "Ark" is before "ARKITE".
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool StartsWithFolded(std::string_view name, std::string_view prefix) {
  return name.size() >= prefix.size() && CompareFolded(name.substr(0, prefix.size()), prefix) == 0;
}

const char* CheckTopicText(std::string_view text) {
  return IsUtf8(text, true) ? nullptr : "has a bad subtopic text";
}

const char* CheckSubtopicRecord(const TopicLayout& l, uint32_t s) {
  const SubtopicRecord& r = l.subtopicRecords[s];
  if (r.text > l.textSize || r.textLength > l.textSize - r.text) return "has a bad subtopic text";
  if (r.level > 1 || r.zero != 0) return "has a bad subtopic level";
  const bool last = s + 1 == l.subtopics;
  const uint32_t rangeEnd = last ? l.ranges : l.subtopicRecords[s + 1].firstRange;
  const uint32_t linkEnd = last ? l.links : l.subtopicRecords[s + 1].firstLink;
  // The next record may not have been checked yet, so its start is tested against the total too.
  // Starts of 4 and then 9 give this subtopic ranges 4 to 8; equal starts give it none.
  if ((s == 0 && r.firstRange != 0) || r.firstRange > rangeEnd || rangeEnd > l.ranges)
    return "has a bad range run";
  if ((s == 0 && r.firstLink != 0) || r.firstLink > linkEnd || linkEnd > l.links)
    return "has a bad link run";
  return nullptr;
}

const char* CheckTopicRange(const RangeRecord& range) {
  return range.first <= range.last && range.last <= LastVerse ? nullptr : "has a bad range";
}

const char* CheckTopicLayout(std::string_view file, TopicLayout* layout) {
  // The size is tested first, so that the reads of the magic, version and counts stay inside the
  // file.
  if (file.size() < TopicHeaderSize || std::memcmp(file.data(), TopicMagic, 4) != 0)
    return "is not a topic file";
  if (ReadU32(file.data() + 4) != TopicFormatVersion) return "has an unknown version";
  if (!PointParts(file, layout)) return "has an odd size";
  if (const char* problem = CheckTopics(*layout)) return problem;
  // The last entry must equal the citation count, so that verse v's run can be taken as entry v up
  // to entry v + 1, for the last verse too.
  if (!RunsInOrder(VerseCount + 1, layout->citations,
                   [&](uint32_t v) { return layout->verseStarts[v]; }) ||
      layout->verseStarts[VerseCount] != layout->citations)
    return "has a bad verse start";
  return nullptr;
}

const char* CheckTopicFile(std::string_view file) {
  TopicLayout l;
  if (const char* problem = CheckTopicLayout(file, &l)) return problem;
  if (const char* problem = CheckSubtopics(l)) return problem;
  for (uint32_t s = 0; s < l.subtopics; ++s) {
    const SubtopicRecord& r = l.subtopicRecords[s];
    if (const char* problem = CheckTopicText({l.texts + r.text, r.textLength})) return problem;
  }
  for (uint32_t r = 0; r < l.ranges; ++r) {
    if (const char* problem = CheckTopicRange(l.rangeRecords[r])) return problem;
  }
  for (uint32_t k = 0; k < l.links; ++k) {
    if (l.linkTargets[k] >= l.topics) return "has a bad link";
  }
  // Comes after the range checks, on which its indexing relies.
  const std::vector<std::vector<uint32_t>> cited = CitationsOfRanges(l);
  for (int v = 0; v < VerseCount; ++v) {
    const uint32_t first = l.verseStarts[v], count = l.verseStarts[v + 1] - first;
    // The counts are compared first, so memcmp reads no further than either list; an empty list is
    // not handed to it, as its data pointer may be null.
    if (count != cited[v].size() ||
        (count > 0 && std::memcmp(l.citationList + first, cited[v].data(), 4ull * count) != 0))
      return "has a bad citation";
  }
  return nullptr;
}
