// Converting the topical module's references and laying out the topic file.
#include "tools/build_data/topic_images.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>

#include "text/verse_records.h"
#include "topics/topics_checks.h"
#include "topics/topics_format.h"

namespace {

// The OSIS names of the 66 books, in the order of our book numbers; row 0 unused.
constexpr const char* OsisBooks[67] = {
    "",     "Gen",  "Exod",   "Lev",    "Num",   "Deut", "Josh",  "Judg", "Ruth", "1Sam",
    "2Sam", "1Kgs", "2Kgs",   "1Chr",   "2Chr",  "Ezra", "Neh",   "Esth", "Job",  "Ps",
    "Prov", "Eccl", "Song",   "Isa",    "Jer",   "Lam",  "Ezek",  "Dan",  "Hos",  "Joel",
    "Amos", "Obad", "Jonah",  "Mic",    "Nah",   "Hab",  "Zeph",  "Hag",  "Zech", "Mal",
    "Matt", "Mark", "Luke",   "John",   "Acts",  "Rom",  "1Cor",  "2Cor", "Gal",  "Eph",
    "Phil", "Col",  "1Thess", "2Thess", "1Tim",  "2Tim", "Titus", "Phlm", "Heb",  "Jas",
    "1Pet", "2Pet", "1John",  "2John",  "3John", "Jude", "Rev"};

int OsisBook(const std::string& name) {
  for (int b = 1; b <= BookCount; ++b) {
    if (name == OsisBooks[b]) return b;
  }
  return 0;
}

// Reads "Book.C" or "Book.C.V" into its parts; false for any other form.
bool ReadPoint(const std::string& text, int* book, int* chapter, int* verse,
               std::string* bookName) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return false;
  *bookName = text.substr(0, dot);
  *book = OsisBook(*bookName);
  const char* at = text.c_str() + dot + 1;
  char* end = nullptr;
  *chapter = static_cast<int>(std::strtol(at, &end, 10));
  *verse = 0;
  if (end == at) return false;
  if (*end == '.') {
    at = end + 1;
    *verse = static_cast<int>(std::strtol(at, &end, 10));
    if (end == at || *verse <= 0) return false;
  }
  return *end == '\0' && *chapter > 0;
}

// The verse of one end of a reference, or -1 with why in *problem.
int PointVerse(const std::string& text, const VerseFinder& verses, bool last,
               std::string* problem) {
  int book = 0, chapter = 0, verse = 0;
  std::string bookName;
  if (!ReadPoint(text, &book, &chapter, &verse, &bookName)) {
    *problem = "is not a reference";
    return -1;
  }
  if (book == 0) {
    *problem = "names the book " + bookName + ", which the King James text lacks";
    return -1;
  }
  const int v = verses.Find(book, chapter, verse, last);
  if (v < 0) *problem = "names a verse the King James text lacks";
  return v;
}

void PutU32(std::string* out, uint32_t value) {
  out->append(reinterpret_cast<const char*>(&value), 4);
}

template <class Record>
void PutRecord(std::string* out, const Record& record) {
  out->append(reinterpret_cast<const char*>(&record), sizeof record);
}

// The parts of the file as they are laid out.
struct Parts {
  std::string topics, subtopics, ranges, links, texts;
  uint32_t topicCount = 0, subtopicCount = 0, rangeCount = 0, linkCount = 0;
  std::vector<std::vector<uint32_t>> cited = std::vector<std::vector<uint32_t>>(VerseCount);
};

using TopicIndex = std::map<std::string, uint32_t>;

// The topic named candidate, or, failing that, the first whose name is
// candidate followed by a non-letter ("WICKED (PEOPLE)", "RICH, THE"); or null.
const uint32_t* TopicStartingWith(const TopicIndex& topics, const std::string& candidate) {
  for (auto at = topics.lower_bound(candidate);
       at != topics.end() && at->first.compare(0, candidate.size(), candidate) == 0; ++at) {
    if (at->first.size() == candidate.size() ||
        !std::isalpha(static_cast<unsigned char>(at->first[candidate.size()])))
      return &at->second;
  }
  return nullptr;
}

