#pragma once
// The places the passage was moved to by jumps, for Back and Forward: a list of
// verse indices with the one now current, kept apart from any window.

constexpr int MaxHistoryPlaces = 100;

struct VerseHistory {
  int places[MaxHistoryPlaces] = {};
  int count = 0;  // places held, oldest first
  int at = -1;    // the current place; -1 while count is 0
};

void RecordJump(VerseHistory& h, int from, int to);
int HistoryBack(VerseHistory& h, int current);
int HistoryForward(VerseHistory& h, int current);
bool CanGoBack(const VerseHistory& h);
bool CanGoForward(const VerseHistory& h);
