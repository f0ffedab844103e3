// The search dialogs in the running shell, driven as a user drives them: typed text
// and options, OK, and what the verse list, the Reference List, the status bar, the
// menus and the history show afterwards; the window and the companion must agree.
#include "res/search_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "../cli/run_cli.h"
#include "app/shell_state.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "search_window_fixture.h"
#include "text/verse_records.h"
#include "views/verse_list_window.h"

namespace {

namespace pt = plat::testing;
using SearchDialogs = SearchWindowTest;

// The commands that need a verse list: the tests expect them greyed while the list is empty and
// enabled once a search has filled it.
constexpr int ListCommands[] = {CmdPrintVerseList, CmdCopyVerseList,    CmdCopyVerseReferences,
                                CmdSaveVerseList,  CmdNoteForVerseList, CmdReadContext};

TEST_F(SearchDialogs, WordSearchFillsTheListFocusesItAndKeepsTheHistory) {
  for (int id : ListCommands) EXPECT_TRUE(Greyed(id)) << id;
  Command(CmdViewVerseList);  // a hidden verse list pane is shown by the search
  ASSERT_EQ(VerseListWindow, 0);
  Search(CmdWordSearch, {"faith hope", SearchModeAny});
  EXPECT_EQ(VerseListWindow, 1);
  EXPECT_EQ(pt::RunDialogNames().back(), "WordSearch");
  EXPECT_EQ(BooleanType, BooleanAny);
  // Verses and occurrences are counted apart: 344 verses with 377 occurrences means that 33 hits
  // are further ones in verses already listed.
  EXPECT_EQ(VerseListCount, 344);
  EXPECT_EQ(plat::ListCount(ReferenceListBox), 344);
  EXPECT_EQ(plat::ListItem(ReferenceListBox, 0), "Deuteronomy 32:20");
  EXPECT_EQ(Status(StatusPartSummary), "344 verses, 377 occurrences");
  EXPECT_EQ(plat::FocusedWindow(), VerseListView);
  EXPECT_EQ(VerseListTop, 0);
  for (int id : ListCommands) EXPECT_FALSE(Greyed(id)) << id;
  EXPECT_STREQ(SearchHistory[0], "faith hope");
  // The next dialog shows the text and lists the history below it.
  Search(CmdWordSearch, {"faith hope", SearchModeAny});
  std::string field, first;
  int listed = 0;
  // The dialog's contents are copied out inside the callback, while its window exists, and
  // compared after Drive has returned.
  Drive(CmdWordSearch, [&](plat::Window d) {
    field = plat::ItemText(d, SearchTextCombo, 200);
    listed = plat::ListCount(plat::DialogItemWindow(d, SearchTextCombo));
    first = plat::ListItem(plat::DialogItemWindow(d, SearchTextCombo), 0);
    EXPECT_TRUE(plat::IsItemChecked(d, SearchModeAny));
    // The template's height counts the open list; the closed field is one line.
    EXPECT_LT(plat::OuterRect(plat::DialogItemWindow(d, SearchTextCombo)).Height(), 3 * LineHeight);
  });
  EXPECT_EQ(field, "faith hope");
  EXPECT_EQ(listed, 2);  // pushed twice, duplicates kept
  EXPECT_EQ(first, "faith hope");
  EXPECT_EQ(VerseListCount, 344);  // a cancelled dialog changes nothing
}

// For each query the window's Reference List and summary are what the companion
// prints for it, so that the two cannot drift apart.
TEST_F(SearchDialogs, ReferenceListAndSummaryEqualTheCompanions) {
  struct Row {
    int command;
    Query query;
    const char* range;
    const char* cli;
  };
  const Row rows[] = {
      {CmdWordSearch, {"faith hope charity"}, "", "search faith hope charity"},
      {CmdWordSearch, {"faith hope", SearchModeOne}, "", "search --mode one faith hope"},
      {CmdWordSearch,
       {"LORD Jesus", SearchModeAny, true},
       "",
       "search --mode any --case LORD Jesus"},
      {CmdWordSearch,
       {"love", SearchModeOne, false, true},
       "",
       "search --mode one --substring love"},
      {CmdWordListSearch,
       {"grace peace", SearchModeAll},
       "Ro - Re",
       "search --range 'Ro - Re' grace peace"},
      {CmdPhraseSearch, {"in the beginning"}, "", "phrase 'in the beginning'"},
      {CmdPhraseSearch,
       {"the LORD", SearchModeAll, true},
       "Ps",
       "phrase --case --range Ps 'the LORD'"},
      {CmdPhraseSearch, {"holy"}, "", "phrase holy"},
  };
  for (const Row& r : rows) {
    // A row without a range has to name the whole text, because an empty range text leaves the old
    // range in force: "holy" would otherwise still be searched in "Ps", the range of the row
    // before it.
    SetRange(r.range[0] ? r.range : "Ge - Re");
    Search(r.command, r.query);
    clitest::Outcome cli = clitest::Run("--data '" QUILL_TEST_DATA "' " + std::string(r.cli));
    // List, summary and final newline are compared as one string, so a missing verse, another
    // order or other wording in either program fails the row.
    EXPECT_EQ(ReferenceLines() + Status(StatusPartSummary) + "\n", cli.out) << r.cli;
  }
}

TEST_F(SearchDialogs, NoMatchesEmptiesEverythingAndEachDialogWritesItsSummary) {
  // The status text depends on the dialog: the word search writes "No Matches", while the word
  // list and phrase searches write a summary with zero counts.
  struct Row {
    int command;
    const char* text;
    const char* range;
    const char* status;
  };
  const Row rows[] = {
      {CmdWordSearch, "zzyzx", "Ge - Re", "No Matches"},
      {CmdWordSearch, "3 16", "Ge - Re", "No Matches"},
      {CmdWordSearch, "Abraham", "Mt 1:18 - Mt 1:25", "No Matches"},
      {CmdWordSearch, "Melchizedek", "Mt - Re", "No Matches"},
      {CmdWordSearch, "abcdefghijklmnopqrstuvwxyzabcdefghijkl", "Ge - Re", "No Matches"},
      {CmdWordSearch, "", "Ge - Re", "No Matches"},
      {CmdWordListSearch, "zzyzx", "Ge - Re", "0 verses, 0 occurrences"},
      {CmdPhraseSearch, "beginning the in", "Ge - Re", "0 verses, 0 occurrences"},
      {CmdPhraseSearch, ", ; .", "Ge - Re", "0 verses, 0 occurrences"},
  };
  for (const Row& r : rows) {
    // Each row first fills the list, so that the empty list checked below is the work of the
    // failing search. The full range comes first because the row before may have left a narrow
    // one, such as "Mt 1:18 - Mt 1:25".
    SetRange("Ge - Re");
    Search(CmdWordSearch, {"faith"});
    ASSERT_GT(VerseListCount, 0);
    SetRange(r.range);
    size_t shown = pt::ShownMessages().size();
    Search(r.command, {r.text});
    // Comparing with the count taken before the search proves that exactly one box appeared, and
    // that the last entry read next belongs to this search.
    ASSERT_EQ(pt::ShownMessages().size(), shown + 1) << r.text;
    const pt::ShownMessage& box = pt::ShownMessages().back();
    EXPECT_EQ(box.text, "No verses matching search criteria.");
    EXPECT_EQ(box.caption, "Search Results");
    EXPECT_EQ(box.icon, plat::MessageIcon::Information);
    EXPECT_EQ(Status(StatusPartSummary), r.status) << r.text;
    EXPECT_EQ(Status(StatusPartEntry), "");
    EXPECT_EQ(VerseListCount, 0);
    EXPECT_EQ(VerseList[0], NoVerse);
    EXPECT_EQ(plat::ListCount(ReferenceListBox), 0);
    for (int id : ListCommands) EXPECT_TRUE(Greyed(id)) << id;
  }
}

// A text longer than the field keeps its first 199 characters; a search that matches
// every verse fills the whole list and the Reference List, with the end mark after it.
TEST_F(SearchDialogs, LongTextsAndASearchThatMatchesEveryVerse) {
  // The loop stops at 300 characters, 50 times the six of "faith ". The first 199 hold 33 whole
  // repeats, 198 characters, and the "f" of the next; matching any word lets "faith" still find
  // verses.
  std::string text;
  while (text.size() < 300) text += "faith ";
  Search(CmdWordSearch, {text, SearchModeAny});  // the cut leaves "f" last, which no verse holds
  EXPECT_EQ(std::string(SearchText), text.substr(0, 199));
  EXPECT_EQ(std::string(SearchHistory[0]), text.substr(0, 199));
  EXPECT_GT(VerseListCount, 0);
  // Substring matching makes each vowel count inside longer words, so a verse needs just one of
  // the five letters anywhere in its text.
  Search(CmdWordSearch, {"a e i o u", SearchModeAny, false, true});
  EXPECT_EQ(VerseListCount, VerseCount);
  // The end mark sits at index VerseCount, so VerseList needs one slot more than there are verses.
  EXPECT_EQ(VerseList[VerseCount], NoVerse);
  EXPECT_EQ(plat::ListCount(ReferenceListBox), VerseCount);
  EXPECT_EQ(plat::ListItem(ReferenceListBox, VerseCount - 1), "Revelation 22:21");
}

TEST_F(SearchDialogs, SetRangeParsesOrRefusesAndShowsTheRange) {
  // The ends are given in reverse and come back in order: Matthew is book 40 and Revelation book
  // 66, so StartVerse gets the Matthew verse.
  SetRange("Re 1:1 - Mt 1:1");
  EXPECT_EQ(StartVerse, FindVerse(40, 1, 1));
  EXPECT_EQ(EndVerse, FindVerse(66, 1, 1));
  EXPECT_EQ(Status(StatusPartRange), "Mt 1:1 - Re 1:1");
  std::string shown, afterOt;
  bool openAfterBadText = false;
  Drive(CmdSetRange, [&](plat::Window d) {
    shown = plat::ItemText(d, RangeField, 100);
    // The button only fills the field. "Ge - Mal" is replaced before OK is pressed, and the range
    // checked at the end is still the one from Matthew to Revelation.
    pt::PressButton(d, RangeOldTestament);
    afterOt = plat::ItemText(d, RangeField, 100);
    plat::SetItemText(d, RangeField, "Nowhere 99");
    pt::PressButton(d, plat::AnswerOk);
    openAfterBadText = plat::IsWindowAlive(d);
  });
  EXPECT_EQ(shown, "Mt 1:1 - Re 1:1");
  EXPECT_EQ(afterOt, "Ge - Mal");
  EXPECT_TRUE(openAfterBadText);
  EXPECT_EQ(pt::ShownMessages().back().text, "Unrecognized Refrence");
  EXPECT_EQ(pt::ShownMessages().back().icon, plat::MessageIcon::Stop);
  EXPECT_EQ(StartVerse, FindVerse(40, 1, 1));  // the old range stays
  // Empty text is accepted as no change, so the range keeps its end at Revelation 1:1.
  SetRange("");
  EXPECT_EQ(EndVerse, FindVerse(66, 1, 1));
}

TEST_F(SearchDialogs, RangeButtonOpensTheRangeOverTheSearchDialog) {
  // Starts as false, so the test also fails if the callback never runs.
  bool stillOpen = false;
  Drive(CmdPhraseSearch, [&](plat::Window d) {
    // The steps for the range dialog are registered before the button is pressed, because that
    // press is what opens it.
    pt::DriveNextDialog([](plat::Window range) {
      plat::SetItemText(range, RangeField, "Joh");
      pt::PressButton(range, plat::AnswerOk);
    });
    pt::PressButton(d, SearchRangeButton);
    stillOpen = plat::IsWindowAlive(d);
    plat::SetItemText(d, SearchTextCombo, "the truth");
    pt::PressButton(d, plat::AnswerOk);
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(StartVerse, FindVerse(43, 1, 1));
  ASSERT_GT(VerseListCount, 0);
  // The first and the last result both lie in book 43, John, which shows that the range accepted
  // in the inner dialog limited the search started from the outer one.
  EXPECT_EQ(VerseBook(VerseList[0]), 43);
  EXPECT_EQ(VerseBook(VerseList[VerseListCount - 1]), 43);
}

TEST_F(SearchDialogs, WordListAddsPickedWordsAndCutsTheText) {
  std::string added, full;
  int words = 0;
  Drive(CmdWordListSearch, [&](plat::Window d) {
    words = plat::ListCount(plat::DialogItemWindow(d, SearchWordList));
    // Setting the list's text stands for picking a word; Add then appends it to the search text,
    // with a space only when text is already there.
    plat::SetItemText(d, SearchWordList, "charity");
    pt::PressButton(d, SearchAddButton);
    plat::SetItemText(d, SearchWordList, "hope");
    pt::PressButton(d, SearchAddButton);
    added = plat::ItemText(d, SearchTextCombo, 200);
    // 195 letters, a space and "hope" would make 200 characters, one more than the field's 199, so
    // the added word is cut to "hop".
    plat::SetItemText(d, SearchTextCombo, std::string(195, 'a'));
    pt::PressButton(d, SearchAddButton);
    // Reads up to 300 characters, so that a text that had grown past the limit would show up in
    // the comparison.
    full = plat::ItemText(d, SearchTextCombo, 300);
  });
  EXPECT_GT(words, 12000);
  EXPECT_EQ(added, "charity hope");
  EXPECT_EQ(full, std::string(195, 'a') + " hop");
}

TEST_F(SearchDialogs, HelpButtonsOpenTheirTopicsAndTheDialogsStayOpen) {
  const std::pair<int, const char*> dialogs[] = {{CmdWordSearch, "ID_Search_Word"},
                                                 {CmdWordListSearch, "ID_Search_WordList"},
                                                 {CmdPhraseSearch, "ID_Search_Phrase"},
                                                 {CmdSetRange, "ID_Search_SetRange"}};
  for (const auto& [command, topic] : dialogs) {
    // Both results are declared anew for each dialog, so a topic or an open state left from the
    // one before cannot satisfy the checks.
    bool open = false;
    std::string shown;
    Drive(command, [&](plat::Window d) {
      pt::PressButton(d, DialogHelpButton);
      shown = plat::ShownHelpTopic();
      open = plat::IsWindowAlive(d);
    });
    EXPECT_EQ(shown, topic);
    EXPECT_TRUE(open) << topic;
  }
}

}  // namespace
