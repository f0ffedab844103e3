// Note search: whole words and substrings, case, continuing in the same note, the
// range's end, and a notes file that cannot be read.
#include "notes/note_search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "note_folder.h"
#include "notes/note_discovery.h"
#include "notes/note_sets.h"
#include "platform/file_faults.h"

namespace {

class NoteSearchTest : public NoteFolderTest {
 protected:
  void SetUp() override {
    WriteNoteSet("Study", {{3, "We LOVE thee."},
                           {5, "beloved and lovely"},
                           {7, "lovely love, love."},
                           {9, "caf\xe9love love2 2love"},
                           {LastVerse, "love at the end"}});
    DiscoverNoteSets();
  }
};

// "verse:offset" of the first match from verse:offset up to endVerse, or "none".
std::string Find(const char* text, int verse, size_t offset, bool subString = false,
                 bool caseSensitive = false, int endVerse = LastVerse) {
  NoteSearchRequest request;
  request.text = text;
  request.caseSensitive = caseSensitive;
  request.subString = subString;
  request.verse = verse;
  request.offset = offset;
  request.endVerse = endVerse;
  NoteSearchMatch match;
  NoteSearchOutcome outcome = SearchNotes(0, request, &match);
  if (outcome == NoteSearchOutcome::ReadError) return "read error";
  if (outcome == NoteSearchOutcome::NotFound) return "none";
  EXPECT_EQ(match.length, std::strlen(text));
  return std::to_string(match.verse) + ":" + std::to_string(match.offset);
}

TEST_F(NoteSearchTest, FindsWholeWordsAndSubstrings) {
  struct Row {
    const char* text;
    int verse;
    size_t offset;
    bool subString, caseSensitive;
    int endVerse;
    const char* found;
  } rows[] = {
      {"love", 0, 0, false, false, LastVerse, "3:3"},
      {"love", 4, 0, false, false, LastVerse, "7:7"},      // skips beloved, lovely, lovely
      {"love", 7, 8, false, false, LastVerse, "7:13"},     // Find Next in the same note
      {"love", 7, 14, false, false, LastVerse, "9:4"},     // a byte above 127 ends a word
      {"love", 9, 5, false, false, LastVerse, "31101:0"},  // love2 and 2love are no words
      {"love", 4, 0, true, false, LastVerse, "5:2"},
      {"love", 3, 4, true, false, LastVerse, "5:2"},
      {"Love", 0, 0, false, true, LastVerse, "none"},  // case kept: only LOVE and love
      {"LOVE", 0, 0, false, true, LastVerse, "3:3"},
      {"love", 4, 0, false, false, 6, "none"},  // the range ends first
      {"love", LastVerse, 1, false, false, LastVerse, "none"},
      {"hate", 0, 0, true, false, LastVerse, "none"},
      {"", 0, 0, true, false, LastVerse, "none"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Find(r.text, r.verse, r.offset, r.subString, r.caseSensitive, r.endVerse), r.found)
        << r.text << " from " << r.verse << ":" << r.offset;
}

TEST_F(NoteSearchTest, ReportsEveryVerseAndLeavesTheShownNoteAlone) {
  std::strcpy(NoteSetTable.noteBuffer, "shown");
  std::vector<int> seen;
  NoteSearchRequest request;
  request.text = "nowhere";
  request.verse = 10;
  request.endVerse = 19;
  request.context = &seen;
  request.progress = [](int v, void* context) {
    static_cast<std::vector<int>*>(context)->push_back(v);
  };
  NoteSearchMatch match;
  EXPECT_EQ(SearchNotes(0, request, &match), NoteSearchOutcome::NotFound);
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.front(), 10);
  EXPECT_EQ(seen.back(), 19);
  EXPECT_STREQ(NoteSetTable.noteBuffer, "shown");
}

// Notes of 50,000 bytes, so that the reads of the search end inside notes: the
// file is opened once for the whole search, and a word at either end of a note is
// found wherever the reads fell.
TEST_F(NoteSearchTest, ASearchOpensTheNotesFileOnceAndFindsAcrossItsReads) {
  std::vector<PlacedNote> notes;
  for (int v = 100; v < 140; ++v) notes.push_back({v, std::string(50000, 'x')});
  notes[7].text.replace(50000 - 6, 6, " edge");  // the last bytes of verse 107
  notes[9].text.replace(0, 5, "edge ");          // the first of verse 109
  notes[20].text.replace(30000, 6, " edge ");
  WriteNoteSet("Study", notes);
  DiscoverNoteSets();
  static int opens;
  opens = 0;
  plat::testing::SetFileCallFilter([](plat::testing::FileCall call) {
    opens += call == plat::testing::FileCall::Open;
    return true;
  });
  EXPECT_EQ(Find("edge", 0, 0), "107:49995");
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(Find("edge", 107, 49996), "109:0");
  EXPECT_EQ(Find("edge", 110, 0), "120:30001");
  opens = 0;
  EXPECT_EQ(Find("nowhere", 0, 0), "none");
  EXPECT_EQ(opens, 1);
}

TEST_F(NoteSearchTest, ANotesFileThatCannotBeOpenedEndsTheSearch) {
  std::remove("Study.nmd");
  EXPECT_EQ(Find("love", 0, 0), "read error");
}

}  // namespace
