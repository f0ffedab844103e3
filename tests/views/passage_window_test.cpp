// The passage window inside the running shell, driven as a user drives it: paints
// recorded with fixed font metrics, keys through the accelerators, clicks, drags,
// the context menu, Copy, Go To Verse, the bookmarks and Today's Proverb.
#include "views/passage_window.h"

#include <gtest/gtest.h>

#include <string>

#include "../app/shell_fixture.h"
#include "app/bookmarks.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/bars.h"
#include "platform/clipboard.h"
#include "platform/local_date.h"
#include "platform/memory_blocks.h"
#include "platform/menu.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/search_dialogs.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "text/verse_records.h"
#include "views/goto_verse_dialog.h"
#include "views/view_options.h"

namespace {

namespace pt = plat::testing;

// Hit points in the tests are worked out from this width: the label " Ge 1:1 " has 8 characters,
// so the first word starts 80 pixels after it.
constexpr int CharWidth = 10;
constexpr int LineHeight = 20;
// Verse numbers count from 0 over the whole text: Genesis 1 and 2 have 31 and 25 verses, so 3:19
// is 31 + 25 + 18 = 74.
constexpr int Gen3v19 = 74;
constexpr int Rom8v28 = 28144;
constexpr int Esther8v9 = 12826;  // the longest verse

class PassageTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (int& b : Bookmarks) b = 0;
    pt::UseFixedMetrics(CharWidth, LineHeight, 4);
    ASSERT_NE(StartWithData(), nullptr);
  }

  // Repaints the passage now and returns what it drew.
  static std::vector<pt::DrawnText> Paint() {
    // Clearing the record drops runs from earlier paints, and UpdateNow paints before it returns,
    // so the result holds this one repaint. Several tests call Paint only to bring
    // LastVisibleVerse up to date.
    pt::StartRecording();
    pt::ClearRecording();
    plat::Invalidate(PassageWindow, true);
    plat::UpdateNow(PassageWindow);
    pt::StopRecording();
    return pt::RecordedTexts();
  }
  static void Focus() {
    plat::SetFocusTo(PassageWindow);
    pt::PumpEvents();
  }
  static void Key(int key, int modifiers = plat::ModNone) {
    pt::SendKey(plat::FocusedWindow(), key, modifiers);
    pt::PumpEvents();
  }
  static std::string Clipboard() {
    std::string text;
    plat::ClipboardGetText(text);
    return text;
  }
  static bool Greyed(int id) { return plat::ItemState(MainMenu, id) & plat::MenuGreyed; }
};

TEST_F(PassageTest, PaintsLabelsWordsAndStatus) {
  std::vector<pt::DrawnText> drawn = Paint();
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, " Ge 1:1 ");
  EXPECT_EQ(drawn[0].font.weight, 700);
  EXPECT_EQ(drawn[0].x, 1);
  EXPECT_EQ(drawn[0].y, 0);
  EXPECT_TRUE(drawn[0].opaque);
  EXPECT_EQ(drawn[0].textColour, plat::SystemColour(plat::SysColour::WindowText));
  EXPECT_EQ(drawn[0].backColour, plat::SystemColour(plat::SysColour::WindowBack));
  // Words that follow each other on a line in one font go out as one run.
  EXPECT_EQ(drawn[1].text.rfind("In the beginning ", 0), 0u) << drawn[1].text;
  EXPECT_EQ(drawn[1].x, 81);
  EXPECT_EQ(drawn[1].font.weight, 400);
  EXPECT_EQ(drawn[1].font.face, "Times New Roman");
  EXPECT_EQ(plat::StatusText(StatusBarWnd, StatusPartPassage), "Genesis 1:1");
  EXPECT_EQ(plat::ScrollPosition(PassageWindow), 0);
  EXPECT_EQ(PassageLineHeight, LineHeight);
  EXPECT_GT(LastVisibleVerse, 0);
}

TEST_F(PassageTest, BracketedWordBeforeCommaIsItalicThenRegular) {
  SetCurrentVerse(Gen3v19);
  std::vector<pt::DrawnText> drawn = Paint();
  // The search stops one run short of the end, because the run after "art" is read too. If "art"
  // is not found, i + 1 equals the size and the assertion fails before any access.
  size_t i = 0;
  while (i + 1 < drawn.size() && drawn[i].text != "art") ++i;
  ASSERT_LT(i + 1, drawn.size());
  EXPECT_TRUE(drawn[i].font.italic);
  EXPECT_EQ(drawn[i + 1].text.rfind(", and unto ", 0), 0u) << drawn[i + 1].text;
  EXPECT_FALSE(drawn[i + 1].font.italic);
  // "art" is drawn without a trailing space, so the comma follows directly after 3 * 10 = 30
  // pixels.
  EXPECT_EQ(drawn[i + 1].x, drawn[i].x + 3 * CharWidth);
}

