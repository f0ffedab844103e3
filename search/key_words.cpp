// Key-word marking and counting: finding the search words in a verse text, whole
// or as substrings, with screening of 16 or 32 positions at a time.
#include "search/key_words.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUILL_WIDE_RUNS 1  // CountRunsWide, for processors with AVX2
#endif

#include "platform/cpu_features.h"
#include "search/phrase_search.h"
#include "search/search_state.h"
#include "search/search_words.h"
#include "text/verse_text.h"

// Marks found in one batch of a word's pass; a longer pass runs in batches.
constexpr int MarkBatch = 256;

// Inserts "{" before and "}" after each of the k occurrences (count bytes each, at
// ascending, non-overlapping positions) of text (length bytes plus its zero byte),
// moving every byte once, from the end down.
static void ApplyWordMarks(char* text, size_t length, const size_t* at, int k, size_t count) {
  size_t source = length + 1;  // the zero byte moves too
  size_t target = source + 2 * static_cast<size_t>(k);
  for (int i = k - 1; i >= 0; --i) {
    size_t tail = source - (at[i] + count);
    target -= tail;
    std::memmove(text + target, text + at[i] + count, tail);
    text[--target] = '}';
    target -= count;
    std::memmove(text + target, text + at[i], count);
    text[--target] = '{';
    source = at[i];
  }
}

// True when the occurrence at..at+count of text has no letter on either side. An
// occurrence right after the previous mark of this pass (at == markEnd) has that
// mark's "}" before it, which is no letter.
static bool IsWholeWordAt(const char* text, size_t at, size_t count, size_t markEnd) {
  if (at > 0 && at != markEnd && IsLetter(static_cast<unsigned char>(text[at - 1]))) {
    return false;
  }
  return !IsLetter(static_cast<unsigned char>(text[at + count]));
}

// True when the count bytes at text equal word, A to Z folded to lower case when Fold.
template <bool Fold>
static bool WordAt(const char* text, const char* word, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    if ((Fold ? LowerLetter(text[k]) : text[k]) != word[k]) return false;
  }
  return true;
}

// The byte that also matches c when Fold: its upper-case letter, or c itself.
template <bool Fold>
static char OtherCase(char c) {
  return Fold && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Calls onHit(at) for each occurrence of word (count bytes, lower-cased when Fold)
// in text from position from on, in order, compared with A to Z folded to lower
// case when Fold; onHit returns the position the search goes on from, or length
// to stop. Folding each byte as it is compared gives what a search in a
// lower-case copy of the text gives, without making and updating the copy. Blocks
// of 16 positions are screened by their first and last byte at once; nothing past
// the text's length is read.
template <bool Fold, typename OnHit>
static void ScanWord(const char* text, size_t length, size_t from, const char* word, size_t count,
                     OnHit onHit) {
  if (count == 0 || count > length) return;
#if defined(__SSE2__)
  const size_t span = count - 1 + 16;  // bytes one block reads
  if (length >= span) {
    const __m128i first = _mm_set1_epi8(word[0]);
    const __m128i firstOther = _mm_set1_epi8(OtherCase<Fold>(word[0]));
    const __m128i last = _mm_set1_epi8(word[count - 1]);
    const __m128i lastOther = _mm_set1_epi8(OtherCase<Fold>(word[count - 1]));
    for (size_t block = from; block + count <= length; block += 16) {
      // The last block is moved back to end at the text's end; the positions it
      // shares with the block before are masked off.
      size_t start = block + span <= length ? block : length - span;
      __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start));
      __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + count - 1));
      __m128i heads = _mm_or_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(a, firstOther));
      __m128i tails = _mm_or_si128(_mm_cmpeq_epi8(b, last), _mm_cmpeq_epi8(b, lastOther));
      unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(heads, tails)));
      mask &= ~0u << (block - start);
      for (; mask != 0; mask &= mask - 1) {
        size_t at = start + static_cast<size_t>(__builtin_ctz(mask));
        if (at < from || !WordAt<Fold>(text + at, word, count)) continue;
        from = onHit(at);
        if (from >= length) return;
      }
      if (start != block) return;
    }
    return;
  }
