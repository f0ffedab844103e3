// The verses of a Strong's number in the running shell's verse list: filled as a
// word search's OK fills it, its spans as the key words until another search
// replaces them, the list commands working on it, and a Strong's file that cannot
// be used told by name while the text stays searchable.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../cli/run_cli.h"
#include "app/shell_state.h"
#include "notes/window/xref_list.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "search/dialogs/search_dialogs.h"
#include "search/search_state.h"
#include "search_window_fixture.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_number.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"

namespace {

namespace pt = plat::testing;

constexpr int ListCommands[] = {CmdPrintVerseList, CmdCopyVerseList,    CmdCopyVerseReferences,
                                CmdSaveVerseList,  CmdNoteForVerseList, CmdReadContext};

// The shell started without the Strong's files, which are put beside the data
// only afterwards: a start that had tried to read them would have failed for good.
class StrongsResults : public SearchWindowTest {
 protected:
  void SetUp() override {
    SearchWindowTest::SetUp();
    testsupport::CopyStrongsFiles(folders->work());
  }

  // The words the verse list draws in the key-word colour on its first page.
  static std::vector<std::string> KeyWordsShown() {
    std::vector<std::string> keys;
    for (const pt::DrawnText& d : PaintList()) {
      if (d.textColour == plat::SystemColour(plat::SysColour::Highlight)) keys.push_back(d.text);
    }
    return keys;
  }

