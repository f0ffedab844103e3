// The word list in place: counting its words at load, with a sample word noted
// near every WordSampleGap-th, and reaching a word by its number.
#include "text/word_list.h"

#include <bit>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/cpu_features.h"
#include "text/word_files.h"

const char* WordListBase = nullptr;
size_t WordListSize = 0;
WordSample WordSamples[MaxWordSamples] = {};
int WordCount = 0;

namespace {

// What a count of the words found so far: the words, and whether a zero byte
// stands right after another one.
struct WordScan {
  size_t words = 0;
  bool doubled = false;
};

// Counts the words that begin after the zero bytes of block: bit k of zeros is set
// when block[k] is zero, so the next word begins at block + k + 1. Where a word
// whose number is a multiple of WordSampleGap begins in the block, the block's
// first word is noted as its sample, up to the samples the table holds.
inline void CountWordStarts(const char* block, uint32_t zeros, WordScan* scan) {
  const size_t found = static_cast<size_t>(std::popcount(zeros));
  const size_t first = scan->words;  // the number of the block's first word
  for (size_t i = (first + WordSampleGap - 1) / WordSampleGap;
       i * WordSampleGap < first + found && i < MaxWordSamples; ++i)
    WordSamples[i] = {block + std::countr_zero(zeros) + 1, static_cast<int>(first)};
  scan->words += found;
}

// Counts, byte by byte, the words that begin after the zero bytes of list from
// at up to ends; the byte before at (when at is not 0) has been counted.
void ScanWordsBytes(const char* list, size_t at, size_t ends, WordScan* scan) {
  for (; at < ends; ++at) {
    if (list[at] != '\0') continue;
    scan->doubled |= at > 0 && list[at - 1] == '\0';
    CountWordStarts(list + at, 1, scan);
  }
}

#if defined(__x86_64__)
// Counts the words after the zero bytes of list in blocks of 32 bytes, for
// processors with AVX2; returns where it stopped, for ScanWordsBytes. Most blocks
// hold three or four word ends.
__attribute__((target("avx2,popcnt"))) size_t ScanWordsWide(const char* list, size_t ends,
                                                            WordScan* scan) {
  const __m256i zero = _mm256_setzero_si256();
  WordScan local = *scan;  // kept in registers through the loop
  uint32_t carry = 0;      // whether the byte before the block is zero
  uint32_t doubled = 0;
  size_t at = 0;
  for (; at + 32 <= ends; at += 32) {
    __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(list + at));
    uint32_t zeros = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, zero)));
    doubled |= zeros & (zeros << 1 | carry);
    carry = zeros >> 31;
    CountWordStarts(list + at, zeros, &local);
  }
  local.doubled |= doubled != 0;
  *scan = local;
  return at;
}
#endif

}  // namespace

// Counts the words of the mapped list of size bytes (its last byte zero): one at
// the start and one after every zero byte but the last, and notes the samples
// (WordSamples). Returns null with WordListBase, WordListSize, WordCount
// and WordSamples set; else the problem, with WordCount and the samples left as
// they are: more than MaxWords words, or an empty word (a zero byte first or after
// another zero byte).
const char* IndexWordList(const char* list, size_t size) {
  WordScan scan;
  scan.words = 1;
  WordSamples[0] = {list, 0};
  const size_t ends = size - 1;  // the last zero byte ends the last word
  size_t at = 0;
#if defined(__x86_64__)
  if (plat::CpuHasAvx2()) at = ScanWordsWide(list, ends, &scan);
#endif
  ScanWordsBytes(list, at, ends, &scan);
  if (scan.words > MaxWords) return "holds more than 12842 words";
  if (scan.doubled || list[0] == '\0' || (ends > 0 && list[ends - 1] == '\0'))
    return "holds an empty word";
  WordListBase = list;
  WordListSize = size;
  WordCount = static_cast<int>(scan.words);
  return nullptr;
}

// Forgets the word list: no words, no samples to follow.
void ForgetWordList() {
  WordListBase = nullptr;
  WordListSize = 0;
  WordCount = 0;
}

// Word w (0..WordCount - 1) of the list: from the sample before it, the words
// after it skipped one by one.
const char* ListWord(int w) {
  const WordSample& sample = WordSamples[w / WordSampleGap];
  const char* word = sample.word;
  for (int i = sample.number; i < w; ++i) word = NextListWord(word);
  return word;
}