// The topic a "See NAME" link sends to: the topic of that name; else the first
// whose name is NAME, NAME with an S added or its final S or ES taken away,
// followed by a non-letter ("See AFFLICTION" is AFFLICTIONS AND ADVERSITIES,
// "See JESUS" is JESUS, THE CHRIST); else the topic named by the longest part of
// NAME before a space or comma ("See LAW OF MOSES" is LAW). Null when none.
const uint32_t* LinkTarget(const TopicIndex& topics, std::string name) {
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (const auto exact = topics.find(name); exact != topics.end()) return &exact->second;
  std::vector<std::string> candidates = {name, name + "S"};
  if (name.size() > 1 && name.back() == 'S') candidates.push_back(name.substr(0, name.size() - 1));
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "ES") == 0)
    candidates.push_back(name.substr(0, name.size() - 2));
  for (const std::string& candidate : candidates) {
    if (const uint32_t* found = TopicStartingWith(topics, candidate)) return found;
  }
  for (size_t cut = name.find_last_of(" ,"); cut != std::string::npos && cut > 0;
       cut = name.find_last_of(" ,", cut - 1)) {
    const std::string head = name.substr(0, name.find_last_not_of(" ,", cut) + 1);
    if (const auto found = topics.find(head); found != topics.end()) return &found->second;
  }
  return nullptr;
}

// Adds one subtopic of topic name; false when its text does not fit.
bool AddSubtopic(const std::string& name, const SourceSubtopic& sub, const VerseFinder& verses,
                 const TopicIndex& topicIndex, Parts* parts, TopicProblems* problems) {
  if (sub.text.size() > 0xFFFF) return false;
  const SubtopicRecord record{static_cast<uint32_t>(parts->texts.size()),
                              static_cast<uint16_t>(sub.text.size()),
                              static_cast<uint8_t>(sub.level),
                              0,
                              parts->rangeCount,
                              parts->linkCount};
  PutRecord(&parts->subtopics, record);
  parts->texts += sub.text;
  const uint32_t s = parts->subtopicCount++;
  for (const std::string& ref : sub.refs) {
    int first = 0, last = 0;
    std::string problem;
    if (!ConvertOsisReference(ref, verses, &first, &last, &problem)) {
      problems->unconverted.push_back(name + ": " + ref + " " + problem);
      continue;
    }
    PutRecord(&parts->ranges,
              RangeRecord{static_cast<uint16_t>(first), static_cast<uint16_t>(last)});
    ++parts->rangeCount;
    for (int v = first; v <= last; ++v) {
      if (parts->cited[v].empty() || parts->cited[v].back() != s) parts->cited[v].push_back(s);
    }
  }
  for (const std::string& link : sub.links) {
    const uint32_t* target = LinkTarget(topicIndex, link);
    // A link that comes back to its own topic sends the reader nowhere.
    if (!target || *target == topicIndex.at(name)) {
      problems->unlinked.push_back(name + ": See " + link);
      continue;
    }
    PutU32(&parts->links, *target);
    ++parts->linkCount;
  }
  return true;
}

}  // namespace

VerseFinder::VerseFinder(const std::string& records) : chapters_(BookCount + 1) {
  for (size_t v = 0; v * sizeof(VerseRecord) + sizeof(VerseRecord) <= records.size(); ++v) {
    VerseRecord r;
    std::memcpy(&r, records.data() + v * sizeof r, sizeof r);
    if (r.book < 1 || r.book > BookCount || r.chapter < 1) continue;
    auto& chapters = chapters_[r.book];
    if (chapters.size() < r.chapter) chapters.resize(r.chapter, {-1, 0});
    auto& [first, count] = chapters[r.chapter - 1];
    if (first < 0) first = static_cast<int>(v);
    // Verses of a chapter are consecutive and numbered from 1.
    if (r.verse == count + 1 && first + count == static_cast<int>(v)) ++count;
  }
}