#endif
  for (size_t at = from; at + count <= length;) {
    if (!WordAt<Fold>(text + at, word, count)) {
      ++at;
      continue;
    }
    at = onHit(at);
  }
}

// Marks every occurrence of one word in text, whole words only unless SubString
// is on, as if each mark were inserted before the search went on after its "}".
// Marks are placed only while two more bytes fit in limit; returns the new length.
template <bool Fold>
static size_t MarkOneWord(char* text, size_t length, size_t limit, const char* word) {
  size_t count = std::strlen(word);
  size_t from = 0;
  size_t markEnd = SIZE_MAX;
  for (bool done = false; !done;) {
    size_t at[MarkBatch];
    size_t k = 0;
    size_t room = length + 1 < limit ? (limit - 1 - length) / 2 : 0;
    done = true;
    ScanWord<Fold>(text, length, from, word, count, [&](size_t position) {
      if (k >= room) return length;
      if (k == MarkBatch) {
        done = false;  // resume at this occurrence once the batch is placed
        from = position;
        return length;
      }
      from = position + count;
      if (SubString || IsWholeWordAt(text, position, count, markEnd)) {
        at[k++] = position;
        markEnd = from;
      }
      return from;
    });
    ApplyWordMarks(text, length, at, static_cast<int>(k), count);
    length += 2 * k;
    from += 2 * k;
    if (markEnd != SIZE_MAX) markEnd += 2 * k;
    OccurrenceCount += static_cast<int>(k);
  }
  return length;
}

// Counts the marks MarkOneWord would place for word in text, without placing them:
// the same search, with the room for each mark taken from the length the text
// would have by then.
template <bool Fold>
static int CountOneWord(const char* text, size_t length, size_t limit, const char* word) {
  size_t count = std::strlen(word);
  size_t marked = length;
  size_t markEnd = SIZE_MAX;
  int placed = 0;
  ScanWord<Fold>(text, length, 0, word, count, [&](size_t position) {
    if (marked + 2 >= limit) return length;
    size_t next = position + count;
    if (SubString || IsWholeWordAt(text, position, count, markEnd)) {
      ++placed;
      marked += 2;
      markEnd = next;
    }
    return next;
  });
  return placed;
}

// Word marking: each word of SearchText in turn, on the text as marked so far, so
// that a word typed twice is marked twice ("{{word}}"). Case-insensitive, the
// words are lower-cased and compared with the text folded to lower case; the
// marked text then stays within the 3,000 bytes of a lower-case copy.
static void MarkWords(char* text, size_t capacity) {
  SearchWordList words;
  CutSearchWords(SearchText, !CaseSensitive, &words);
  if (words.count == 0) return;
  size_t length = std::strlen(text);
  size_t limit = capacity;
  if (!CaseSensitive) {
    if (length >= LowerCopySize) return;
    if (limit > LowerCopySize) limit = LowerCopySize;
  }
  for (int i = 0; i < words.count; ++i) {
    length = CaseSensitive ? MarkOneWord<false>(text, length, limit, words.words[i])
                           : MarkOneWord<true>(text, length, limit, words.words[i]);
  }
}

enum : uint8_t { OpenMark = 1, CloseMark = 2 };

// The normalised copy of a text with, per character, where it came from and its marks.
struct PhraseMarkCopy {
  char letters[PhraseMarkSlots];
  int32_t from[PhraseMarkSlots];
  uint8_t marks[PhraseMarkSlots];
  int length;
};

