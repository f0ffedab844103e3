// Laying out the Strong's span and number files, and checking all three images.
#include "tools/build_data/strongs_images.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>

#include "strongs/strongs_checks.h"
#include "strongs/strongs_format.h"
#include "strongs/strongs_number.h"
#include "tools/build_data/data_images.h"

namespace {

void PutU32(std::string* out, uint32_t value) {
  // The four bytes go out in the host's own byte order, with no conversion.
  out->append(reinterpret_cast<const char*>(&value), 4);
}

// Starts the image afresh, since assign drops whatever out held, so it must run before anything
// else is appended. The header is 16 bytes: four of magic, then the version, a and b.
void PutHeader(std::string* out, const char* magic, uint32_t a, uint32_t b) {
  out->assign(magic, 4);
  PutU32(out, StrongsFormatVersion);
  PutU32(out, a);
  PutU32(out, b);
}

// The sound spans of one verse as records in file order; the rest described in
// *unmatched.
std::vector<SpanRecord> SortedSpanRecords(const std::vector<TaggedSpan>& spans,
                                          const std::string& label,
                                          std::vector<std::string>* unmatched) {
  std::vector<SpanRecord> records;
  for (const TaggedSpan& span : spans) {
    const uint16_t code = ParseStrongsNumber(span.number);
    if (code == NoStrongs) {
      unmatched->push_back(label + ": number \"" + span.number + "\" does not parse");
    } else if (span.start >= span.end) {
      unmatched->push_back(label + ": span " + span.number + " has no word");
    } else {
      records.push_back(
          {static_cast<uint16_t>(span.start), static_cast<uint16_t>(span.end), code, 0});
    }
  }
  // The order is by start, then end, then code, which also brings equal records together, as
  // std::unique removes only adjacent duplicates.
  std::sort(records.begin(), records.end(), [](const SpanRecord& a, const SpanRecord& b) {
    return std::tie(a.start, a.end, a.code) < std::tie(b.start, b.end, b.code);
  });
  // The same number twice on the same words says nothing more.
  records.erase(std::unique(records.begin(), records.end(),
                            [](const SpanRecord& a, const SpanRecord& b) {
                              return a.start == b.start && a.end == b.end && a.code == b.code;
                            }),
                records.end());
  return records;
}

}  // namespace

// Gathers the start table, the span records and a list of record indexes per number in one pass
// over the verses, then joins them behind their headers. labels must be as long as spans, because
// both are indexed by the same verse.
void BuildSpanImages(const std::vector<std::vector<TaggedSpan>>& spans,
                     const std::vector<std::string>& labels, StrongsImages* images,
                     std::vector<std::string>* unmatched) {
  std::string starts;
  std::string records;
  std::map<uint16_t, std::vector<uint32_t>> byNumber;
  uint32_t count = 0;
  for (size_t v = 0; v < spans.size(); ++v) {
    // The count so far is the index of the verse's first record. Verses with 2, 0 and 3 records
    // give the starts 0, 2, 2 and, from the closing entry after the loop, 5, so a verse's records
    // run from its start up to the next one.
    PutU32(&starts, count);
    for (const SpanRecord& record : SortedSpanRecords(spans[v], labels[v], unmatched)) {
      records.append(reinterpret_cast<const char*>(&record), sizeof record);
      // Records are numbered across all verses in file order, so each number's list comes out
      // ascending.
      byNumber[record.code].push_back(count++);
    }
  }
  PutU32(&starts, count);
  // The headers can be written only now, when the totals are known.
  PutHeader(&images->spans, SpanMagic, static_cast<uint32_t>(spans.size()), count);
  images->spans += starts + records;
  PutHeader(&images->numbers, NumberMagic, static_cast<uint32_t>(byNumber.size()), count);
  std::string entries;
  for (const auto& [code, list] : byNumber) {
    // The record holds where its list begins, counted in four-byte entries and taken before the
    // list is added: after a first list of 3 entries, the second record holds 3.
    const NumberRecord record{code, 0, static_cast<uint32_t>(entries.size() / 4)};
    images->numbers.append(reinterpret_cast<const char*>(&record), sizeof record);
    for (uint32_t s : list) PutU32(&entries, s);
  }
  images->numbers += entries;
}

// Stops at the first problem found. The span file is checked before the number file, which is
// checked against it. texts is indexed by verse and supplies the text lengths.
bool CheckStrongsImages(const StrongsImages& images, const std::vector<std::string>& texts,
                        std::string* message) {
  const auto length = [&texts](int v) { return texts[v].size(); };
  const char* problem = nullptr;
  std::string name;
  if ((problem = CheckSpanFile(images.spans, length))) {
    name = SpanFileName;
  } else if ((problem = CheckNumberFile(images.numbers, images.spans))) {
    name = NumberFileName;
  } else if ((problem = CheckLexiconFile(images.lexicon))) {
    name = LexiconFileName;
  }
  if (problem) *message = name + " " + problem;
  return problem == nullptr;
}

namespace {
// The order here must match Names, since reading and writing pair the two by index.
const std::string* Member(const StrongsImages& images, int i) {
  const std::string* members[3] = {&images.spans, &images.numbers, &images.lexicon};
  return members[i];
}
constexpr const char* Names[3] = {SpanFileName, NumberFileName, LexiconFileName};
}  // namespace

bool WriteStrongsImages(const std::string& folder, const StrongsImages& images,
                        std::string* message) {
  for (int i = 0; i < 3; ++i) {
    // A failure leaves the files written before it already replaced.
    if (!WriteWhole(folder + "/" + Names[i], *Member(images, i), message)) return false;
  }
  return true;
}

bool ReadStrongsImages(const std::string& folder, StrongsImages* images, std::string* message) {
  for (int i = 0; i < 3; ++i) {
    const std::string path = folder + "/" + Names[i];
    // Casting const away is sound here because the caller's images object is not const; Member
    // only adds it.
    if (!ReadWhole(path, const_cast<std::string*>(Member(*images, i)))) {
      *message = "cannot read " + path + ": " + std::strerror(errno);
      return false;
    }
  }
  return true;
}
