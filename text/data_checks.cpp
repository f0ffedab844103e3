// The checks a data file passes before the program trusts it.
#include "text/data_checks.h"

#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/cpu_features.h"
#include "text/verse_text.h"

namespace {

// What a walk over the records found: a record that does not follow the one
// before it, a text offset not past the one before, a text longer than 599 bytes.
struct RecordFaults {
  bool disordered = false;
  bool backwards = false;
  bool tooLong = false;
};

// True when record b may follow record a: the next verse of the chapter, the
// first verse of the next chapter, or the first verse of the next book.
bool Follows(const VerseRecord& a, const VerseRecord& b) {
  if (b.book == a.book && b.chapter == a.chapter) return b.verse == a.verse + 1;
  if (b.book == a.book) return b.chapter == a.chapter + 1 && b.verse == 1;
  return b.book == a.book + 1 && b.chapter == 1 && b.verse == 1;
}

uint32_t OffsetOf(const VerseRecord& r) {
  const uint8_t* b = r.textOffset;
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

// Adds the faults of records from to last, each against the record before it.
void WalkRecords(const VerseRecord* records, int from, int last, RecordFaults* f) {
  for (int v = from; v <= last; ++v) {
    uint32_t offset = OffsetOf(records[v]);
    uint32_t previous = OffsetOf(records[v - 1]);
    f->disordered |= !Follows(records[v - 1], records[v]);
    f->backwards |= offset <= previous;
    f->tooLong |= offset - previous > MaxVerseTextLength + 1;
  }
}

#if defined(__x86_64__)
// Numbers and text offsets of eight records in two vectors, the records from
// first on: each 16-byte load holds two whole records, which one shuffle turns
// into their numbers (book, chapter, verse in the low three bytes) and offsets.
// The lanes come out in the order 0 1 4 5 2 3 6 7, the same for every call.
__attribute__((target("avx2"))) void LoadEight(const uint8_t* first, __m256i* numbers,
                                               __m256i* offsets) {
  const __m256i pick = _mm256_setr_epi8(0, 1, 2, -1, 7, 8, 9, -1, 3, 4, 5, 6, 10, 11, 12, 13,  //
                                        0, 1, 2, -1, 7, 8, 9, -1, 3, 4, 5, 6, 10, 11, 12, 13);
  auto two = [first](int record) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + 7 * record));
  };
  __m256i low = _mm256_shuffle_epi8(_mm256_set_m128i(two(2), two(0)), pick);
  __m256i high = _mm256_shuffle_epi8(_mm256_set_m128i(two(6), two(4)), pick);
  *numbers = _mm256_unpacklo_epi64(low, high);
  *offsets = _mm256_unpackhi_epi64(low, high);
}

// The records before each record's eight lanes, from the lanes of the eight
// records: lane 0 takes lane 7 (the last of the records, the one before the next
// eight), each other lane the lane of the record before its own.
__attribute__((target("avx2"))) __m256i ToRecordsBefore(__m256i lanes) {
  return _mm256_permutevar8x32_epi32(lanes, _mm256_setr_epi32(7, 0, 5, 2, 1, 4, 3, 6));
}

// Clears the lanes of *sound whose record b (numbers, offsets o) does not follow
// record a (numbers, offsets p): the next verse, the next chapter's first or the
// next book's first, with its text 1 to 600 bytes after a's. Zero bytes of b's
// numbers are gathered in *zeros.
__attribute__((target("avx2"))) void CheckEight(__m256i a, __m256i p, __m256i b, __m256i o,
                                                __m256i* sound, __m256i* zeros) {
  // A carry out of a byte gives a zero byte or a fourth byte, which no record has.
  __m256i nextVerse = _mm256_add_epi32(a, _mm256_set1_epi32(0x10000));
  __m256i nextChapter =
      _mm256_add_epi32(_mm256_and_si256(a, _mm256_set1_epi32(0xFFFF)), _mm256_set1_epi32(0x10100));
  __m256i nextBook =
      _mm256_add_epi32(_mm256_and_si256(a, _mm256_set1_epi32(0xFF)), _mm256_set1_epi32(0x10101));
  __m256i follows = _mm256_or_si256(
      _mm256_cmpeq_epi32(b, nextVerse),
      _mm256_or_si256(_mm256_cmpeq_epi32(b, nextChapter), _mm256_cmpeq_epi32(b, nextBook)));
  // 1 to 600 bytes on is 0 to 599 less one, as unsigned: a text going back wraps.
  __m256i step = _mm256_sub_epi32(_mm256_sub_epi32(o, p), _mm256_set1_epi32(1));
  __m256i longest = _mm256_set1_epi32(MaxVerseTextLength);
  __m256i stepFits = _mm256_cmpeq_epi32(_mm256_min_epu32(step, longest), step);
  *sound = _mm256_and_si256(*sound, _mm256_and_si256(follows, stepFits));
  *zeros = _mm256_or_si256(*zeros, _mm256_cmpeq_epi8(b, _mm256_setzero_si256()));
}