int VerseFinder::Find(int book, int chapter, int verse, bool last) const {
  if (book < 1 || book > BookCount || chapter < 1 ||
      static_cast<size_t>(chapter) > chapters_[book].size())
    return -1;
  const auto [first, count] = chapters_[book][chapter - 1];
  if (first < 0 || count == 0 || verse > count) return -1;
  if (verse == 0) return last ? first + count - 1 : first;
  return first + verse - 1;
}

bool ConvertOsisReference(const std::string& ref, const VerseFinder& verses, int* first, int* last,
                          std::string* problem) {
  const size_t dash = ref.find('-');
  const std::string from = ref.substr(0, dash);
  const std::string to = dash == std::string::npos ? from : ref.substr(dash + 1);
  *first = PointVerse(from, verses, false, problem);
  if (*first < 0) return false;
  *last = PointVerse(to, verses, true, problem);
  if (*last < 0) return false;
  if (*last < *first) {
    *problem = "runs backwards";
    return false;
  }
  return true;
}

bool BuildTopicImage(const std::vector<SourceTopic>& entries, const VerseFinder& verses,
                     std::string* image, TopicProblems* problems, std::string* message) {
  // Entries of one name are one topic: number the names first, for the links.
  std::map<std::string, uint32_t> topicIndex;
  std::vector<std::string> names;
  for (const SourceTopic& entry : entries) {
    if (!names.empty() && names.back() == entry.name) continue;
    if (!names.empty() && CompareFolded(names.back(), entry.name) >= 0) {
      *message = "topic " + entry.name + " is out of order";
      return false;
    }
    topicIndex[entry.name] = static_cast<uint32_t>(names.size());
    names.push_back(entry.name);
  }
  // The names come first in the texts, so that the load, which checks them all,
  // reads a few pages, not every page of the texts.
  Parts parts;
  std::vector<uint32_t> nameAt;
  for (const std::string& name : names) {
    nameAt.push_back(static_cast<uint32_t>(parts.texts.size()));
    parts.texts += name;
  }
  for (size_t e = 0; e < entries.size(); ++e) {
    if (e == 0 || entries[e].name != entries[e - 1].name) {
      PutRecord(&parts.topics,
                TopicRecord{nameAt[parts.topicCount], static_cast<uint32_t>(entries[e].name.size()),
                            parts.subtopicCount});
      ++parts.topicCount;
    }
    for (const SourceSubtopic& sub : entries[e].subtopics) {
      if (!AddSubtopic(entries[e].name, sub, verses, topicIndex, &parts, problems)) {
        *message = "a subtopic text of " + entries[e].name + " is too long";
        return false;
      }
    }
  }
  image->assign(TopicMagic, 4);
  uint32_t citations = 0;
  std::string starts, list;
  for (const std::vector<uint32_t>& cited : parts.cited) {
    PutU32(&starts, citations);
    for (uint32_t s : cited) PutU32(&list, s);
    citations += static_cast<uint32_t>(cited.size());
  }
  PutU32(&starts, citations);
  for (uint32_t value :
       {TopicFormatVersion, parts.topicCount, parts.subtopicCount, parts.rangeCount,
        parts.linkCount, citations, static_cast<uint32_t>(parts.texts.size())})
    PutU32(image, value);
  *image +=
      parts.topics + parts.subtopics + parts.ranges + parts.links + starts + list + parts.texts;
  return true;
}

bool CheckTopicImage(const std::string& image, std::string* message) {
  const char* problem = CheckTopicFile(image);
  if (problem) *message = std::string(TopicFileName) + " " + problem;
  return problem == nullptr;
}
