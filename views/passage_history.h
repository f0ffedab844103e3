#pragma once
// The passage's history of jumps: Back and Forward through the places that Go To
// Verse, a book, a bookmark, Read Context, a devotional reading, Today's Proverb or
// Verse for Note moved it to. Scrolling and the chapter and book steps are not jumps.
#include "text/verse_history.h"

// Defined in passage_history.cpp and changed only there: by JumpToVerse and by
// StepPassageHistory; cleared by ForgetPassageHistory.
extern VerseHistory PassageHistory;

// A jump: the place is recorded, then SetCurrentVerse(verse).
void JumpToVerse(int verse);
// Back (CmdHistoryBack) or Forward (CmdHistoryForward).
void StepPassageHistory(int id);
void ForgetPassageHistory();