TEST_F(PassageTest, KeysScrollByVerseAndPage) {
  Focus();
  Key(plat::KeyDown);
  EXPECT_EQ(CurrentVerse, 1);
  Key(plat::KeyUp);
  Key(plat::KeyUp);
  EXPECT_EQ(CurrentVerse, 0);  // line up at verse 0 does nothing
  Paint();
  // Taken before the key, since moving the passage can change it. Page Down puts this last visible
  // verse at the top, so it appears on both pages.
  int last = LastVisibleVerse;
  Key(plat::KeyPageDown);
  EXPECT_EQ(CurrentVerse, last);
  Paint();
  Key(plat::KeyPageUp);
  EXPECT_EQ(CurrentVerse, 0);
  SetCurrentVerse(LastVerse);
  Key(plat::KeyDown);
  EXPECT_EQ(CurrentVerse, LastVerse);
}

TEST_F(PassageTest, PageDownOverOneLongVerseAndBack) {
  // Three lines of at most 30 characters fit here, far fewer than the verse needs. The last
  // visible verse is then the top one itself, and Page Down must still go on to the next.
  plat::PlaceWindow(PassageWindow, 0, 0, 300, 60);
  pt::PumpEvents();
  Focus();
  SetCurrentVerse(Esther8v9);
  Paint();
  Key(plat::KeyPageDown);
  EXPECT_EQ(CurrentVerse, Esther8v9 + 1);
  Paint();
  Key(plat::KeyPageUp);
  EXPECT_EQ(CurrentVerse, Esther8v9);
}

// With no height nothing is painted, yet paging still moves one verse each way.
TEST_F(PassageTest, PageDownWithoutHeightMovesOneVerse) {
  plat::PlaceWindow(PassageWindow, 0, 0, 300, 0);
  pt::PumpEvents();
  Focus();
  SetCurrentVerse(Gen3v19);
  pt::PumpEvents();
  Key(plat::KeyPageDown);
  EXPECT_EQ(CurrentVerse, Gen3v19 + 1);
  // A second press shows that paging steps on from the current verse: 74, 75, 76, and then back to
  // 75.
  Key(plat::KeyPageDown);
  EXPECT_EQ(CurrentVerse, Gen3v19 + 2);
  Key(plat::KeyPageUp);
  EXPECT_EQ(CurrentVerse, Gen3v19 + 1);
}

TEST_F(PassageTest, ChapterStepsOnlyWithTheFocusInThePassage) {
  plat::SetFocusTo(VerseListView);
  pt::PumpEvents();
  EXPECT_TRUE(Greyed(CmdNextChapter));
  // The key reaches the verse list here, and the passage must stay at verse 0.
  Key(plat::KeyPageDown, plat::ModControl);
  EXPECT_EQ(CurrentVerse, 0);
  Focus();
  EXPECT_FALSE(Greyed(CmdNextChapter));
  struct Row {
    int key;
    int from;
    int to;
  };
  // Page keys step by chapter, Home and End by book. A step back goes to the start of the previous
  // chapter, not of the current one: Genesis 3:4 leads to 2:1. With no earlier chapter the result
  // is verse 0, and with no later chapter or book it is the last verse. The rows call FindVerse,
  // so they are built after the shell has loaded its data.
  const Row rows[] = {
      {plat::KeyPageDown, 0, FindVerse(1, 2, 1)},
      {plat::KeyPageUp, 5, 0},
      {plat::KeyPageUp, FindVerse(1, 3, 4), FindVerse(1, 2, 1)},
      {plat::KeyEnd, 0, FindVerse(2, 1, 1)},
      {plat::KeyHome, FindVerse(2, 3, 3), 0},
      {plat::KeyPageDown, FindVerse(66, 22, 2), LastVerse},
      {plat::KeyEnd, FindVerse(66, 2, 1), LastVerse},
  };
  for (const Row& row : rows) {
    SetCurrentVerse(row.from);
    Key(row.key, plat::ModControl);
    EXPECT_EQ(CurrentVerse, row.to) << row.key << " from " << row.from;
  }
}

