#pragma once
// The templates of the search dialogs, Word Search, Word List Search, Phrase Search,
// Strong's Search and Set Search Range, and the IDs of their controls. Constant tables.
#include "platform/dialog.h"

// Controls of the three search dialogs.
constexpr int SearchTextCombo = 10;  // the words or the phrase, with the history
constexpr int SearchModeAll = 11;    // radio buttons of the word searches
constexpr int SearchModeAny = 12;
constexpr int SearchModeOne = 13;
constexpr int SearchCaseBox = 14;
constexpr int SearchSubstringBox = 15;
constexpr int SearchAddButton = 18;  // Word List Search: "<< Add"
constexpr int SearchWordList = 19;   // Word List Search: every word of the text
constexpr int SearchRangeButton = 20;
constexpr int DialogHelpButton = 9;

// Controls of the Strong's Search dialog (with the search dialogs' buttons).
constexpr int StrongsNumberCombo = 22;   // the number, with the numbers searched before
constexpr int StrongsNumberLength = 32;  // characters the field takes

// Controls of the Set Search Range dialog.
constexpr int RangeField = 20;
constexpr int RangeOldTestament = 101;
constexpr int RangeNewTestament = 102;
constexpr int RangeEntire = 103;

extern const plat::DialogTemplate WordSearchTemplate;      // "WordSearch"
extern const plat::DialogTemplate WordListSearchTemplate;  // "WordListSearch"
extern const plat::DialogTemplate PhraseSearchTemplate;    // "PhraseSearch"
extern const plat::DialogTemplate SetRangeTemplate;        // "SetRange"
extern const plat::DialogTemplate StrongsSearchTemplate;   // "StrongsSearch"
