// The Topics window in the running shell, driven from the keyboard as a user
// drives it: the field narrowing the topic list, Down and Enter, a topic's
// subtopics and links, Back, Find All and a subtopic's verses, Escape, a topic
// file that cannot be used, and the passage's "Topics for this verse...".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/shell_state.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "platform/testing.h"
#include "platform/unicode_text.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/topics_dialogs.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "search_window_fixture.h"
#include "support/item_layout.h"
#include "support/process_maps.h"
#include "support/temp_folder.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"
#include "topics/window/topics_window_state.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"

namespace {

namespace pt = plat::testing;

// The shell with the topic file beside the data, put there after the start.
class TopicsWindowTest : public SearchWindowTest {
 protected:
  void SetUp() override {
    ReleaseTopicData();
    SearchWindowTest::SetUp();
    testsupport::CopyTopicFile(folders->work());
    plat::PlaceWindow(PassageWindow, 0, 0, 8000, 400);
  }
  void TearDown() override {
    SearchWindowTest::TearDown();
    ReleaseTopicData();
  }

  static plat::Window Item(int id) { return plat::DialogItemWindow(TopicsWindow, id); }
  static std::string Text(int id) { return plat::WindowText(Item(id)); }
  // A list's rows, each followed by a line break.
  static std::string Lines(int id, int limit = 1000) {
    std::string lines;
    for (int i = 0; i < plat::ListCount(Item(id)) && i < limit; ++i)
      lines += plat::ListItemUtf8(Item(id), i) + "\n";
    return lines;
  }
  static std::string Current(int id) {
    return plat::ListItemUtf8(Item(id), plat::ListSelection(Item(id)));
  }
  // A key to the window that has the keyboard.
  static void Press(int key, int modifiers = plat::ModNone) {
    pt::SendKey(plat::FocusedWindow(), key, modifiers);
    pt::PumpEvents();
  }
  static void Type(const std::string& text) {
    for (char c : text) pt::SendChar(plat::FocusedWindow(), c);
    pt::PumpEvents();
  }
  // Opens the window and chooses topic name by typing it, Down and Enter.
  static void ChooseByName(const std::string& name) {
    Command(CmdTopics);
    Type(name);
    Press(plat::KeyDown);
    Press(plat::KeyEnter);
  }
};

TEST_F(TopicsWindowTest, TheFieldNarrowsTheListAndEnterChoosesATopic) {
  EXPECT_EQ(TopicCount(), 0);  // nothing read until the window is asked for
  Command(CmdTopics);
  ASSERT_NE(TopicsWindow, nullptr);
  EXPECT_TRUE(plat::IsVisible(TopicsWindow));
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsName));
  EXPECT_EQ(plat::ListCount(Item(TopicsList)), TopicCount());
  EXPECT_EQ(Current(TopicsList), "AARON");
  EXPECT_FALSE(plat::IsEnabled(Item(TopicsFindAll)));
  EXPECT_FALSE(plat::IsEnabled(Item(TopicsBack)));
  const struct {
    const char* typed;  // added to what the field holds
    const char* lines;
  } rows[] = {
      {"f", nullptr},
      {"ai", "FAINTING\nFAIR HAVENS\nFAITH\nFAITHFULNESS\n"},
      {"th", "FAITH\nFAITHFULNESS\n"},
      {"x", ""},
  };
  for (const auto& r : rows) {
    Type(r.typed);
    if (r.lines) {
      EXPECT_EQ(Lines(TopicsList), r.lines) << r.typed;
    }
  }
  EXPECT_EQ(plat::ListCount(Item(TopicsList)), 0);
  Press(plat::KeyDown);  // nothing to go down into
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsName));
  Press(plat::KeyBack);
  EXPECT_EQ(Lines(TopicsList), "FAITH\nFAITHFULNESS\n");
  // Down goes into the list at its first topic, Down again to the next; Enter
  // shows that topic with the keyboard in its subtopics.
  Press(plat::KeyDown);
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsList));
  EXPECT_EQ(Current(TopicsList), "FAITH");
  Press(plat::KeyDown);
  Press(plat::KeyUp);
  Press(plat::KeyEnter);
  EXPECT_EQ(TopicsShown, FindTopic("FAITH"));
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsSubtopics));
  EXPECT_EQ(plat::WindowText(TopicsWindow), "Topics - FAITH");
  EXPECT_EQ(Text(TopicsHeading),
            "FAITH: " + std::to_string(SubtopicCount(TopicsShown)) + " subtopics, " +
                std::to_string(CitedVerses(FindTopic("FAITH")).size()) + " verses");
  EXPECT_EQ(Text(TopicsSubtopicsLabel), "&Subtopics of FAITH:");
  EXPECT_TRUE(plat::IsEnabled(Item(TopicsFindAll)));
}

