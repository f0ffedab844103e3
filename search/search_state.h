#pragma once
// Process-wide state of the searches: the settings, the range, the history, the
// scratch counters of the engines and the results of the last confirmed search.
// Defined in search_state.cpp; preallocated, so a search allocates nothing.
#include <cstddef>
#include <cstdint>

#include "strongs/strongs_number.h"
#include "text/verse_records.h"

constexpr int SearchTextSize = 200;  // 199 characters and the zero byte
constexpr int SearchHistoryEntries = 10;
constexpr int HitBlockVerses = 16;  // hit counters per block of the marks
// One counter per verse and at least one spare, in whole blocks.
constexpr int HitCounterCount = (VerseCount + HitBlockVerses) / HitBlockVerses * HitBlockVerses;
constexpr int VerseListCapacity = VerseCount + 1;  // every verse and the -1 end mark
constexpr int ReferenceTextSize = 32;              // "Song of Solomon 150:176" fits easily

enum BooleanMode { BooleanAll = 0, BooleanAny = 1, BooleanOne = 2 };

// The settings of a first start, named once: the settings file's defaults and what
// ResetSearchState restores.
constexpr int DefaultBooleanType = BooleanAll;
constexpr int DefaultCaseSensitive = 0;
constexpr int DefaultSubString = 0;
constexpr int DefaultProximity = 0;
constexpr int DefaultStartVerse = FirstVerse;  // the whole text
constexpr int DefaultEndVerse = LastVerse;

// Settings, changed only by the search dialogs (on OK), the settings loader and the
// command-line companion; read by the engines and the key-word marking.
extern char SearchText[SearchTextSize];
extern int BooleanType;
extern int CaseSensitive;
extern int SubString;
extern int StartVerse;
extern int EndVerse;
// Kept for the settings file, which reads and writes it back unchanged; no search
// uses it. Changed only by the settings loader.
extern int Proximity;
extern char SearchHistory[SearchHistoryEntries][SearchTextSize];
// The numbers of the last Strong's searches, most recent first, each as the lexicon
// names it ("G26"), "" for none; changed only by PushStrongsHistory and the
// settings loader.
constexpr int StrongsHistorySize = 8;  // "H32767" and the zero byte, with room
extern char StrongsHistory[SearchHistoryEntries][StrongsHistorySize];

// Engine scratch, changed only by the word lookup and the two search engines
// (through hit_marks.h). Bit b % 64 of HitBlockMarks[b / 64] is set when a counter
// of block b (verses 16b to 16b + 15) may be other than 0; every counter of the
// other blocks is 0.
extern int32_t VerseHitCounts[HitCounterCount];
extern uint64_t HitBlockMarks[(HitCounterCount / HitBlockVerses + 63) / 64];
// For a word search of one word, case-insensitive and of whole words, whose run in
// the index names each verse once in ascending order: that run, which then stands
// for the counters (each would be 1, all others 0, and none is written). Null
// otherwise; dropped with the counters (ClearHitCounts).
extern const uint16_t* SingleWordRun;
extern size_t SingleWordRunLength;
extern int SearchWordCount;
extern char PhraseText[SearchTextSize];

// Results of the last confirmed search, changed only by the result gathering
// (search_results.cpp, strongs_search.cpp) and by the note cross-reference lists,
// which refill VerseList.
extern int VerseList[VerseListCapacity];
extern int VerseListCount;
extern int OccurrenceCount;
extern bool PhraseMarking;
// The Reference List: "%s %d:%d" with the full book name, one row per result.
extern char ReferenceList[VerseListCapacity][ReferenceTextSize];
extern int ReferenceListCount;
// The key words of results a Strong's search gathered: the number whose spans they
// are, and the rendering they were kept to (empty: every span of the number).
// NoStrongs while the results are a word or phrase search's, whose key words are
// the search words, or a cross-reference list's. Set only by
// RunStrongsSearchAndGather; cleared by ClearResults, by GatherResults (a word or
// phrase search) and by the cross-reference lists.
constexpr int StrongsRenderingSize = 600;  // a span's words fit in a verse's text
extern uint16_t ResultsStrongsCode;
extern char ResultsStrongsRendering[StrongsRenderingSize];
// True while the results have no key words to mark (a topic's verses): set only
// by TakeGivenResults; cleared by ClearResults, GatherResults, a Strong's search
// and the cross-reference lists.
extern bool ResultsWithoutKeyWords;

// Puts the settings, the texts, the history and the results back to a first start's;
// start-up calls it before the settings are read, and so do the tests before each case.
void ResetSearchState();