TEST_F(PassageTest, ClickSelectsWordsAndCopyWritesTheClipboard) {
  // The focus must start in another pane, or the first click would already select.
  plat::SetFocusTo(VerseListView);
  pt::PumpEvents();
  Paint();
  pt::Click(PassageWindow, 5, 5);  // only focuses
  pt::PumpEvents();
  EXPECT_EQ(plat::FocusedWindow(), PassageWindow);
  EXPECT_EQ(SelectionOwner, SelectNone);
  pt::Click(PassageWindow, 5, 5);  // the label
  pt::PumpEvents();
  EXPECT_EQ(SelectionOwner, SelectPassage);
  EXPECT_FALSE(Greyed(CmdCopy));
  Key('C', plat::ModControl);
  EXPECT_EQ(Clipboard(), " Ge 1:1 ");
  // Press on "In", drag to "the", copy.
  plat::SendTo(PassageWindow, plat::Message::LeftDown, plat::MouseLeft, plat::PackWords(85, 5));
  plat::SendTo(PassageWindow, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(115, 8));
  plat::SendTo(PassageWindow, plat::Message::LeftUp, 0, plat::PackWords(115, 5));
  EXPECT_EQ(SelectionAnchor.word, 1);
  EXPECT_EQ(SelectionEnd.word, 2);
  Key('C', plat::ModControl);
  EXPECT_EQ(Clipboard(), "In the ");
  pt::FailClipboard(true);
  Key('C', plat::ModControl);
  ASSERT_FALSE(pt::ShownMessages().empty());
  EXPECT_EQ(pt::ShownMessages().back().text, "Could not open Clipboard");
  EXPECT_EQ(pt::ShownMessages().back().caption, "Copy Error");
  EXPECT_EQ(pt::ShownMessages().back().icon, plat::MessageIcon::Stop);
  // A failed copy leaves the selection in place, so the user can try again.
  EXPECT_EQ(SelectionOwner, SelectPassage);
  pt::FailClipboard(false);
  // A copy whose block cannot be had is told, and the clipboard keeps what it had.
  std::string before = Clipboard();
  pt::SetAllocationFilter([](size_t) { return false; });
  Key('C', plat::ModControl);
  // The filter is removed right after the key, before the checks that need memory again.
  pt::SetAllocationFilter(nullptr);
  EXPECT_EQ(pt::ShownMessages().back().text, "ReadWndCopyError -- Please notify the author!!");
  EXPECT_EQ(pt::ShownMessages().back().caption, "Error");
  EXPECT_EQ(Clipboard(), before);
  EXPECT_EQ(SelectionOwner, SelectPassage);
  // A click below the text clears the selection; leaving the pane does too.
  plat::SetFocusTo(VerseListView);
  pt::PumpEvents();
  EXPECT_EQ(SelectionOwner, SelectNone);
  EXPECT_TRUE(Greyed(CmdCopy));
  EXPECT_TRUE(Greyed(CmdPreviousChapter));
}

TEST_F(PassageTest, DragInTheTopBandScrollsBackOneVersePerMove) {
  Focus();
  SetCurrentVerse(5);
  Paint();
  plat::SendTo(PassageWindow, plat::Message::LeftDown, plat::MouseLeft, plat::PackWords(85, 25));
  ASSERT_EQ(SelectionOwner, SelectPassage);
  // Read back, not written as a number, because the verse on the second line depends on how wide
  // the window is.
  int anchor = SelectionAnchor.verse;
  // The pointer does not move between the two messages at y 2. Each message scrolls one verse, 5
  // to 4 to 3, and the selection's end follows while its anchor stays.
  plat::SendTo(PassageWindow, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(85, 2));
  EXPECT_EQ(CurrentVerse, 4);
  plat::SendTo(PassageWindow, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(85, 2));
  EXPECT_EQ(CurrentVerse, 3);
  EXPECT_EQ(SelectionEnd.verse, 3);
  EXPECT_EQ(SelectionAnchor.verse, anchor);
  // After the upward drag the anchor is the later verse: bookmark 1 takes it.
  pt::PumpEvents();
  // The bookmark command compares the selection with the page last painted, so the page must be
  // painted again after the scrolling.
  Paint();
  SendCommand(CmdSetBookmark(1));
  EXPECT_EQ(Bookmarks[0], anchor);
}

