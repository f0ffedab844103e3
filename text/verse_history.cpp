// Back and Forward through the places of the passage's jumps, as a browser's history
// works: a jump drops the places ahead, the oldest place goes when the list is full.
#include "text/verse_history.h"

#include <algorithm>

#include "text/verse_records.h"

namespace {

// Adds a place after the current one, unless it is the current one already.
void Push(VerseHistory& h, int verse) {
  if (h.count > 0 && h.places[h.at] == verse) return;
  if (h.at == MaxHistoryPlaces - 1) {
    std::copy(h.places + 1, h.places + MaxHistoryPlaces, h.places);
    --h.at;
  }
  h.places[++h.at] = verse;
  h.count = h.at + 1;
}

// The current place becomes `current`, where the user reads now: he may have
// scrolled since the jump that brought him there, and Forward and Back come back
// to where he left. Two equal places side by side become one.
void KeepCurrent(VerseHistory& h, int current) {
  if (h.count == 0) return Push(h, current);
  h.places[h.at] = current;
  const bool sameAsBefore = h.at > 0 && h.places[h.at - 1] == current;
  const bool sameAsAfter = h.at + 1 < h.count && h.places[h.at + 1] == current;
  if (!sameAsBefore && !sameAsAfter) return;
  const int drop = sameAsBefore ? h.at : h.at + 1;
  std::copy(h.places + drop + 1, h.places + h.count, h.places + drop);
  --h.count;
  if (sameAsBefore) --h.at;
}

}  // namespace

// A jump from the verse `from` (the passage's verse before it) to `to`: `from`
// becomes the current place, the places ahead of it go, and `to` follows it. A
// jump to the verse already shown adds nothing. A verse outside 0..31101 is no
// place: the jump is not recorded.
void RecordJump(VerseHistory& h, int from, int to) {
  if (from == to || from < FirstVerse || from > LastVerse || to < FirstVerse || to > LastVerse) {
    return;
  }
  KeepCurrent(h, from);
  h.count = h.at + 1;
  Push(h, to);
}

// Back from the passage's verse `current`: the place before the current one, which
// becomes current; NoVerse when there is none (the history is unchanged then).
int HistoryBack(VerseHistory& h, int current) {
  if (!CanGoBack(h)) return NoVerse;
  KeepCurrent(h, current);
  if (h.at == 0) return NoVerse;
  return h.places[--h.at];
}

// Forward: the place after the current one, or NoVerse when there is none.
int HistoryForward(VerseHistory& h, int current) {
  if (!CanGoForward(h)) return NoVerse;
  KeepCurrent(h, current);
  if (h.at + 1 >= h.count) return NoVerse;
  return h.places[++h.at];
}

bool CanGoBack(const VerseHistory& h) {
  return h.at > 0;
}

bool CanGoForward(const VerseHistory& h) {
  return h.at + 1 < h.count;
}
