// Definitions of the searches' process-wide state declared in search_state.h.
#include "search/search_state.h"

// Holds the searches' settings, counters and results in static storage, zeroed unless initialised,
// starting with the full verse range.
char SearchText[SearchTextSize];
int BooleanType = BooleanAll;
int CaseSensitive = 0;
int SubString = 0;
int StartVerse = FirstVerse;
int EndVerse = LastVerse;
int Proximity = 0;
char SearchHistory[SearchHistoryEntries][SearchTextSize];

int32_t VerseHitCounts[HitCounterCount];
// Rounds up to whole 64-bit words: 65 blocks would take two.
uint64_t HitBlockMarks[(HitCounterCount / HitBlockVerses + 63) / 64];
const uint16_t* SingleWordRun = nullptr;
size_t SingleWordRunLength = 0;
int SearchWordCount = 0;
char PhraseText[SearchTextSize];

// The end mark in entry 0 makes the list read as empty before any gathering.
int VerseList[VerseListCapacity] = {NoVerse};
int VerseListCount = 0;
int OccurrenceCount = 0;
bool PhraseMarking = false;
char ReferenceList[VerseListCapacity][ReferenceTextSize];
int ReferenceListCount = 0;