// Builds the normalised copy of text (letters, spaces, apostrophes), lower-cased
// unless CaseSensitive is on, with every mark slot cleared.
static void BuildPhraseMarkCopy(const char* text, PhraseMarkCopy* copy) {
  int n = 0;
  for (int i = 0; text[i] != '\0' && n < PhraseMarkSlots - 1; ++i) {
    char c = text[i];
    if (!IsSearchWordByte(static_cast<unsigned char>(c)) && c != ' ') continue;
    copy->letters[n] = CaseSensitive ? c : LowerLetter(c);
    copy->from[n] = i;
    copy->marks[n] = 0;
    ++n;
  }
  copy->letters[n] = '\0';
  copy->marks[n] = 0;
  copy->length = n;
}

// Gives every word of each occurrence of PhraseText its own opening and closing
// mark; counts the occurrences. Returns the number of marks given.
static int FindPhraseMarks(PhraseMarkCopy* copy, size_t phraseLength) {
  int marks = 0;
  char* letters = copy->letters;
  size_t from = 0;
  for (const char* hit; (hit = std::strstr(letters + from, PhraseText)) != nullptr;) {
    size_t q = static_cast<size_t>(hit - letters);
    size_t e = q + phraseLength;
    ++OccurrenceCount;
    copy->marks[q] |= OpenMark;
    for (size_t r = q; r < e; ++r) {
      if (letters[r + 1] == ' ' || letters[r + 1] == '\0') copy->marks[r] |= CloseMark;
      if (letters[r] == ' ') copy->marks[r + 1] |= OpenMark;
    }
    from = e;
  }
  for (int p = 0; p < copy->length; ++p) marks += (copy->marks[p] & 1) + (copy->marks[p] >> 1);
  return marks;
}

// Inserts one byte at position at of text (length bytes plus its zero byte).
static void InsertByte(char* text, size_t length, size_t at, char c) {
  std::memmove(text + at + 1, text + at, length - at + 1);
  text[at] = c;
}

// Phrase marking: braces around each word of every occurrence of PhraseText in the
// normalised copy, applied to the text from the highest position down so that the
// positions still to be used do not move. When the marks would not fit in capacity
// none is placed; the occurrences are still counted.
static void MarkPhrase(char* text, size_t capacity) {
  size_t phraseLength = std::strlen(PhraseText);
  if (phraseLength == 0) return;
  PhraseMarkCopy copy;
  BuildPhraseMarkCopy(text, &copy);
  int marks = FindPhraseMarks(&copy, phraseLength);
  size_t length = std::strlen(text);
  if (length + static_cast<size_t>(marks) >= capacity) return;
  for (int p = copy.length - 1; p >= 0; --p) {
    size_t at = static_cast<size_t>(copy.from[p]);
    if (copy.marks[p] & CloseMark) InsertByte(text, length++, at + 1, '}');
    if (copy.marks[p] & OpenMark) InsertByte(text, length++, at, '{');
  }
}

// True when every byte of word is a letter: such a word is only ever marked as a
// whole run of letters of the text, whatever marks came before it.
static bool IsLettersOnly(const char* word) {
  for (; *word != '\0'; ++word)
    if (!IsLetter(static_cast<unsigned char>(*word))) return false;
  return true;
}

// True when the marks of every distinct word, counted as runs, fit the lower-case
// copy of any verse text: a run of n letters needs a non-letter after it (or the
// end), so a text of at most 599 bytes holds at most 600 / (n + 1) of them.
static bool AnyVerseMarksFit(const KeyWordCount& count) {
  size_t marks = 0;
  for (int d = 0; d < count.distinctCount; ++d) {
    marks +=
        (MaxVerseTextLength + 1) / (count.lengths[d] + 1) * static_cast<size_t>(count.repeats[d]);
  }
  return MaxVerseTextLength + 2 * marks <= LowerCopySize - 1;
}

