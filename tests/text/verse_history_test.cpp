// Back and Forward through the places of the passage's jumps, as a script of jumps,
// scrolls and steps against the passage's verse.
#include "text/verse_history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "text/verse_records.h"

namespace {

// Runs a script on a passage at verse 0: "jN" jumps to verse N, "sN" scrolls there
// (no jump), "b" is Back, "f" Forward, "jN*K" K jumps in a row to N, N+1, ...
// Returns the passage's verse, then the places with the current one in brackets.
std::string RunScript(const std::string& script) {
  VerseHistory h;
  int verse = 0;
  std::istringstream steps(script);
  for (std::string step; steps >> step;) {
    const int n = step.size() > 1 ? std::stoi(step.substr(1)) : 0;
    const size_t star = step.find('*');
    const int times = star == std::string::npos ? 1 : std::stoi(step.substr(star + 1));
    for (int i = 0; i < times; ++i) {
      if (step[0] == 'j') {
        RecordJump(h, verse, n + i);
        if (n + i >= FirstVerse && n + i <= LastVerse) verse = n + i;
      } else if (step[0] == 's') {
        verse = n;
      } else {
        const int to = step[0] == 'b' ? HistoryBack(h, verse) : HistoryForward(h, verse);
        if (to != NoVerse) verse = to;
      }
    }
  }
  std::string out = std::to_string(verse) + ":";
  for (int i = 0; i < h.count; ++i) {
    const std::string place = std::to_string(h.places[i]);
    out += i == h.at ? " [" + place + "]" : " " + place;
  }
  return out + (CanGoBack(h) ? " <" : "") + (CanGoForward(h) ? " >" : "");
}

TEST(VerseHistory, BackAndForwardWalkTheJumps) {
  const struct Row {
    const char* script;
    const char* want;
  } rows[] = {
      {"", "0:"},
      {"b f", "0:"},  // nothing to go to
      {"j5", "5: 0 [5] <"},
      {"j5 b", "0: [0] 5 >"},
      {"j5 b f", "5: 0 [5] <"},
      {"j5 j9 b b", "0: [0] 5 9 >"},
      {"j5 j9 b b b", "0: [0] 5 9 >"},    // Back at the oldest place stays
      {"j5 j9 f", "9: 0 5 [9] <"},        // Forward at the newest place stays
      {"j5 j9 b j20", "20: 0 5 [20] <"},  // a jump drops the places ahead
      {"j5 j5", "5: 0 [5] <"},            // a jump to the verse shown adds none
      {"j0", "0:"},
      // Scrolling adds no place, but Back and Forward return to where the user left.
      {"j5 s7 s8", "8: 0 [5] <"},
      {"j5 s8 b", "0: [0] 8 >"},
      {"j5 s8 b f", "8: 0 [8] <"},
      {"j5 s8 j20 b", "8: 0 [8] 20 < >"},
      {"j5 s0 b", "0: [0]"},  // scrolled back onto the older place: the two are one
      {"j5 s0 j7", "7: 0 [7] <"},
      // Bad verses are no places.
      {"j-1", "0:"},
      {"j31102", "0:"},
      {"j31101 b", "0: [0] 31101 >"},
  };
  for (const Row& r : rows) EXPECT_EQ(RunScript(r.script), r.want) << r.script;
}

TEST(VerseHistory, KeepsTheLastHundredPlaces) {
  // 150 jumps from verse 0: the oldest places go, Back stops at the hundredth.
  VerseHistory h;
  int verse = 0;
  for (int v = 1; v <= 150; ++v) {
    RecordJump(h, verse, v);
    verse = v;
  }
  EXPECT_EQ(h.count, MaxHistoryPlaces);
  EXPECT_EQ(h.places[0], 51);
  EXPECT_EQ(h.places[h.at], 150);
  int backs = 0;
  for (int to; (to = HistoryBack(h, verse)) != NoVerse; ++backs) verse = to;
  EXPECT_EQ(backs, MaxHistoryPlaces - 1);
  EXPECT_EQ(verse, 51);
  // A jump from the middle drops the places ahead and stays within the limit.
  for (int i = 0; i < 10; ++i) verse = HistoryForward(h, verse);
  RecordJump(h, verse, 1000);
  EXPECT_EQ(h.count, 12);
  EXPECT_FALSE(CanGoForward(h));
}

}  // namespace
