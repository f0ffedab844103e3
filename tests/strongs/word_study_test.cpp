// The word study window in the running shell, driven as a user drives it: opened
// from the key and the context menus on a word, its entry, renderings and links,
// Back, Find All and a rendering's search into the verse list, Copy, and Escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../cli/run_cli.h"
#include "app/shell_state.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/rich_edit.h"
#include "platform/testing.h"
#include "platform/unicode_text.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/strongs_dialogs.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "search_window_fixture.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_format.h"
#include "strongs/strongs_number.h"
#include "strongs/window/word_study_state.h"
#include "strongs/window/word_study_window.h"
#include "support/item_layout.h"
#include "support/process_maps.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"

namespace {

namespace pt = plat::testing;

// The shell with the Strong's files beside the data, put there after the start.
class WordStudy : public SearchWindowTest {
 protected:
  void SetUp() override {
    SearchWindowTest::SetUp();
    testsupport::CopyStrongsFiles(folders->work());
    plat::PlaceWindow(PassageWindow, 0, 0, 8000, 400);
  }
  void TearDown() override {
    SearchWindowTest::TearDown();
    ReleaseStrongsData();
    WordStudySize = {};
  }

  // The x of the word-th word of the passage's first line (the top verse).
  static int WordX(int word) {
    for (int x = 0; x < 2000; x += 2) {
      TextPosition at = NoPosition;
      if (HitTestPassage(x, 5, &at) && at.word == word) return x;
    }
    ADD_FAILURE() << "no word " << word;
    return 0;
  }
  // Goes to the verse and clicks its word, which selects it.
  static void SelectWord(int verse, int word) {
    SetCurrentVerse(verse);
    plat::SetFocusTo(PassageWindow);
    pt::PumpEvents();
    pt::Click(PassageWindow, WordX(word), 5);
    pt::PumpEvents();
  }
  static plat::Window Item(int id) { return plat::DialogItemWindow(WordStudyWindow, id); }
  static std::string Text(int id) { return plat::WindowTextUtf8(Item(id)); }
  static std::string Lines(int id) {
    std::string lines;
    for (int i = 0; i < plat::ListCount(Item(id)); ++i)
      lines += plat::ListItemUtf8(Item(id), i) + "\n";
    return lines;
  }
  static void KeyTo(plat::Window w, int key, int modifiers = plat::ModNone) {
    plat::SetFocusTo(w);
    pt::PumpEvents();
    pt::SendKey(w, key, modifiers);
    pt::PumpEvents();
  }
  static std::string ClipboardUtf8() {
    std::string text;
    plat::ClipboardGetUtf8(text);
    return text;
  }
};

TEST_F(WordStudy, TheKeyShowsTheEntryOfTheSelectedWord) {
  SelectWord(0, 3);  // Genesis 1:1 "beginning"
  Key('J', plat::ModControl);
  ASSERT_NE(WordStudyWindow, nullptr);
  EXPECT_EQ(plat::WindowText(WordStudyWindow), "Strong's Number H7225");
  EXPECT_EQ(Text(WordStudyLemma), "ראשׁית");
  EXPECT_EQ(Text(WordStudyHeading), "H7225  rê'shîyth  ray-sheeth'");
  EXPECT_EQ(plat::WindowTextUtf8(WordStudyEntryEdit).substr(0, 22), "From the same as H7218");
  EXPECT_NE(plat::WindowTextUtf8(WordStudyEntryEdit).find("\n\nKJV: beginning chief"),
            std::string::npos);
  EXPECT_EQ(Lines(WordStudyRenderings).rfind("beginning (18)\nfirstfruits (10)\nfirst (9)\n", 0),
            0u);
  EXPECT_EQ(Lines(WordStudyLinks), "H7218  rô'sh\n");
  EXPECT_EQ(plat::FocusedWindow(), WordStudyEntryEdit);
  EXPECT_FALSE(plat::IsEnabled(Item(WordStudyBack)));
  EXPECT_TRUE(plat::IsEnabled(Item(WordStudyFindAll)));
  // A Greek word: John 3:16 "loved", left to right.
  const plat::Window window = WordStudyWindow;
  SelectWord(FindVerse(43, 3, 16), 5);
  Key('J', plat::ModControl);
  EXPECT_EQ(WordStudyWindow, window);  // reused
  EXPECT_EQ(Text(WordStudyLemma), "ἀγαπάω");
  EXPECT_EQ(Text(WordStudyHeading).rfind("G25  agapáō", 0), 0u) << Text(WordStudyHeading);
  EXPECT_TRUE(plat::IsEnabled(Item(WordStudyBack)));  // H7225 went onto the history
}

// In paragraph format the label takes a paragraph's mark, so the passage counts
// its words from the first after it: the word clicked is the word looked up, as in
// the hover tip, in either format.
TEST_F(WordStudy, AParagraphsFirstVerseLooksUpTheWordClickedInEitherFormat) {
  const int john316 = FindVerse(43, 3, 16);  // "¶ For God so loved the world"
  for (int paragraphs : {0, 1}) {
    if (paragraphs) Command(CmdParagraphFormat);
    SelectWord(john316, 5 - paragraphs);
    Key('J', plat::ModControl);
    ASSERT_NE(WordStudyWindow, nullptr);
    EXPECT_EQ(plat::WindowText(WordStudyWindow), "Strong's Number G25") << paragraphs;
    SelectWord(john316, 1);  // "For", or the mark, which has no number
    Key('J', plat::ModControl);
    EXPECT_EQ(plat::WindowText(WordStudyWindow),
              paragraphs ? "Strong's Number G1063" : "Strong's Number")
        << paragraphs;
  }
}

// A damaged lexicon line, which the load does not read, is told by name in the
// Error box when its entry is asked for, not shown as a number the lexicon lacks.
TEST_F(WordStudy, ADamagedLexiconLineIsToldByName) {
  const std::string path = folders->work() + "/_avlex.dat";
  std::string bytes = testsupport::ReadFile(path);
  const size_t line = bytes.find("\nH7225\t");
  ASSERT_NE(line, std::string::npos);
  bytes[bytes.find('\t', line + 7)] = ' ';  // six fields
  testsupport::WriteFile(path, bytes);
  SelectWord(0, 3);  // Genesis 1:1 "beginning"
  const size_t boxes = pt::ShownMessages().size();
  Key('J', plat::ModControl);
  ASSERT_NE(WordStudyWindow, nullptr);
  const std::string told = "_avlex.dat has a line without seven fields";
  ASSERT_EQ(pt::ShownMessages().size(), boxes + 1);
  EXPECT_EQ(pt::ShownMessages().back().caption, "Error");
  EXPECT_NE(pt::ShownMessages().back().text.find(told), std::string::npos)
      << pt::ShownMessages().back().text;
  EXPECT_EQ(Text(WordStudyHeading), told + ".");
  EXPECT_FALSE(plat::IsEnabled(Item(WordStudyFindAll)));
}

TEST_F(WordStudy, LinksAreFollowedAndBackReturns) {
  SelectWord(0, 3);
  Key('J', plat::ModControl);
  ASSERT_NE(WordStudyWindow, nullptr);
  pt::DoubleClick(Item(WordStudyLinks), 5, 5);
  pt::PumpEvents();
  EXPECT_EQ(WordStudyCode, 7218);
  EXPECT_EQ(Text(WordStudyHeading).substr(0, 5), "H7218");
  ASSERT_TRUE(plat::IsEnabled(Item(WordStudyBack)));
  KeyTo(Item(WordStudyBack), plat::KeySpace);
  EXPECT_EQ(Text(WordStudyHeading).substr(0, 5), "H7225");
  EXPECT_FALSE(plat::IsEnabled(Item(WordStudyBack)));
  // Enter on the links list follows the selected link, as a double click does.
  KeyTo(Item(WordStudyLinks), plat::KeyEnter);
  EXPECT_EQ(Text(WordStudyHeading).substr(0, 5), "H7218");
  ASSERT_NE(WordStudyWindow, nullptr);
}

TEST_F(WordStudy, FindAllAndARenderingFillTheVerseList) {
  SelectWord(0, 3);
  Key('J', plat::ModControl);
  ASSERT_NE(WordStudyWindow, nullptr);
  KeyTo(Item(WordStudyFindAll), plat::KeySpace);
  const clitest::Outcome cli = clitest::Run("--data '" QUILL_TEST_DATA "' strongs H7225");
  EXPECT_EQ(ReferenceLines() + Status(StatusPartSummary) + "\n", cli.out);
  // Enter on the second rendering, "firstfruits": its 10 spans; the keyboard stays.
  plat::ListSelect(Item(WordStudyRenderings), 1);
  KeyTo(Item(WordStudyRenderings), plat::KeyEnter);
  EXPECT_EQ(Status(StatusPartSummary), "10 verses, 10 occurrences");
  EXPECT_EQ(ResultsStrongsCode, 7225);
  EXPECT_STREQ(ResultsStrongsRendering, "firstfruits");
  // The verse list has the keyboard, as after a search; the key brings the window
  // back as it was, and a double click searches the first rendering, "beginning".
  EXPECT_EQ(plat::FocusedWindow(), VerseListView);
  Key('J', plat::ModControl);
  EXPECT_EQ(plat::FocusedWindow(), WordStudyEntryEdit);
  EXPECT_EQ(WordStudyCode, 7225);
  plat::ListSelect(Item(WordStudyRenderings), 0);
  pt::DoubleClick(Item(WordStudyRenderings), 5, 5);
  pt::PumpEvents();
  EXPECT_EQ(Status(StatusPartSummary), "18 verses, 18 occurrences");
}

// Every control of the window, the entry's rich edit too.
constexpr int WordStudyItems[] = {WordStudyLemma,
                                  WordStudyHeading,
                                  WordStudyEntryLabel,
                                  WordStudyEntry,
                                  WordStudyRenderingsLabel,
                                  WordStudyRenderings,
                                  WordStudyLinksLabel,
                                  WordStudyLinks,
                                  WordStudyBack,
                                  WordStudyFindAll,
                                  WordStudyCopy,
                                  WordStudyClose};

// Dragged larger, the entry and the lists take the room while the labels and
// buttons keep their size, the buttons along the bottom and Close at the right,
// and nothing overlaps. Below its smallest size it holds there; the size given
// is the next opening's.
TEST_F(WordStudy, DraggedLargerTheEntryAndTheListsTakeTheRoom) {
  using testsupport::Shown;
  SelectWord(0, 3);
  Key('J', plat::ModControl);
  ASSERT_NE(WordStudyWindow, nullptr);
  const plat::Rect smallest = plat::DialogUnitsToPixels(
      WordStudyTemplate, {0, 0, WordStudyTemplate.width, WordStudyTemplate.height});
  const auto at = [](int id) { return testsupport::ItemRect(WordStudyWindow, id); };
  const auto size = [] {
    const plat::Size s = plat::ClientSize(WordStudyWindow);
    return std::to_string(s.width) + "x" + std::to_string(s.height);
  };
  const auto resize = [](int width, int height) {
    plat::SetClientSize(WordStudyWindow, {width, height});
    pt::PumpEvents();
  };
  const std::string smallestSize =
      std::to_string(smallest.Width()) + "x" + std::to_string(smallest.Height());
  ASSERT_EQ(size(), smallestSize);
  testsupport::ExpectItemsApartInside(WordStudyWindow, WordStudyItems);
  const plat::Rect entry = at(WordStudyEntry), renderings = at(WordStudyRenderings),
                   links = at(WordStudyLinks), linksLabel = at(WordStudyLinksLabel),
                   back = at(WordStudyBack), close = at(WordStudyClose);

  resize(smallest.Width() + 301, smallest.Height() + 201);
  ASSERT_EQ(size(),
            std::to_string(smallest.Width() + 301) + "x" + std::to_string(smallest.Height() + 201));
  testsupport::ExpectItemsApartInside(WordStudyWindow, WordStudyItems);
  const auto moved = [](plat::Rect r, int x, int y, int width, int height) {
    return Shown({r.left + x, r.top + y, r.right + x + width, r.bottom + y + height});
  };
  EXPECT_EQ(Shown(at(WordStudyEntry)), moved(entry, 0, 0, 301, 100));
  EXPECT_EQ(Shown(at(WordStudyRenderings)), moved(renderings, 0, 100, 150, 101));
  EXPECT_EQ(Shown(at(WordStudyLinks)), moved(links, 150, 100, 151, 101));
  EXPECT_EQ(Shown(at(WordStudyLinksLabel)), moved(linksLabel, 150, 100, 0, 0));
  EXPECT_EQ(Shown(at(WordStudyBack)), moved(back, 0, 201, 0, 0));
  EXPECT_EQ(Shown(at(WordStudyClose)), moved(close, 301, 201, 0, 0));

  resize(100, 80);  // below the smallest size: held there, every item back in place
  EXPECT_EQ(size(), smallestSize);
  EXPECT_EQ(Shown(at(WordStudyEntry)), Shown(entry));
  EXPECT_EQ(Shown(at(WordStudyClose)), Shown(close));

  resize(smallest.Width() + 40, smallest.Height() + 30);
  KeyTo(WordStudyEntryEdit, plat::KeyEscape);
  ASSERT_EQ(WordStudyWindow, nullptr);
  Key('J', plat::ModControl);
  ASSERT_NE(WordStudyWindow, nullptr);
  pt::PumpEvents();
  EXPECT_EQ(size(),
            std::to_string(smallest.Width() + 40) + "x" + std::to_string(smallest.Height() + 30));
  EXPECT_EQ(Shown(at(WordStudyEntry)), moved(entry, 0, 0, 40, 15));
  testsupport::ExpectItemsApartInside(WordStudyWindow, WordStudyItems);
}

TEST_F(WordStudy, CopyGivesTheEntryInUtf8) {
  SelectWord(0, 3);
  Key('J', plat::ModControl);
  ASSERT_NE(WordStudyWindow, nullptr);
  KeyTo(Item(WordStudyCopy), plat::KeySpace);
  const std::string copy = ClipboardUtf8();
  EXPECT_EQ(copy.rfind("H7225 ראשׁית rê'shîyth ray-sheeth'\r\nFrom the same as H7218", 0), 0u)
      << copy;
  EXPECT_NE(copy.find("\r\nKJV: beginning chief"), std::string::npos) << copy;
  EXPECT_EQ(copy.substr(copy.size() - 2), "\r\n");
  // Ctrl+C in the entry copies its selection, also as UTF-8.
  plat::RichSetSelection(WordStudyEntryEdit, 0, 4);
  KeyTo(WordStudyEntryEdit, 'C', plat::ModControl);
  EXPECT_EQ(ClipboardUtf8(), "From");
}

TEST_F(WordStudy, EscapeClosesItWhereverTheKeyboardIs) {
  for (int id : {WordStudyEntry, WordStudyRenderings, WordStudyFindAll}) {
    SelectWord(0, 3);
    Key('J', plat::ModControl);
    ASSERT_NE(WordStudyWindow, nullptr);
    KeyTo(id == WordStudyEntry ? WordStudyEntryEdit : Item(id), plat::KeyEscape);
    EXPECT_EQ(WordStudyWindow, nullptr) << id;
  }
}

TEST_F(WordStudy, TheContextMenusOfferTheWordUnderTheClick) {
  SetCurrentVerse(0);
  plat::SetFocusTo(PassageWindow);
  pt::PumpEvents();
  const struct {
    int word;
    bool greyed;
  } rows[] = {{3, false}, {1, true}, {0, true}};
  for (const auto& r : rows) {
    pt::ScriptPopupChoice(0);
    pt::Click(PassageWindow, WordX(r.word), 5, pt::Button::Right);
    pt::PumpEvents();
    const pt::PopupRow& last = pt::LastPopupRows().back();
    EXPECT_EQ(last.text, "Strong's Number...\tCtrl+J");
    EXPECT_EQ(last.greyed, r.greyed) << r.word;
  }
  pt::ScriptPopupChoice(CmdStrongsNumber);
  pt::Click(PassageWindow, WordX(3), 5, pt::Button::Right);
  pt::PumpEvents();
  ASSERT_NE(WordStudyWindow, nullptr);
  EXPECT_EQ(Text(WordStudyHeading).substr(0, 5), "H7225");
  // The verse list: John 3:16 after a search for "loved", its word "loved".
  Search(CmdWordSearch, {"loved world"});
  ASSERT_GE(VerseListCount, 1);
  FocusList();
  int x = 0;
  for (; x < 2000; x += 2) {
    TextPosition at = NoPosition;
    if (HitTestVerseList(x, 5, &at) && at.word == 5) break;
  }
  pt::ScriptPopupChoice(CmdStrongsNumber);
  pt::Click(VerseListView, x, 5, pt::Button::Right);
  pt::PumpEvents();
  EXPECT_EQ(Text(WordStudyHeading).substr(0, 3), "G25");
}

TEST_F(WordStudy, AWordWithoutANumberOrAFileThatCannotBeUsedIsSaid) {
  SelectWord(0, 1);  // "In"
  Key('J', plat::ModControl);
  ASSERT_NE(WordStudyWindow, nullptr);
  EXPECT_EQ(Text(WordStudyHeading), "This word has no Strong's number.");
  EXPECT_EQ(Lines(WordStudyRenderings), "");
  EXPECT_FALSE(plat::IsEnabled(Item(WordStudyFindAll)));
  EXPECT_FALSE(plat::IsEnabled(Item(WordStudyCopy)));
  KeyTo(WordStudyEntryEdit, plat::KeyEscape);
  // The lexicon gone: the Error box names it and no window opens.
  ReleaseStrongsData();
  std::filesystem::remove(folders->work() + "/_avlex.dat");
  SelectWord(0, 3);
  const size_t boxes = pt::ShownMessages().size();
  Key('J', plat::ModControl);
  EXPECT_EQ(WordStudyWindow, nullptr);
  ASSERT_EQ(pt::ShownMessages().size(), boxes + 1);
  EXPECT_NE(pt::ShownMessages().back().text.find("_avlex.dat is missing"), std::string::npos);
}

// The Strong's files that the process has mapped.
std::string MappedStrongsFiles() {
  return testsupport::MappedFilesAmong({LexiconFileName, NumberFileName, SpanFileName});
}

using StartUp = ShellTest;

// Start-up leaves the Strong's files alone, even beside the data files; the first
// word study maps them.
TEST_F(StartUp, ReadsNoStrongsFileUntilAWordStudyAsks) {
  testsupport::CopyStrongsFiles(folders->work());
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_EQ(MappedStrongsFiles(), "");
  ASSERT_TRUE(OpenWordStudy(ParseStrongsNumber("H7225")));
  EXPECT_EQ(MappedStrongsFiles(), "_avlex.dat _avsnum.dat _avspan.dat ");
  ReleaseStrongsData();
}

}  // namespace
