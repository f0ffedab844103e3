#pragma once
// The word list and word index as loaded from _avwrds.dat, _avwptr.dat and
// _avwidx.dat by LoadDataFiles (data_files.h); read-only afterwards.
#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr int MaxWords = 12842;
// A word near every WordSampleGap-th has its start noted, so that loading writes no
// table of all the words: a lookup searches the samples, then walks a few words.
constexpr int WordSampleGap = 32;
constexpr int MaxWordSamples = (MaxWords + WordSampleGap - 1) / WordSampleGap;

// All of the following are set only by LoadDataFiles and ReleaseDataFiles
// (data_files.cpp, through word_list.cpp).

// The mapped view of _avwrds.dat; null and 0 before loading. Its words are
// zero-terminated, back to back, in unsigned byte order.
extern const char* WordListBase;
extern size_t WordListSize;

// Entry i is a word of the mapped list and its number: word i * WordSampleGap or one
// less than WordSampleGap words before it (the first word that begins in the same
// block of the load's scan), for each i * WordSampleGap below WordCount.
struct WordSample {
  const char* word;
  int number;
};
extern WordSample WordSamples[MaxWordSamples];
extern int WordCount;

// Word w (0..WordCount - 1) of the list.
const char* ListWord(int w);
// The word after word in the list; after the last word, the end of the list.
inline const char* NextListWord(const char* word) {
  return word + std::strlen(word) + 1;
}
// Run of word w is WordVerses[WordRunStarts[w] .. WordRunStarts[w + 1]); entry
// WordCount is the end mark, the number of index entries. Both in the mapped files.
extern const uint32_t* WordRunStarts;
extern const uint16_t* WordVerses;
extern size_t WordVerseEntries;  // size of _avwidx.dat / 2

// True when every entry of word w's run names a verse 0..31101; a damaged run is
// recorded in UseFaultFile (data_files.h). Searches check a run before counting it.
bool WordRunIsSound(int w);