// A drag with the button held after the second press of a double click goes on word
// by word from the word the double click hit; a Shift+click moves the end of the
// selection and keeps its start.
TEST_F(PassageTest, ADragAfterADoubleClickAndAShiftClickExtendTheSelection) {
  Focus();
  Paint();
  pt::Click(PassageWindow, 85, 5);  // "In"
  plat::SendTo(PassageWindow, plat::Message::LeftDoubleClick, plat::MouseLeft,
               plat::PackWords(85, 5));
  ASSERT_EQ(SelectionOwner, SelectPassage);
  plat::SendTo(PassageWindow, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(115, 8));
  EXPECT_EQ(SelectionAnchor.word, 1);
  EXPECT_EQ(SelectionEnd.word, 2);
  Key('C', plat::ModControl);
  EXPECT_EQ(Clipboard(), "In the ");

  pt::Click(PassageWindow, 85, 5);
  plat::SendTo(PassageWindow, plat::Message::LeftDown, plat::MouseLeft | plat::MouseShift,
               plat::PackWords(155, 5));
  plat::SendTo(PassageWindow, plat::Message::LeftUp, plat::MouseShift, plat::PackWords(155, 5));
  EXPECT_EQ(SelectionAnchor.word, 1);
  EXPECT_EQ(SelectionEnd.word, 3);
  Key('C', plat::ModControl);
  EXPECT_EQ(Clipboard(), "In the beginning ");
  // Without a selection of its own a Shift+click starts one, as a click does.
  plat::SetFocusTo(VerseListView);
  Focus();
  plat::SendTo(PassageWindow, plat::Message::LeftDown, plat::MouseLeft | plat::MouseShift,
               plat::PackWords(115, 5));
  EXPECT_EQ(SelectionOwner, SelectPassage);
  EXPECT_EQ(SelectionAnchor.word, 2);
  EXPECT_EQ(SelectionEnd.word, 2);
}

// Paragraph Format drops a passage selection: Copy greys in the menu and on the
// toolbar, and Ctrl+C leaves the clipboard as it was.
TEST_F(PassageTest, ParagraphFormatDropsTheSelectionAndGreysCopy) {
  Focus();
  Paint();
  pt::Click(PassageWindow, 85, 5);
  ASSERT_FALSE(Greyed(CmdCopy));
  plat::ClipboardPutText("before");
  SendCommand(CmdParagraphFormat);
  EXPECT_EQ(SelectionOwner, SelectNone);
  EXPECT_TRUE(Greyed(CmdCopy));
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdCopy), plat::ToolIndeterminate);
  Key('C', plat::ModControl);
  EXPECT_EQ(Clipboard(), "before");
}

