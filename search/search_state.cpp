// Definitions of the searches' process-wide state declared in search_state.h.
#include "search/search_state.h"

#include <algorithm>
#include <iterator>

char SearchText[SearchTextSize];
int BooleanType = DefaultBooleanType;
int CaseSensitive = DefaultCaseSensitive;
int SubString = DefaultSubString;
int StartVerse = DefaultStartVerse;
int EndVerse = DefaultEndVerse;
int Proximity = DefaultProximity;
char SearchHistory[SearchHistoryEntries][SearchTextSize];
char StrongsHistory[SearchHistoryEntries][StrongsHistorySize];

int32_t VerseHitCounts[HitCounterCount];
// Rounds up to whole 64-bit words: 65 blocks would take two.
uint64_t HitBlockMarks[(HitCounterCount / HitBlockVerses + 63) / 64];
const uint16_t* SingleWordRun = nullptr;
size_t SingleWordRunLength = 0;
int SearchWordCount = 0;
char PhraseText[SearchTextSize];

int VerseList[VerseListCapacity] = {NoVerse};
int VerseListCount = 0;
int OccurrenceCount = 0;
bool PhraseMarking = false;
char ReferenceList[VerseListCapacity][ReferenceTextSize];
int ReferenceListCount = 0;
uint16_t ResultsStrongsCode = NoStrongs;
char ResultsStrongsRendering[StrongsRenderingSize];
bool ResultsWithoutKeyWords = false;

// Empties the search and phrase texts and the history, sets the settings to their
// defaults (all words, no case or substring option, the whole text as the range) and
// empties the results: no verse in the list (every entry NoVerse), no occurrences, no
// phrase marking, no Reference List rows, no Strong's number, key words to mark. The engines'
// scratch is left alone, for each search clears what it uses before it counts.
void ResetSearchState() {
  SearchText[0] = '\0';
  PhraseText[0] = '\0';
  for (auto& entry : SearchHistory) entry[0] = '\0';
  for (auto& entry : StrongsHistory) entry[0] = '\0';
  BooleanType = DefaultBooleanType;
  CaseSensitive = DefaultCaseSensitive;
  SubString = DefaultSubString;
  Proximity = DefaultProximity;
  StartVerse = DefaultStartVerse;
  EndVerse = DefaultEndVerse;
  std::fill(std::begin(VerseList), std::end(VerseList), NoVerse);
  VerseListCount = 0;
  OccurrenceCount = 0;
  PhraseMarking = false;
  ReferenceListCount = 0;
  ResultsStrongsCode = NoStrongs;
  ResultsStrongsRendering[0] = '\0';
  ResultsWithoutKeyWords = false;
}