// Cuts SearchText once for the counting of a whole gathering. Runs of letters can
// stand in for marking when the marking is word by word, case-insensitive and of
// whole words only, and every search word is made of letters: an occurrence of
// such a word passes the whole-word test exactly when it is a whole run of
// letters, marks only put non-letters between runs, and an occurrence that fails
// the test lies inside one run, so skipping past it skips no other occurrence.
// Each distinct word is then counted once and weighed by how often it was typed.
void PrepareKeyWordCount(KeyWordCount* count) {
  CutSearchWords(SearchText, !CaseSensitive, &count->words);
  count->byRuns = !PhraseMarking && !CaseSensitive && !SubString;
  count->distinctCount = 0;
#if defined(QUILL_WIDE_RUNS)
  count->wide = plat::CpuHasAvx2();
#else
  count->wide = false;
#endif
  for (int i = 0; i < count->words.count && count->byRuns; ++i) {
    const char* word = count->words.words[i];
    count->byRuns = IsLettersOnly(word);
    int d = 0;
    while (d < count->distinctCount && std::strcmp(count->distinct[d], word) != 0) ++d;
    if (d == count->distinctCount) {
      count->distinct[d] = word;
      count->lengths[d] = std::strlen(word);
      count->repeats[d] = 0;
      ++count->distinctCount;
    }
    ++count->repeats[d];
  }
  count->bySpans = count->byRuns && AnyVerseMarksFit(*count);
}

// True when the count bytes at text, A to Z folded to lower case, equal word.
static bool FoldedEqual(const char* text, const char* word, size_t count) {
  return WordAt<true>(text, word, count);
}

// True when the run of count letters at position at of text (length bytes, a
// zero byte after them) is word: the folded bytes equal it and no letter stands
// right before or right after it.
static bool IsRunAt(const char* text, size_t at, const char* word, size_t count) {
  if (at > 0 && IsLetter(static_cast<unsigned char>(text[at - 1]))) return false;
  if (IsLetter(static_cast<unsigned char>(text[at + count]))) return false;
  return FoldedEqual(text + at, word, count);
}

#if defined(__SSE2__)
// Lanes of bytes that are letters: (c | 0x20) - 'a' below 26, compared as unsigned.
static __m128i LetterLanes(__m128i bytes) {
  __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
  __m128i offset = _mm_xor_si128(_mm_sub_epi8(lower, _mm_set1_epi8('a')), _mm_set1_epi8(-128));
  return _mm_cmplt_epi8(offset, _mm_set1_epi8(static_cast<char>(26 - 128)));
}
#endif

// Number of runs of letters of text (length bytes, then its zero byte) that equal
// word (count lower-case letters) with A to Z folded. Blocks of 16 positions are
// screened at once by the first and last letter and by the non-letters that must
// stand on either side; the bytes read stay inside the text and its zero byte.
static int CountRuns(const char* text, size_t length, const char* word, size_t count) {
  if (count == 0 || count > length) return 0;
  int runs = 0;
#if defined(__SSE2__)
  // A letter byte c matches the lower-case letter l exactly when (c | 0x20) == l.
  const __m128i caseBit = _mm_set1_epi8(0x20);
  const __m128i first = _mm_set1_epi8(word[0]);
  const __m128i last = _mm_set1_epi8(word[count - 1]);
  // The last block is moved back to end at the zero byte; the positions it shares
  // with the block before are masked off. Texts too short for one block are left
  // to the loop below.
  const size_t span = count + 16;  // bytes from the first position read to the last
  if (length + 1 >= span) {
    for (size_t block = 0; block + count <= length; block += 16) {
      size_t start = block + span <= length + 1 ? block : length + 1 - span;
      const char* p = text + start;
      __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      // Before position 0 stands no letter: the first block shifts a zero in.
      __m128i before = start == 0 ? _mm_slli_si128(heads, 1)
                                  : _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
      __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + count - 1));
      __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + count));
      __m128i hit = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(heads, caseBit), first),
                                  _mm_cmpeq_epi8(_mm_or_si128(tails, caseBit), last));
      __m128i bounded = _mm_or_si128(LetterLanes(before), LetterLanes(after));
      unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(bounded, hit)));
      for (mask &= 0xFFFFu << (block - start); mask != 0; mask &= mask - 1) {
        size_t k = static_cast<size_t>(__builtin_ctz(mask));
        if (FoldedEqual(p + k, word, count)) ++runs;
      }
    }
    return runs;
  }