  static clitest::Outcome Cli(const std::string& arguments) {
    return clitest::Run("--data '" QUILL_TEST_DATA "' " + arguments);
  }
};

TEST_F(StrongsResults, FillTheListAsAWordSearchDoesAndMarkTheSpans) {
  for (int id : ListCommands) EXPECT_TRUE(Greyed(id)) << id;
  Command(CmdViewVerseList);  // a hidden verse list pane is shown
  ASSERT_EQ(VerseListWindow, 0);
  EXPECT_TRUE(ShowStrongsResults(ParseStrongsNumber("G26")));
  pt::PumpEvents();
  EXPECT_EQ(VerseListWindow, 1);
  EXPECT_EQ(ReferenceLines() + Status(StatusPartSummary) + "\n", Cli("strongs G26").out);
  EXPECT_EQ(Status(StatusPartSummary), "106 verses, 117 occurrences");
  EXPECT_EQ(Status(StatusPartEntry), "Matthew 24:12");
  EXPECT_EQ(plat::FocusedWindow(), VerseListView);
  EXPECT_EQ(VerseListTop, 0);
  for (int id : ListCommands) EXPECT_FALSE(Greyed(id)) << id;
  // Matthew 24:12 "the love", Luke 11:42 "the love" and John 3:35 "loveth" (another
  // number) come first: the spans are marked, not words spelt "love".
  const std::vector<std::string> keys = KeyWordsShown();
  ASSERT_GE(keys.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
            (std::vector<std::string>{"the", "love", "the", "love"}));
  for (const std::string& key : std::set<std::string>(keys.begin(), keys.end()))
    EXPECT_TRUE(key == "the" || key == "love" || key == "charity" || key == "Love") << key;
  // A word search gives the key words back to the search words.
  Search(CmdWordSearch, {"faith"});
  EXPECT_EQ(ResultsStrongsCode, NoStrongs);
  for (const std::string& key : KeyWordsShown()) EXPECT_EQ(key, "faith");
}

// A note's cross-reference list replaces the results: no span is marked in it.
TEST_F(StrongsResults, ACrossReferenceListEndsTheSpansMarks) {
  ASSERT_TRUE(ShowStrongsResults(ParseStrongsNumber("G26")));
  VerseList[0] = FindVerse(45, 13, 10);  // Romans 13:10, two spans of G26
  PublishCrossReferences(1);
  EXPECT_EQ(ResultsStrongsCode, NoStrongs);
  pt::PumpEvents();
  EXPECT_EQ(KeyWordsShown(), std::vector<std::string>{});  // no search words either
}

// A rendering keeps the verses and the marks of those spans alone: Romans 13:10
// renders G26 as "Love" and then as "love".
TEST_F(StrongsResults, ARenderingMarksItsOwnSpansOnly) {
  const struct {
    const char* number;
    const char* rendering;
    const char* summary;
    std::vector<std::string> keys;
  } rows[] = {
      {"G26", "Love", "1 verse, 1 occurance", {"Love"}},
      {"G26", "love", "75 verses, 80 occurrences", {}},
      {"H7225", "beginning", "18 verses, 18 occurrences", {}},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(ShowStrongsResults(ParseStrongsNumber(r.number), r.rendering)) << r.rendering;
    EXPECT_EQ(Status(StatusPartSummary), r.summary) << r.rendering;
    const std::vector<std::string> keys = KeyWordsShown();
    if (!r.keys.empty()) {
      EXPECT_EQ(keys, r.keys) << r.rendering;
    }
    for (const std::string& key : keys) EXPECT_EQ(key, r.rendering);
  }
}

TEST_F(StrongsResults, ListCommandsWorkOnTheResult) {
  ASSERT_TRUE(ShowStrongsResults(ParseStrongsNumber("G26"), "charity"));
  ASSERT_EQ(VerseListCount, 23);
  Command(CmdCopyVerseReferences);
  EXPECT_EQ(Clipboard().substr(0, 16), "# 1Co 8:1 13:1,2");
  Command(CmdCopyVerseList);
  EXPECT_EQ(Clipboard().substr(0, 18), " 1Co 8:1 Now as to");
  Command(CmdReadContext);
  EXPECT_EQ(CurrentVerse, FindVerse(46, 8, 1));
  FocusList();
  Key(plat::KeyDelete);  // Delete from list
  EXPECT_EQ(VerseListCount, 22);
  EXPECT_EQ(plat::ListItem(ReferenceListBox, 0), "1 Corinthians 13:1");
  EXPECT_EQ(KeyWordsShown().front(), "charity");
}

TEST_F(StrongsResults, NoVerseGivesNoMatchesAsAWordSearchDoes) {
  ASSERT_TRUE(ShowStrongsResults(ParseStrongsNumber("G26")));
  EXPECT_FALSE(ShowStrongsResults(ParseStrongsNumber("G26"), "hatred"));
  EXPECT_EQ(VerseListCount, 0);
  EXPECT_EQ(plat::ListCount(ReferenceListBox), 0);
  EXPECT_EQ(Status(StatusPartSummary), "No Matches");
  for (int id : ListCommands) EXPECT_TRUE(Greyed(id)) << id;
  ASSERT_FALSE(pt::ShownMessages().empty());
  EXPECT_EQ(pt::ShownMessages().back().text, "No verses matching search criteria.");
  EXPECT_EQ(ResultsStrongsCode, NoStrongs);
}

// A missing or damaged file is named in an Error box; nothing else changes, and
// the word search goes on as before.
TEST_F(StrongsResults, AFileThatCannotBeUsedIsNamedAndTheTextStaysSearchable) {
  const struct {
    const char* file;
    const char* bytes;  // null: removed
    const char* told;
  } rows[] = {
      {"_avlex.dat", nullptr, "_avlex.dat is missing"},
      {"_avspan.dat", "QSPN", "_avspan.dat is "},
  };
  for (const auto& r : rows) {
    ReleaseStrongsData();
    testsupport::CopyStrongsFiles(folders->work());
    Search(CmdWordSearch, {"faith"});
    const std::string path = folders->work() + "/" + r.file;
    if (r.bytes == nullptr)
      std::filesystem::remove(path);
    else
      testsupport::WriteFile(path, r.bytes);
    const size_t boxes = pt::ShownMessages().size();
    EXPECT_FALSE(ShowStrongsResults(ParseStrongsNumber("G26"))) << r.file;
    ASSERT_EQ(pt::ShownMessages().size(), boxes + 1) << r.file;
    const pt::ShownMessage& box = pt::ShownMessages().back();
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, plat::MessageIcon::Stop);
    EXPECT_NE(box.text.find(r.told), std::string::npos) << box.text;
    EXPECT_EQ(Status(StatusPartSummary), "231 verses, 247 occurrences") << r.file;
    EXPECT_EQ(VerseListCount, 231);
    for (const std::string& key : KeyWordsShown()) EXPECT_EQ(key, "faith");
  }
  ReleaseStrongsData();
}

}  // namespace
