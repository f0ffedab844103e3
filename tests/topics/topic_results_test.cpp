// A topic's verses in the running shell's verse list: filled as a search fills
// it but with nothing marked, the list commands working on it, and a topic file
// that is missing or damaged named in its box while the rest goes on.
#include "topics/window/topic_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell_state.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search_window_fixture.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"

namespace {

namespace pt = plat::testing;

constexpr int ListCommands[] = {CmdPrintVerseList, CmdCopyVerseList,    CmdCopyVerseReferences,
                                CmdSaveVerseList,  CmdNoteForVerseList, CmdReadContext};

// The shell started without the topic file, which is put beside the data only
// afterwards: nothing reads it at start-up.
class TopicResults : public SearchWindowTest {
 protected:
  void SetUp() override {
    ReleaseTopicData();
    SearchWindowTest::SetUp();
    testsupport::CopyTopicFile(folders->work());
  }
  void TearDown() override {
    ReleaseTopicData();
    SearchWindowTest::TearDown();
  }

  // The words the verse list draws in the key-word colour on its first page.
  static std::vector<std::string> KeyWordsShown() {
    std::vector<std::string> keys;
    for (const pt::DrawnText& d : PaintList()) {
      if (d.textColour == plat::SystemColour(plat::SysColour::Highlight)) keys.push_back(d.text);
    }
    return keys;
  }

  static std::string ReferencesOf(const std::vector<int>& verses) {
    std::string lines;
    for (int v : verses) {
      char entry[ReferenceTextSize];
      FormatReferenceListEntry(v, entry);
      lines += std::string(entry) + "\n";
    }
    return lines;
  }
};

TEST_F(TopicResults, FillTheListWithNothingMarked) {
  Search(CmdWordSearch, {"the"});  // a word most of the topic's verses hold
  ASSERT_FALSE(KeyWordsShown().empty());
  Command(CmdViewVerseList);  // a hidden verse list pane is shown again
  ASSERT_EQ(VerseListWindow, 0);
  const plat::Window focus = plat::FocusedWindow();
  ASSERT_TRUE(LoadTopicData());
  const int faith = FindTopic("FAITH");
  const std::vector<int> verses = CitedVerses(faith);
  ASSERT_GT(verses.size(), 300u);
  ASSERT_TRUE(ShowTopicVerses(faith, AllSubtopics));
  pt::PumpEvents();
  EXPECT_EQ(VerseListWindow, 1);
  EXPECT_EQ(ReferenceLines(), ReferencesOf(verses));
  EXPECT_EQ(Status(StatusPartSummary), std::to_string(verses.size()) + " verses");
  EXPECT_EQ(VerseListTop, 0);
  EXPECT_EQ(plat::FocusedWindow(), focus);  // the window that asked keeps the keyboard
  for (int id : ListCommands) EXPECT_FALSE(Greyed(id)) << id;
  EXPECT_TRUE(KeyWordsShown().empty());
  // A subtopic: "Noah, in building the ark", Genesis 6:14-22 and Hebrews 11:7.
  ASSERT_TRUE(ShowTopicVerses(faith, 6));
  EXPECT_EQ(ReferenceLines(), ReferencesOf(CitedVerses(faith, 6)));
  EXPECT_EQ(ReferenceLines().substr(0, 26), "Genesis 6:14\nGenesis 6:15\n");
  EXPECT_EQ(Status(StatusPartSummary), "10 verses");
  // The next search marks its own words again.
  Search(CmdWordSearch, {"ark"});
  EXPECT_FALSE(KeyWordsShown().empty());
  for (const std::string& key : KeyWordsShown()) EXPECT_EQ(key, "ark");
}

TEST_F(TopicResults, ListCommandsWorkOnTheTopicsVerses) {
  ASSERT_TRUE(LoadTopicData());
  const int faith = FindTopic("FAITH");
  ASSERT_TRUE(ShowTopicVerses(faith, 6));
  Command(CmdCopyVerseReferences);
  EXPECT_EQ(Clipboard(), "# Ge 6:14,15,16,17,18,19,20,21,22 Heb 11:7");
  Command(CmdCopyVerseList);
  EXPECT_EQ(Clipboard().substr(0, 9), " Ge 6:14 ");
  Command(CmdReadContext);
  EXPECT_EQ(CurrentVerse, FindVerse(1, 6, 14));
  FocusList();
  for (int left = 9; left >= 0; --left) {
    Key(plat::KeyDelete);  // Delete from list
    ASSERT_EQ(VerseListCount, left);
  }
  EXPECT_EQ(ReferenceLines(), "");
  for (int id : ListCommands) EXPECT_TRUE(Greyed(id)) << id;
}

// A subtopic that cites no verse ("See FAITH IN CHRIST") gives "No Matches" as a
// search that finds nothing does.
TEST_F(TopicResults, ASubtopicWithoutVersesGivesNoMatches) {
  ASSERT_TRUE(LoadTopicData());
  const int faith = FindTopic("FAITH");
  ASSERT_TRUE(ShowTopicVerses(faith, 0));
  const size_t boxes = pt::ShownMessages().size();
  EXPECT_FALSE(ShowTopicVerses(faith, 1));
  ASSERT_EQ(pt::ShownMessages().size(), boxes + 1);
  EXPECT_EQ(pt::ShownMessages().back().text, "No verses matching search criteria.");
  EXPECT_EQ(Status(StatusPartSummary), "No Matches");
  EXPECT_EQ(VerseListCount, 0);
  for (int id : ListCommands) EXPECT_TRUE(Greyed(id)) << id;
}

// A missing or damaged file is named in an Error box; the verse list keeps the
// last search and the word search goes on as before.
TEST_F(TopicResults, AFileThatCannotBeUsedIsNamedAndTheRestGoesOn) {
  const struct {
    const char* bytes;  // null: removed
    const char* told;
  } rows[] = {
      {nullptr, "_avtopic.dat is missing"},
      {"QTPC", "_avtopic.dat is "},
      {"", "_avtopic.dat is empty"},
  };
  for (const auto& r : rows) {
    ReleaseTopicData();
    Search(CmdWordSearch, {"faith"});
    const std::string path = folders->work() + "/_avtopic.dat";
    if (r.bytes == nullptr)
      std::filesystem::remove(path);
    else
      testsupport::WriteFile(path, r.bytes);
    const size_t boxes = pt::ShownMessages().size();
    EXPECT_FALSE(LoadTopicsOrTell()) << r.told;
    ASSERT_EQ(pt::ShownMessages().size(), boxes + 1) << r.told;
    const pt::ShownMessage& box = pt::ShownMessages().back();
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, plat::MessageIcon::Stop);
    EXPECT_NE(box.text.find(r.told), std::string::npos) << box.text;
    EXPECT_FALSE(ShowTopicVerses(0, AllSubtopics));
    EXPECT_EQ(Status(StatusPartSummary), "231 verses, 247 occurrences") << r.told;
    EXPECT_EQ(VerseListCount, 231);
    for (const std::string& key : KeyWordsShown()) EXPECT_EQ(key, "faith");
    Search(CmdWordSearch, {"hope"});
    EXPECT_EQ(Status(StatusPartSummary).substr(0, 4), "121 ");
  }
}

}  // namespace