#endif
  for (size_t at = 0; at + count <= length; ++at) {
    if (IsRunAt(text, at, word, count)) ++runs;
  }
  return runs;
}

#if defined(QUILL_WIDE_RUNS)
// Lanes of the letters among 32 bytes: (c | 0x20) - 'a' below 26, as unsigned.
__attribute__((target("avx2"))) static unsigned WideLetterBits(__m256i bytes) {
  __m256i lower = _mm256_or_si256(bytes, _mm256_set1_epi8(0x20));
  __m256i offset =
      _mm256_xor_si256(_mm256_sub_epi8(lower, _mm256_set1_epi8('a')), _mm256_set1_epi8(-128));
  __m256i below = _mm256_set1_epi8(static_cast<char>(26 - 128));
  return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(below, offset)));
}

// The letter bits of the 32 bytes from p.
__attribute__((target("avx2"), always_inline)) static inline unsigned LettersAt(const char* p) {
  return WideLetterBits(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

// A search word as CountRunsWide screens for it: its letters in every lane.
struct WideWord {
  __m256i first, middle, last;  // middle is screened for words of three letters
  const char* word;
  size_t count;
};

// The runs equal to w among the runs of letters that begin at the 32 positions from
// p, leaving out the positions whose bit of keep is clear; before holds the letter
// bits of the 32 bytes from p - 1. Reads the bytes from p to p + w.count + 31.
__attribute__((target("avx2,popcnt"), always_inline)) static inline int RunsInBlock(
    const char* p, unsigned before, unsigned keep, const WideWord& w) {
  const __m256i caseBit = _mm256_set1_epi8(0x20);
  auto at = [p](size_t k) { return reinterpret_cast<const __m256i*>(p + k); };
  __m256i heads = _mm256_loadu_si256(at(0));
  __m256i tails = _mm256_loadu_si256(at(w.count - 1));
  __m256i hit = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(heads, caseBit), w.first),
                                 _mm256_cmpeq_epi8(_mm256_or_si256(tails, caseBit), w.last));
  if (w.count == 3) {
    __m256i middles = _mm256_loadu_si256(at(1));
    hit = _mm256_and_si256(hit, _mm256_cmpeq_epi8(_mm256_or_si256(middles, caseBit), w.middle));
  }
  unsigned after = WideLetterBits(_mm256_loadu_si256(at(w.count)));
  unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(hit)) & ~before & ~after & keep;
  // Up to three letters, every letter has been compared: each bit is a run.
  if (w.count <= 3) return __builtin_popcount(mask);
  int runs = 0;
  for (; mask != 0; mask &= mask - 1) {
    if (FoldedEqual(p + __builtin_ctz(mask), w.word, w.count)) ++runs;
  }
  return runs;
}

// CountRuns with blocks of 32 positions, for processors with AVX2: the same
// screen, the same last block moved back to end at the zero byte, the same
// counts; a word of three letters also has its middle letter screened, so that
// words of up to three letters need no comparison afterwards. The first block,
// with no letter before it, and the last, moved back, are taken apart from the
// blocks between. Texts too short for one block go to CountRuns.
__attribute__((target("avx2,popcnt"))) static int CountRunsWide(const char* text, size_t length,
                                                                const char* word, size_t count) {
  const size_t span = count + 32;  // bytes from the first position read to the last
  if (count == 0 || length + 1 < span) return CountRuns(text, length, word, count);
  const WideWord w = {_mm256_set1_epi8(word[0]), _mm256_set1_epi8(word[count / 2]),
                      _mm256_set1_epi8(word[count - 1]), word, count};
  int runs = RunsInBlock(text, LettersAt(text) << 1, ~0u, w);
  size_t block = 32;
  for (; block + span <= length + 1; block += 32)
    runs += RunsInBlock(text + block, LettersAt(text + block - 1), ~0u, w);
  if (block + count <= length) {
    // Moved back by 1 to 31 positions, which the block before has counted.
    size_t start = length + 1 - span;
    runs += RunsInBlock(text + start, LettersAt(text + start - 1), ~0u << (block - start), w);
  }
  return runs;
}
#endif