TEST_F(TopicsWindowTest, SubtopicsCarryTheirReferencesAndTheChosenOneIsShownInFull) {
  ChooseByName("faith");
  const std::string lines = Lines(TopicsSubtopics);
  EXPECT_EQ(lines.rfind("General scriptures concerning  # 2Sa 22:31 Ps 2:12 5:11 7:1 9:9,10 ", 0),
            0u)
      << lines.substr(0, 200);
  EXPECT_NE(lines.find("\nSee FAITH IN CHRIST\n"), std::string::npos);
  EXPECT_NE(lines.find("\n    Noah, in building the ark  # Ge 6:14,15,16,17,18,19,20,21,22 "
                       "Heb 11:7\n"),
            std::string::npos);
  // The subtopic the keyboard is on, in full in the references' text.
  EXPECT_EQ(
      plat::WindowTextUtf8(TopicsReferencesEdit).rfind("General scriptures concerning\n# 2Sa", 0),
      0u);
  for (int k = 0; k < 6; ++k) Press(plat::KeyDown);
  EXPECT_EQ(plat::WindowTextUtf8(TopicsReferencesEdit),
            "Noah, in building the ark\n# Ge 6:14,15,16,17,18,19,20,21,22 Heb 11:7");
  // The links of all its subtopics, without FAITH itself.
  EXPECT_EQ(Lines(TopicsLinks, 2), "MIRACLES\nTEMPTATION\n");
}

TEST_F(TopicsWindowTest, LinksAreFollowedAndBackReturnsThroughTheHistory) {
  ChooseByName("faith");
  ASSERT_EQ(TopicsShown, FindTopic("FAITH"));
  plat::SetFocusTo(Item(TopicsLinks));
  pt::PumpEvents();
  Press(plat::KeyEnter);  // MIRACLES
  EXPECT_EQ(TopicsShown, FindTopic("MIRACLES"));
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsSubtopics));
  ASSERT_TRUE(plat::IsEnabled(Item(TopicsBack)));
  // A subtopic that cites nothing and says "See ..." follows its link on Enter.
  pt::DoubleClick(Item(TopicsLinks), 5, 5);
  pt::PumpEvents();
  EXPECT_EQ(TopicsShown, FindTopic("PLAGUE"));
  EXPECT_EQ(TopicsHistory.size(), 2u);
  pt::SendKey(Item(TopicsBack), plat::KeySpace);
  pt::PumpEvents();
  EXPECT_EQ(TopicsShown, FindTopic("MIRACLES"));
  plat::SetFocusTo(Item(TopicsBack));
  pt::PumpEvents();
  Press(plat::KeyEnter);  // Enter on Back is Back
  EXPECT_EQ(TopicsShown, FindTopic("FAITH"));
  EXPECT_FALSE(plat::IsEnabled(Item(TopicsBack)));
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsSubtopics));
  // "See MIRACLES OF MOSES" under FAITH cites no verse: Enter follows it.
  int row = 0;
  for (; row < plat::ListCount(Item(TopicsSubtopics)); ++row) {
    if (plat::ListItemUtf8(Item(TopicsSubtopics), row).find("See MIRACLES OF MOSES") !=
        std::string::npos)
      break;
  }
  ASSERT_LT(row, plat::ListCount(Item(TopicsSubtopics)));
  plat::ListSelect(Item(TopicsSubtopics), row);
  Press(plat::KeyEnter);
  EXPECT_EQ(TopicsShown, FindTopic("MIRACLES"));
}

TEST_F(TopicsWindowTest, FindAllAndASubtopicFillTheVerseListAndTheWindowKeepsTheKeyboard) {
  Search(CmdWordSearch, {"the"});
  ChooseByName("faith");
  const int faith = FindTopic("FAITH");
  pt::PressButton(TopicsWindow, TopicsFindAll);
  pt::PumpEvents();
  EXPECT_EQ(VerseListCount, static_cast<int>(CitedVerses(faith).size()));
  EXPECT_EQ(Status(StatusPartSummary), std::to_string(VerseListCount) + " verses");
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsSubtopics));
  for (int id : {CmdCopyVerseList, CmdSaveVerseList, CmdPrintVerseList, CmdReadContext})
    EXPECT_FALSE(Greyed(id)) << id;
  // Enter on Noah's subtopic gives its ten verses.
  for (int k = 0; k < 6; ++k) Press(plat::KeyDown);
  Press(plat::KeyEnter);
  EXPECT_EQ(ReferenceLines().substr(0, 26), "Genesis 6:14\nGenesis 6:15\n");
  EXPECT_EQ(Status(StatusPartSummary), "10 verses");
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsSubtopics));
}