// WalkRecords eight records at a time for processors with AVX2, from record 1 on,
// reading the records straight through: sets *sound false when a record does not
// follow the one before it as WalkRecords requires (which fault it is, WalkRecords
// finds), and returns the first record it left for WalkRecords. Each step loads
// eight records once; the records before them come from the step before.
__attribute__((target("avx2"))) int WalkRecordsWide(const VerseRecord* records, bool* sound) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(records);
  __m256i passed = _mm256_set1_epi32(-1);  // lanes where every record followed
  __m256i zeros = _mm256_setzero_si256();  // zero bytes of book, chapter or verse
  __m256i a, p, b, o;
  LoadEight(bytes, &a, &p);
  LoadEight(bytes + 7, &b, &o);
  __m256i before = ToRecordsBefore(b);
  __m256i offsetsBefore = ToRecordsBefore(o);
  int v = 1;
  // A step loads 16 bytes from record v + 6: stop where that would pass the last
  // record.
  for (;;) {
    CheckEight(a, p, b, o, &passed, &zeros);
    v += 8;
    if (v + 10 > VerseCount) break;
    LoadEight(bytes + 7 * v, &b, &o);
    __m256i lastBefore = before;
    __m256i lastOffsetsBefore = offsetsBefore;
    before = ToRecordsBefore(b);
    offsetsBefore = ToRecordsBefore(o);
    a = _mm256_blend_epi32(before, lastBefore, 1);
    p = _mm256_blend_epi32(offsetsBefore, lastOffsetsBefore, 1);
  }
  // Only the three low bytes of each lane are a record's numbers.
  *sound = _mm256_testc_si256(passed, _mm256_set1_epi32(-1)) &&
           _mm256_testz_si256(zeros, _mm256_set1_epi32(0xFFFFFF));
  return v;
}

#endif

}  // namespace

// Checks the VerseCount records of a verse record file: Genesis 1:1 first, books,
// chapters and verses contiguous and ascending from 1, book 66 last (the walks
// over the records rely on it), and texts back to back from offset 0, each at most
// MaxVerseTextLength bytes with its zero byte, so that VerseText can find where a
// verse must end from the next record alone.
const char* CheckRecords(const VerseRecord* records) {
  const VerseRecord& first = records[0];
  if (first.book != 1 || first.chapter != 1 || first.verse != 1)
    return "does not begin with Genesis 1:1";
  if (OffsetOf(first) != 0) return "does not place Genesis 1:1 at the start of the text";
  RecordFaults f;
  int v = 1;
#if defined(__x86_64__)
  bool sound = true;
  if (plat::CpuHasAvx2()) v = WalkRecordsWide(records, &sound);
  if (!sound) v = 1;  // the walk below finds which fault it is
#endif
  WalkRecords(records, v, LastVerse, &f);
  if (f.disordered || records[LastVerse].book != BookCount)
    return "is not in canonical verse order";
  if (f.backwards) return "has text offsets out of order";
  if (f.tooLong) return "gives a verse text longer than 599 bytes";
  return nullptr;
}

// Checks that a run starts file of that many entries holds one per word of
// wordCount words and the end mark after them. That each run lies inside the
// index is checked where a search uses it (WordRunIsSound).
const char* CheckRunStartCount(size_t entries, int wordCount) {
  const size_t words = static_cast<size_t>(wordCount);
  if (entries < words) return "has fewer run starts than the word list has words";
  if (entries == words) return "has no end mark after the last word's run start";
  if (entries > words + 1) return "has more entries than one per word and the end mark";
  return nullptr;
}

// Checks the size of the word index against the run starts' end mark, which is
// where the last run ends.
const char* CheckIndexSize(size_t bytes, uint32_t endMark) {
  if (bytes % 2 != 0) return "has an odd size";
  if (bytes / 2 < endMark) return "is shorter than the run starts say";
  if (bytes / 2 > endMark) return "is longer than the run starts say";
  return nullptr;
}

// Checks the end of a text file of size bytes whose last verse starts at
// lastOffset: the text of that verse and its zero byte fill the rest of the file,
// with nothing after it, and it is at most 599 bytes long. With that, every verse
// ends inside the view.
const char* CheckTextEnd(const char* text, size_t size, uint32_t lastOffset) {
  if (size <= lastOffset) return "is shorter than the verse records say";
  if (text[size - 1] != '\0') return "does not end with a zero byte";
  size_t last = size - 1 - lastOffset;  // the length the last verse would have
  size_t scan = last < MaxVerseTextLength + 1 ? last : MaxVerseTextLength + 1;
  if (std::memchr(text + lastOffset, '\0', scan) != nullptr)
    return "has bytes after the zero byte of the last verse";
  if (last > MaxVerseTextLength) return "has a last verse longer than 599 bytes";
  return nullptr;
}

bool IsUtf8(std::string_view text, bool noControls) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (noControls && (c < 0x20 || c == 0x7F)) return false;
    const int extra = c < 0x80         ? 0
                      : (c >> 5) == 6  ? 1
                      : (c >> 4) == 14 ? 2
                      : (c >> 3) == 30 ? 3
                                       : -1;
    if (extra < 0 || i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += 1 + extra;
  }
  return true;
}