TEST_F(PassageTest, ShiftF10AndTheMenuKeyOpenTheContextMenu) {
  Focus();
  SetCurrentVerse(Rom8v28);
  Paint();
  pt::ScriptPopupChoice(0);
  Key(plat::KeyF1 + 9, plat::ModShift);
  const std::vector<pt::PopupRow>& rows = pt::LastPopupRows();
  ASSERT_FALSE(rows.empty());
  std::string texts;
  for (const pt::PopupRow& r : rows) {
    if (r.depth == 0 && r.id != 0) texts += r.text + (r.greyed ? " [grey]|" : "|");
    if (r.depth == 0 && r.id == 0) texts += r.text + "|";
  }
  EXPECT_NE(texts.find("Copy Selected Text\tCtrl+C [grey]|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("Set a Bookmark to Ro 8:28|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("Go to Note for Ro 8:28\tF10|"), std::string::npos) << texts;
  // The keys are those the main menu shows, the standard shortcuts included.
  EXPECT_NE(texts.find("|Go to Verse...\tAlt+G, Ctrl+L|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("|Copy Range...\tF6|"), std::string::npos) << texts;
  EXPECT_NE(texts.find("Word Search with Selected Text... [grey]|"), std::string::npos);
  int books = 0;
  for (const pt::PopupRow& r : rows) books += r.id >= CmdFirstBook && r.id <= CmdLastBook;
  EXPECT_EQ(books, 66);
  // Choosing Next Chapter from it moves the passage.
  pt::ScriptPopupChoice(CmdNextChapter);
  Key(plat::KeyF1 + 9, plat::ModShift);
  EXPECT_EQ(CurrentVerse, FindVerse(45, 9, 1));
  pt::ScriptPopupChoice(CmdPreviousChapter);
  Key(plat::KeyMenu);
  EXPECT_EQ(CurrentVerse, FindVerse(45, 8, 1));
}

TEST_F(PassageTest, WordSearchWithTheSelectedText) {
  SetCurrentVerse(Gen3v19);
  // The search dialogs open with the letters and spaces of the selection.
  for (int id : {CmdWordSearch, CmdPhraseSearch}) {
    Focus();
    Paint();
    plat::SendTo(PassageWindow, plat::Message::LeftDown, plat::MouseLeft, plat::PackWords(5, 8));
    // y 8: below the 6-pixel band that would scroll the passage back.
    plat::SendTo(PassageWindow, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(125, 8));
    std::string field;
    pt::DriveNextDialog([&](plat::Window d) { field = plat::ItemText(d, SearchTextCombo, 200); });
    pt::ScriptPopupChoice(id);
    Key(plat::KeyF1 + 9, plat::ModShift);
    EXPECT_STREQ(SearchText, " Ge  In the ");
    EXPECT_EQ(field, " Ge  In the ");
    EXPECT_EQ(pt::RunDialogNames().back(), id == CmdWordSearch ? "WordSearch" : "PhraseSearch");
  }
}

TEST_F(PassageTest, GoToVerse) {
  struct Row {
    const char* typed;
    int expected;
    bool error;
  };
  const Row rows[] = {
      {"Ro 8:28", Rom8v28, false},
      {"", 5, false},  // empty: closes, the passage stays
      {"Jn 3:16", 5, true},
  };
  for (const Row& row : rows) {
    SetCurrentVerse(5);
    std::string prefill;
    size_t messages = pt::ShownMessages().size();
    pt::DriveNextDialog([&](plat::Window d) {
      prefill = plat::ItemText(d, GotoVerseField, 100);
      plat::SetItemText(d, GotoVerseField, row.typed);
      pt::PressButton(d, plat::AnswerOk);
    });
    SendCommand(CmdGoToVerse);
    pt::PumpEvents();
    EXPECT_EQ(prefill, "Ge 1:6");
    EXPECT_EQ(CurrentVerse, row.expected) << row.typed;
    EXPECT_EQ(pt::ShownMessages().size(), messages + (row.error ? 1 : 0)) << row.typed;
    if (row.error) {
      EXPECT_EQ(pt::ShownMessages().back().text, "Unrecognized Refrence");
      EXPECT_EQ(pt::ShownMessages().back().caption, "Error");
    }
    EXPECT_EQ(plat::FocusedWindow(), PassageWindow);
  }
}

TEST_F(PassageTest, BookmarksAndTheirMenuTexts) {
  Focus();
  // Bookmark n is stored in Bookmarks[n - 1]. The tenth has the key Ctrl+0, and a bookmark at 0
  // reads Genesis 1:1.
  EXPECT_EQ(plat::ItemText(MainMenu, CmdGoToBookmark(1)), "Genesis 1:1\tCtrl+1");
  EXPECT_EQ(plat::ItemText(MainMenu, CmdGoToBookmark(9)), "Genesis 1:1\tCtrl+9");
  EXPECT_EQ(plat::ItemText(MainMenu, CmdGoToBookmark(10)), "Genesis 1:1\tCtrl+0");
  SetCurrentVerse(Rom8v28);
  Paint();
  SendCommand(CmdSetBookmark(10));
  EXPECT_EQ(plat::ItemText(MainMenu, CmdGoToBookmark(10)), "Romans 8:28\tCtrl+0");
  EXPECT_EQ(CurrentVerse, Rom8v28);
  SetCurrentVerse(0);
  Key('0', plat::ModControl);
  EXPECT_EQ(CurrentVerse, Rom8v28);
  Key('1', plat::ModControl);
  EXPECT_EQ(CurrentVerse, 0);
  // A selection whose end lies below the page shown: the current verse is taken.
  SelectionOwner = SelectPassage;
  SelectionAnchor = {2, 1};
  // A bookmark takes the later end of the selection, but only if it is on the page. This end is
  // one verse past it, so verse 0 is stored and not verse 2.
  SelectionEnd = {LastVisibleVerse + 1, 1};
  SendCommand(CmdSetBookmark(2));
  EXPECT_EQ(Bookmarks[1], 0);
  // A number beyond the last verse, as a damaged setting could hold, is reset to 0 and not to the
  // last verse.
  Bookmarks[2] = 99999;
  ClampBookmarks();
  EXPECT_EQ(Bookmarks[2], 0);
}

TEST_F(PassageTest, TodaysProverbIsTheChapterOfTheDay) {
  // Proverbs has 31 chapters, so the first and last day of a long month reach both ends of the
  // book.
  for (int day : {1, 31}) {
    plat::LocalDate date{2026, 3, day, 0};
    plat::SetLocalDateForTest(&date);
    SendCommand(CmdTodaysProverb);
    EXPECT_EQ(CurrentVerse, day == 1 ? 16401 : 17285) << day;
  }
}

}  // namespace