TEST_F(TopicsWindowTest, EscapePutsItAwayAndTheNextOpeningFindsItAsItWas) {
  plat::SetFocusTo(PassageWindow);
  pt::PumpEvents();
  ChooseByName("faith");
  const plat::Window window = TopicsWindow;
  for (int id :
       {TopicsName, TopicsList, TopicsSubtopics, TopicsReferences, TopicsLinks, TopicsFindAll}) {
    Command(CmdTopics);
    plat::SetFocusTo(id == TopicsReferences ? TopicsReferencesEdit : Item(id));
    pt::PumpEvents();
    Press(plat::KeyEscape);
    EXPECT_FALSE(plat::IsVisible(TopicsWindow)) << id;
    EXPECT_EQ(plat::FocusedWindow(), PassageWindow) << id;
  }
  Command(CmdTopics);
  EXPECT_EQ(TopicsWindow, window);
  EXPECT_TRUE(plat::IsVisible(TopicsWindow));
  EXPECT_EQ(TopicsShown, FindTopic("FAITH"));
  EXPECT_EQ(plat::ItemText(TopicsWindow, TopicsName, 64), "faith");
  Type("hope");  // the field's text was selected: typing replaces it
  EXPECT_EQ(plat::ItemText(TopicsWindow, TopicsName, 64), "hope");
}

// Every control of the window, the references' rich edit too.
constexpr int TopicsItems[] = {
    TopicsNameLabel,  TopicsName,           TopicsListLabel, TopicsList,
    TopicsHeading,    TopicsSubtopicsLabel, TopicsSubtopics, TopicsReferencesLabel,
    TopicsReferences, TopicsLinksLabel,     TopicsLinks,     TopicsBack,
    TopicsFindAll,    TopicsClose};

// Dragged larger, the field and the lists take the room while the labels and
// buttons keep their size, the buttons along the bottom and Close at the right,
// and nothing overlaps; below its smallest size it holds there. Put away and
// shown again, it keeps the size given.
TEST_F(TopicsWindowTest, DraggedLargerTheFieldAndTheListsTakeTheRoom) {
  using testsupport::Shown;
  ChooseByName("faith");
  ASSERT_NE(TopicsWindow, nullptr);
  const plat::Rect smallest = plat::DialogUnitsToPixels(
      TopicsTemplate, {0, 0, TopicsTemplate.width, TopicsTemplate.height});
  const auto at = [](int id) { return testsupport::ItemRect(TopicsWindow, id); };
  const auto size = [] {
    const plat::Size s = plat::ClientSize(TopicsWindow);
    return std::to_string(s.width) + "x" + std::to_string(s.height);
  };
  const auto resize = [](int width, int height) {
    plat::SetClientSize(TopicsWindow, {width, height});
    pt::PumpEvents();
  };
  const auto moved = [](plat::Rect r, int x, int y, int width, int height) {
    return Shown({r.left + x, r.top + y, r.right + x + width, r.bottom + y + height});
  };
  const std::string smallestSize =
      std::to_string(smallest.Width()) + "x" + std::to_string(smallest.Height());
  ASSERT_EQ(size(), smallestSize);
  testsupport::ExpectItemsApartInside(TopicsWindow, TopicsItems);
  plat::Rect was[TopicsClose + 30];
  for (int id : TopicsItems) was[id] = at(id);

  resize(smallest.Width() + 200, smallest.Height() + 100);
  ASSERT_EQ(size(),
            std::to_string(smallest.Width() + 200) + "x" + std::to_string(smallest.Height() + 100));
  testsupport::ExpectItemsApartInside(TopicsWindow, TopicsItems);
  // Each control's move across and down and its growth in width and height.
  const struct {
    int id, x, y, width, height;
  } rows[] = {
      {TopicsNameLabel, 0, 0, 0, 0},       {TopicsName, 0, 0, 60, 0},
      {TopicsList, 0, 0, 60, 100},         {TopicsHeading, 60, 0, 0, 0},
      {TopicsSubtopics, 60, 0, 140, 50},   {TopicsReferencesLabel, 60, 50, 0, 0},
      {TopicsReferences, 60, 50, 140, 30}, {TopicsLinksLabel, 60, 80, 0, 0},
      {TopicsLinks, 60, 80, 140, 20},      {TopicsBack, 0, 100, 0, 0},
      {TopicsFindAll, 0, 100, 0, 0},       {TopicsClose, 200, 100, 0, 0},
  };
  for (const auto& r : rows)
    EXPECT_EQ(Shown(at(r.id)), moved(was[r.id], r.x, r.y, r.width, r.height)) << r.id;

  resize(120, 90);  // below the smallest size: held there, every item back in place
  EXPECT_EQ(size(), smallestSize);
  for (int id : TopicsItems) EXPECT_EQ(Shown(at(id)), Shown(was[id])) << id;

  resize(smallest.Width() + 50, smallest.Height() + 40);
  Press(plat::KeyEscape);
  ASSERT_FALSE(plat::IsVisible(TopicsWindow));
  Command(CmdTopics);
  EXPECT_EQ(size(),
            std::to_string(smallest.Width() + 50) + "x" + std::to_string(smallest.Height() + 40));
  EXPECT_EQ(Shown(at(TopicsList)), moved(was[TopicsList], 0, 0, 15, 40));
  testsupport::ExpectItemsApartInside(TopicsWindow, TopicsItems);
}