// The run counting this processor does fastest; the same counts either way.
static int CountRunsOf(bool wide, const char* text, size_t length, const char* word, size_t count) {
#if defined(QUILL_WIDE_RUNS)
  if (wide) return CountRunsWide(text, length, word, count);
#else
  (void)wide;
#endif
  return CountRuns(text, length, word, count);
}

// Adds to OccurrenceCount what MarkKeyWords adds for a copy of text (length bytes)
// in a buffer of MarkBufferSize bytes, with the words cut by PrepareKeyWordCount.
// Counted by runs when all marks would fit in the lower-case copy; a search of one
// word is counted on the text itself, since its marks change nothing that a later
// word would see; everything else is marked on a private copy that is then dropped.
void CountPreparedKeyWords(const KeyWordCount& count, const char* text, size_t length) {
  if (count.byRuns) {
    size_t marks = 0;
    for (int d = 0; d < count.distinctCount; ++d) {
      int runs = CountRunsOf(count.wide, text, length, count.distinct[d], count.lengths[d]);
      marks += static_cast<size_t>(runs) * static_cast<size_t>(count.repeats[d]);
    }
    if (length + 2 * marks <= LowerCopySize - 1) {
      OccurrenceCount += static_cast<int>(marks);
      return;
    }
  }
  const SearchWordList& words = count.words;
  if (!PhraseMarking && words.count == 1 && length < LowerCopySize) {
    OccurrenceCount += CaseSensitive
                           ? CountOneWord<false>(text, length, MarkBufferSize, words.words[0])
                           : CountOneWord<true>(text, length, LowerCopySize, words.words[0]);
    return;
  }
  char copy[MarkBufferSize];
  if (length >= sizeof copy) length = sizeof copy - 1;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  MarkKeyWords(copy, sizeof copy);
}

// Adds to OccurrenceCount what CountPreparedKeyWords adds for each of the texts
// that stand back to back, with their zero bytes, in the length bytes at text (a
// zero byte after them): with bySpans set, each text's count is its number of
// runs, and no run reaches across a zero byte, so the runs of the whole span are
// counted at once.
void CountKeyWordsInSpan(const KeyWordCount& count, const char* text, size_t length) {
  for (int d = 0; d < count.distinctCount; ++d) {
    int runs = CountRunsOf(count.wide, text, length, count.distinct[d], count.lengths[d]);
    OccurrenceCount += runs * count.repeats[d];
  }
}

// Adds to OccurrenceCount what MarkKeyWords adds for a copy of text in a buffer of
// MarkBufferSize bytes: CountPreparedKeyWords for one text.
void CountKeyWords(const char* text) {
  KeyWordCount count;
  PrepareKeyWordCount(&count);
  CountPreparedKeyWords(count, text, std::strlen(text));
}

// Marks the key words of the last search in text, a modifiable zero-terminated
// copy of a verse text inside a buffer of capacity bytes: "{" before and "}" after
// each key word, by phrase when PhraseMarking is on, else word by word. Adds one to
// OccurrenceCount per word mark, or per phrase found. Never writes past capacity:
// marks that would not fit are left out.
void MarkKeyWords(char* text, size_t capacity) {
  if (PhraseMarking)
    MarkPhrase(text, capacity);
  else
    MarkWords(text, capacity);
}
