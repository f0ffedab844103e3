#pragma once
// The word list and word index as loaded from _avwrds.dat, _avwptr.dat and
// _avwidx.dat by LoadDataFiles (data_files.h); read-only afterwards.
#include <cstddef>
#include <cstdint>

constexpr int MaxWords = 12842;

// All of the following are set only by LoadDataFiles and ReleaseDataFiles
// (data_files.cpp).

// The mapped view of _avwrds.dat; null and 0 before loading.
extern const char* WordListBase;
extern size_t WordListSize;

// Entry i points at word i inside the mapped word list; entry WordCount is null.
extern const char* WordTable[MaxWords + 1];
extern int WordCount;
// Run of word w is WordVerses[WordRunStarts[w] .. WordRunStarts[w + 1]); entry
// WordCount is the end mark, the number of index entries. Both in the mapped files.
extern const uint32_t* WordRunStarts;
extern const uint16_t* WordVerses;
extern size_t WordVerseEntries;  // size of _avwidx.dat / 2

// True when every entry of word w's run names a verse 0..31101; a damaged run is
// recorded in UseFaultFile (data_files.h). Searches check a run before counting it.
bool WordRunIsSound(int w);