// A missing or damaged file is named in an Error box and no window opens; the
// rest goes on.
TEST_F(TopicsWindowTest, AFileThatCannotBeUsedIsNamedAndNoWindowOpens) {
  const struct {
    const char* bytes;  // null: removed
    const char* told;
  } rows[] = {{nullptr, "_avtopic.dat is missing"}, {"QTPC\x01", "_avtopic.dat is "}};
  for (const auto& r : rows) {
    ReleaseTopicData();
    const std::string path = folders->work() + "/_avtopic.dat";
    if (r.bytes == nullptr)
      std::filesystem::remove(path);
    else
      testsupport::WriteFile(path, r.bytes);
    const size_t boxes = pt::ShownMessages().size();
    Command(CmdTopics);
    EXPECT_EQ(TopicsWindow, nullptr);
    ASSERT_EQ(pt::ShownMessages().size(), boxes + 1);
    EXPECT_EQ(pt::ShownMessages().back().caption, "Error");
    EXPECT_NE(pt::ShownMessages().back().text.find(r.told), std::string::npos)
        << pt::ShownMessages().back().text;
    Search(CmdWordSearch, {"faith"});
    EXPECT_EQ(Status(StatusPartSummary), "231 verses, 247 occurrences");
  }
}

// Damage in a topic's subtopics, which the load does not read, gets its Error
// box as soon as the topic is shown, not first at Find All; once: a sound topic
// shown after it brings no second box.
TEST_F(TopicsWindowTest, DamageInASubtopicIsToldWhenItsTopicIsShown) {
  ASSERT_TRUE(LoadTopicData());
  const int faith = FindTopic("FAITH");
  const size_t level = TopicHeaderSize + sizeof(TopicRecord) * static_cast<size_t>(TopicCount()) +
                       sizeof(SubtopicRecord) * SubtopicIndex(faith, 1) + 6;
  ReleaseTopicData();
  const std::string path = folders->work() + "/_avtopic.dat";
  std::string bytes = testsupport::ReadFile(path);
  bytes[level] = 9;
  testsupport::WriteFile(path, bytes);
  const size_t boxes = pt::ShownMessages().size();
  ChooseByName("faith");
  ASSERT_EQ(TopicsShown, faith);
  ASSERT_EQ(pt::ShownMessages().size(), boxes + 1);
  EXPECT_EQ(pt::ShownMessages().back().caption, "Error");
  EXPECT_NE(pt::ShownMessages().back().text.find("_avtopic.dat has a bad subtopic level"),
            std::string::npos)
      << pt::ShownMessages().back().text;
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsSubtopics));
  ChooseByName("hope");
  EXPECT_EQ(TopicsShown, FindTopic("HOPE"));
  EXPECT_EQ(pt::ShownMessages().size(), boxes + 1);
}

// The x of a point on the first line of the passage, over the top verse.
constexpr int TopLineX = 40, TopLineY = 5;

TEST_F(TopicsWindowTest, TheContextMenuListsTheTopicsOfTheVerseUnderTheClick) {
  SetCurrentVerse(FindVerse(58, 11, 1));  // Hebrews 11:1
  plat::SetFocusTo(PassageWindow);
  pt::PumpEvents();
  std::string rows, label, caption;
  pt::DriveNextDialog([&](plat::Window d) {
    caption = plat::WindowText(d);
    label = plat::WindowText(plat::DialogItemWindow(d, VerseTopicsLabel));
    plat::Window list = plat::DialogItemWindow(d, VerseTopicsList);
    for (int i = 0; i < plat::ListCount(list); ++i) rows += plat::ListItemUtf8(list, i) + "\n";
    for (int i = 0; i < plat::ListCount(list); ++i) {
      if (plat::ListItemUtf8(list, i) == "FAITH: General scriptures concerning")
        plat::ListSelect(list, i);
    }
    pt::PressButton(d, VerseTopicsShow);
  });
  pt::ScriptPopupChoice(CmdTopicsForVerse);
  pt::Click(PassageWindow, TopLineX, TopLineY, pt::Button::Right);
  pt::PumpEvents();
  bool offered = false;
  for (const pt::PopupRow& row : pt::LastPopupRows())
    offered |= row.text == "Topics for this verse..." && !row.greyed;
  EXPECT_TRUE(offered);
  EXPECT_EQ(caption, "Topics for Hebrews 11:1");
  EXPECT_EQ(label, "&Topics citing Hebrews 11:1:");
  EXPECT_NE(rows.find("FAITH: General scriptures concerning\n"), std::string::npos) << rows;
  // Each row is a subtopic whose verses hold Hebrews 11:1.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'),
            static_cast<long>(VerseCitations(FindVerse(58, 11, 1)).size()));
  ASSERT_NE(TopicsWindow, nullptr);
  EXPECT_EQ(TopicsShown, FindTopic("FAITH"));
  EXPECT_EQ(Current(TopicsSubtopics).rfind("General scriptures concerning", 0), 0u);
  EXPECT_EQ(plat::FocusedWindow(), Item(TopicsSubtopics));
}

TEST_F(TopicsWindowTest, AVerseNoTopicCitesIsSaidAndNoVerseGreysTheItem) {
  ASSERT_TRUE(LoadTopicData());
  int uncited = FirstVerse;
  while (VerseCitationRun(uncited).count > 0) ++uncited;
  SetCurrentVerse(uncited);
  plat::SetFocusTo(PassageWindow);
  pt::PumpEvents();
  const size_t boxes = pt::ShownMessages().size();
  pt::ScriptPopupChoice(CmdTopicsForVerse);
  Key(plat::KeyF1 + 9, plat::ModShift);  // the keyboard's context menu: the caret's verse
  ASSERT_EQ(pt::ShownMessages().size(), boxes + 1);
  char reference[64];
  FormatFullReference(uncited, reference, sizeof reference);
  EXPECT_EQ(pt::ShownMessages().back().text, "No topic cites " + std::string(reference) + ".");
  EXPECT_EQ(pt::ShownMessages().back().caption, "Topics for this verse");
  EXPECT_EQ(TopicsWindow, nullptr);
  // Below the last verse there is none: the item is greyed.
  SetCurrentVerse(LastVerse);
  pt::ScriptPopupChoice(0);
  pt::Click(PassageWindow, TopLineX, 390, pt::Button::Right);
  pt::PumpEvents();
  bool greyed = false;
  for (const pt::PopupRow& row : pt::LastPopupRows())
    greyed |= row.text == "Topics for this verse..." && row.greyed;
  EXPECT_TRUE(greyed);
}

using StartUp = ShellTest;

// Start-up leaves the topic file alone, even beside the data files; the Topics
// window maps it when it first opens.
TEST_F(StartUp, ReadsNoTopicFileUntilTheTopicsWindowOpens) {
  ReleaseTopicData();
  testsupport::CopyTopicFile(folders->work());
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_EQ(testsupport::MappedFilesAmong({TopicFileName}), "");
  plat::SendTo(MainWindow, plat::Message::Command, plat::PackWords(CmdTopics, 0), 0);
  pt::PumpEvents();
  ASSERT_NE(TopicsWindow, nullptr);
  EXPECT_EQ(testsupport::MappedFilesAmong({TopicFileName}), std::string(TopicFileName) + " ");
  ReleaseTopicData();
}

}  // namespace
