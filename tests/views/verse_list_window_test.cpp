// The verse list window in the running shell after real searches: what it paints,
// the keys, Delete from list, Read Context from both pages, mouse selection with
// Copy, and its context menu.
#include "views/verse_list_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/shell_state.h"
#include "notes/window/notes_links.h"
#include "platform/bars.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/memory_blocks.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/search_dialogs.h"
#include "res/window_ids.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search_window_fixture.h"
#include "text/verse_records.h"
#include "views/passage_window.h"
#include "views/verse_list_options.h"
#include "views/verse_list_text.h"

namespace {

namespace pt = plat::testing;
using VerseListWindowTest = SearchWindowTest;

TEST_F(VerseListWindowTest, PaintsLabelsAndKeyWordsInTheHighlightColour) {
  Search(CmdWordSearch, {"faith"});
  std::vector<pt::DrawnText> drawn = PaintList();
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, "De 32:20 ");
  EXPECT_EQ(drawn[0].font.weight, 700);
  EXPECT_EQ(drawn[0].x, 1);
  EXPECT_EQ(drawn[0].y, 0);
  // Only runs that are exactly the key word are checked. A longer word that contains it is passed
  // over, and the count afterwards proves that the loop really met some.
  int keys = 0;
  for (const pt::DrawnText& d : drawn) {
    if (d.text != "faith") continue;
    ++keys;
    EXPECT_EQ(d.textColour, plat::SystemColour(plat::SysColour::Highlight));
    EXPECT_EQ(d.font.weight, 700);
  }
  EXPECT_GT(keys, 1);
  EXPECT_EQ(Status(StatusPartEntry), "Deuteronomy 32:20");
  EXPECT_EQ(plat::ScrollPosition(VerseListView), 0);
  EXPECT_EQ(VerseListLineHeight, LineHeight);
}

TEST_F(VerseListWindowTest, PageDownWithOneEntryKeepsItAtTheTop) {
  Search(CmdWordSearch, {"faith hope charity"});
  ASSERT_EQ(VerseListCount, 1);
  PaintList();
  // With one entry the last visible item is 0, so paging down, stepping down and jumping to the
  // end all land on the entry already at the top.
  for (int key : {plat::KeyPageDown, plat::KeyDown, plat::KeyEnd, plat::KeyPageUp}) {
    Key(key);
    EXPECT_EQ(VerseListTop, 0) << key;
  }
}

TEST_F(VerseListWindowTest, KeysScrollByEntryAndEnterReadsTheContext) {
  Search(CmdWordSearch, {"charity"});
  // The list must be longer than a page, or paging down and jumping to the end could not be told
  // apart.
  ASSERT_GT(VerseListCount, 20);
  PaintList();
  Key(plat::KeyDown);
  EXPECT_EQ(VerseListTop, 1);
  Key(plat::KeyUp);
  // The second Up arrives with entry 0 at the top and must do nothing.
  Key(plat::KeyUp);
  EXPECT_EQ(VerseListTop, 0);
  // Page Down makes the last visible entry the new top, so that entry stays in view. The value is
  // read after the top has returned to 0, because each paint sets it anew.
  int last = LastVisibleListItem;
  Key(plat::KeyPageDown);
  EXPECT_EQ(VerseListTop, last);
  PaintList();
  Key(plat::KeyPageUp);
  EXPECT_EQ(VerseListTop, 0);
  Key(plat::KeyEnd);
  EXPECT_EQ(VerseListTop, VerseListCount - 1);
  Key(plat::KeyHome);
  EXPECT_EQ(VerseListTop, 0);
  // Enter reads the entry at the top, here index 1, into the passage and leaves the list where it
  // is.
  Key(plat::KeyDown);
  Key(plat::KeyEnter);
  EXPECT_EQ(CurrentVerse, VerseList[1]);
  EXPECT_EQ(VerseListTop, 1);
  // Right and Left move the focus between the two panes without touching either position.
  Key(plat::KeyRight);
  EXPECT_EQ(plat::FocusedWindow(), PassageWindow);
  Key(plat::KeyLeft);
  EXPECT_EQ(plat::FocusedWindow(), VerseListView);
}

// With no height the list is never painted, yet Page Down moves one entry each time,
// not to the last entry of a page painted for an earlier list.
TEST_F(VerseListWindowTest, PageDownWithoutHeightMovesOneEntry) {
  Search(CmdWordSearch, {"charity"});
  PaintList();
  Key(plat::KeyPageDown);
  PaintList();
  // The earlier list must leave a last visible item above 2. If that stale value were used after
  // the next search, the first Page Down would jump past entry 1 and the test would notice.
  ASSERT_GT(LastVisibleListItem, 2);
  plat::PlaceWindow(VerseListView, 0, 0, 300, 0);
  pt::PumpEvents();
  // The new search puts the top back to 0, but with no height no paint follows to renew the last
  // visible item.
  Search(CmdWordSearch, {"faith"});
  ASSERT_EQ(VerseListTop, 0);
  Key(plat::KeyPageDown);
  EXPECT_EQ(VerseListTop, 1);
  Key(plat::KeyPageDown);
  EXPECT_EQ(VerseListTop, 2);
  Key(plat::KeyPageUp);
  EXPECT_EQ(VerseListTop, 1);
}

TEST_F(VerseListWindowTest, DeleteTheTopEntryThatIsLastThenTheOnlyOne) {
  Search(CmdWordSearch, {"charity"});
  const int count = VerseListCount;
  // This is the line just before the last one. Once the last entry is gone it must be the final
  // line of the Reference List, which shows that the right line was removed.
  const std::string before = plat::ListItem(ReferenceListBox, count - 2);
  Key(plat::KeyEnd);
  Key(plat::KeyDelete);
  EXPECT_EQ(VerseListCount, count - 1);
  EXPECT_EQ(VerseListTop, count - 2);  // the top was the last entry: it moves up one
  // The end marker moves up with the deletion, so the slot of the removed last entry now holds it.
  EXPECT_EQ(VerseList[count - 1], NoVerse);
  EXPECT_EQ(plat::ListCount(ReferenceListBox), count - 1);
  EXPECT_EQ(plat::ListItem(ReferenceListBox, count - 2), before);
  EXPECT_EQ(Status(StatusPartSummary), "");
  EXPECT_FALSE(Greyed(CmdCopyVerseList));
  // With a selection shown, Delete removes the entry at its anchor and drops it.
  plat::SendTo(VerseListView, plat::Message::LeftDown, plat::MouseLeft, plat::PackWords(5, 5));
  ASSERT_EQ(SelectionOwner, SelectVerseList);
  // For a verse list selection the verse member of a position is an index into the list, not a
  // verse number, so it has to be looked up in VerseList.
  const int anchorVerse = VerseList[SelectionAnchor.verse];
  Key(plat::KeyDelete);
  EXPECT_EQ(SelectionOwner, SelectNone);
  EXPECT_TRUE(Greyed(CmdCopy));
  // The click hit the top entry, which was again the last one, so the top moves up once more and
  // shows another verse.
  EXPECT_NE(VerseList[VerseListTop], anchorVerse);
  EXPECT_EQ(VerseListCount, count - 2);
  // This search finds a single verse, so one Delete empties the list, and with it the Reference
  // List and both status parts.
  Search(CmdWordSearch, {"faith hope charity"});
  Key(plat::KeyDelete);
  EXPECT_EQ(VerseListCount, 0);
  EXPECT_EQ(VerseList[0], NoVerse);
  EXPECT_EQ(plat::ListCount(ReferenceListBox), 0);
  EXPECT_EQ(Status(StatusPartSummary), "");
  EXPECT_EQ(Status(StatusPartEntry), "");
  // Each of these commands needs at least one entry to work on, so an empty list greys them all.
  for (int id : {CmdPrintVerseList, CmdCopyVerseList, CmdCopyVerseReferences, CmdSaveVerseList,
                 CmdNoteForVerseList, CmdReadContext}) {
    EXPECT_TRUE(Greyed(id)) << id;
  }
  Key(plat::KeyDelete);  // nothing left to delete
  EXPECT_EQ(VerseListCount, 0);
}

// A list filled by other means (a note's cross-references) shows from its first entry
// and refills the Reference List, whatever entry the last search had at the top.
TEST_F(VerseListWindowTest, AListFilledByCrossReferencesShowsFromItsFirstEntry) {
  Search(CmdWordSearch, {"charity"});
  Key(plat::KeyEnd);
  // The old top lies beyond the two entries written below. If it were kept, the list would start
  // past its own end.
  ASSERT_GT(VerseListTop, 2);
  const int verses[] = {FindVerse(43, 3, 16), FindVerse(62, 4, 8)};
  for (int i = 0; i < 2; ++i) {
    // The verse numbers and the reference lines are parallel arrays. They are filled index by
    // index, and their two counts are set together.
    VerseList[i] = verses[i];
    FormatReferenceListEntry(verses[i], ReferenceList[i]);
  }
  // The list ends with NoVerse as well as having a count, so both must be set before the hook is
  // called.
  VerseList[2] = NoVerse;
  VerseListCount = ReferenceListCount = 2;
  ASSERT_NE(NotesLinks.verseListFilled, nullptr);
  // The hook stands for the notes side reporting a list it has filled. It has to reset the top and
  // refill the list box from the arrays.
  NotesLinks.verseListFilled();
  EXPECT_EQ(VerseListTop, 0);
  EXPECT_EQ(ReferenceLines(), "John 3:16\n1 John 4:8\n");
  // The verse list labels use the short book name, while the Reference List spells it out.
  EXPECT_EQ(PaintList().front().text, "Joh 3:16 ");
}

TEST_F(VerseListWindowTest, ReadContextFromTheReferenceListGoesTo1JohnNotJohn) {
  Search(CmdWordSearch, {"propitiation"});
  ASSERT_EQ(ReferenceLines(), "Romans 3:25\n1 John 2:2\n1 John 4:10\n");
  plat::TabClick(VerseListTabs, 1);
  // The second tab shows the Reference List and hides the verse list, so reading the context now
  // follows the selected line instead of the top entry.
  pt::PumpEvents();
  EXPECT_FALSE(plat::IsVisible(VerseListView));
  plat::ListSelect(ReferenceListBox, 1);
  // The double click as the list box reports it to the tab control.
  plat::SendTo(VerseListTabs, plat::Message::Command,
               plat::PackWords(ReferenceListId, static_cast<int>(plat::CommandCode::DoubleClick)),
               reinterpret_cast<plat::Param>(ReferenceListBox));
  // The line "1 John 2:2" also contains "John 2:2", so the leading number must be read as part of
  // the name to reach book 62 and not book 43.
  EXPECT_EQ(CurrentVerse, FindVerse(62, 2, 2));
  plat::ListSelect(ReferenceListBox, 2);
  Command(CmdReadContext);
  EXPECT_EQ(CurrentVerse, FindVerse(62, 4, 10));
  plat::TabClick(VerseListTabs, 0);
  pt::PumpEvents();
  // Back on the first page the same command takes the top entry, Romans 3:25, although the third
  // line is still selected in the Reference List.
  Command(CmdReadContext);
  EXPECT_EQ(CurrentVerse, FindVerse(45, 3, 25));
}

TEST_F(VerseListWindowTest, ReferenceListLinesReadBackIntoVerses) {
  // The rows pair names that contain or begin like one another, such as John with 1 John and Jude
  // with Judges, and add one name of several words. An unknown book gives NoVerse.
  const std::pair<const char*, int> rows[] = {
      {"John 3:16", FindVerse(43, 3, 16)},
      {"1 John 3:16", FindVerse(62, 3, 16)},
      {"3 John 1:14", FindVerse(64, 1, 14)},
      {"Song of Solomon 2:1", FindVerse(22, 2, 1)},
      {"Jude 1:3", FindVerse(65, 1, 3)},
      {"Judges 1:3", FindVerse(7, 1, 3)},
      {"Nowhere 1:1", NoVerse},
  };
  for (const auto& [line, verse] : rows) EXPECT_EQ(ParseReferenceListLine(line), verse) << line;
}

TEST_F(VerseListWindowTest, DragSelectsAndCopyWritesOneLinePerEntry) {
  plat::PlaceWindow(VerseListView, 0, 0, 8000, 300);  // every entry on one line
  Search(CmdWordSearch, {"propitiation"});
  PaintList();
  ASSERT_EQ(plat::FocusedWindow(), VerseListView);
  plat::SendTo(VerseListView, plat::Message::LeftDown, plat::MouseLeft, plat::PackWords(5, 5));
  EXPECT_EQ(SelectionOwner, SelectVerseList);
  EXPECT_FALSE(Greyed(CmdCopy));
  // Lines are 20 pixels tall, so y 5 is the first entry and y 25 the second. At x 5 both points
  // lie on a label, so the selection runs from the first label through the second.
  plat::SendTo(VerseListView, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(5, 25));
  plat::SendTo(VerseListView, plat::Message::LeftUp, 0, plat::PackWords(5, 25));
  Key('C', plat::ModControl);
  std::string copy = Clipboard();
  EXPECT_EQ(copy.rfind(" Ro 3:25 Whom God hath set forth", 0), 0u) << copy;
  // This keeps the subtraction below from wrapping around on a short copy.
  ASSERT_GT(copy.size(), 20u);
  // The tail is 19 characters: 8 for "of God; ", 2 for the line break and 9 for the label with its
  // leading and trailing space.
  EXPECT_EQ(copy.substr(copy.size() - 19), "of God; \r\n 1Jo 2:2 ") << copy;
  pt::FailClipboard(true);
  Key('C', plat::ModControl);
  EXPECT_EQ(pt::ShownMessages().back().text, "Could not open Clipboard");
  EXPECT_EQ(pt::ShownMessages().back().caption, "Copy Error");
  pt::FailClipboard(false);
  // A copy whose block cannot be had changes nothing and says nothing.
  size_t shown = pt::ShownMessages().size();
  std::string before = Clipboard();
  // The filter refuses every block until it is removed, so the copy fails before it reaches the
  // clipboard.
  pt::SetAllocationFilter([](size_t) { return false; });
  Key('C', plat::ModControl);
  pt::SetAllocationFilter(nullptr);
  EXPECT_EQ(pt::ShownMessages().size(), shown);
  EXPECT_EQ(Clipboard(), before);
  EXPECT_EQ(SelectionOwner, SelectVerseList);
  // A click below the entries clears the selection.
  pt::Click(VerseListView, 5, 250);
  pt::PumpEvents();
  EXPECT_EQ(SelectionOwner, SelectNone);
  EXPECT_TRUE(Greyed(CmdCopy));
}

// A double click on an entry reads its context, as Enter does, and a drag with the
// button still held after it goes on word by word; a Shift+click moves the end of
// the selection to another entry and keeps its start.
TEST_F(VerseListWindowTest, DoubleClickReadsTheContextAndShiftClickExtends) {
  plat::PlaceWindow(VerseListView, 0, 0, 8000, 300);  // every entry on one line
  Search(CmdWordSearch, {"propitiation"});
  PaintList();
  ASSERT_EQ(plat::FocusedWindow(), VerseListView);
  // Starting from verse 0 makes the jump visible.
  SetCurrentVerse(0);
  pt::DoubleClick(VerseListView, 100, 25);  // a word of 1 John 2:2
  pt::PumpEvents();
  EXPECT_EQ(CurrentVerse, FindVerse(62, 2, 2));
  EXPECT_EQ(plat::FocusedWindow(), VerseListView);

  pt::Click(VerseListView, 100, 5);
  // The double click message is sent without a button release after it, so the move that follows
  // counts as a drag.
  plat::SendTo(VerseListView, plat::Message::LeftDoubleClick, plat::MouseLeft,
               plat::PackWords(100, 5));
  EXPECT_EQ(CurrentVerse, FindVerse(45, 3, 25));
  plat::SendTo(VerseListView, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(100, 25));
  plat::SendTo(VerseListView, plat::Message::LeftUp, 0, plat::PackWords(100, 25));
  EXPECT_EQ(SelectionAnchor.verse, 0);
  EXPECT_EQ(SelectionEnd.verse, 1);

  // A plain click sets a new anchor on the first entry. The Shift press at y 45 then moves only
  // the end, to the third entry, index 2.
  pt::Click(VerseListView, 5, 5);
  plat::SendTo(VerseListView, plat::Message::LeftDown, plat::MouseLeft | plat::MouseShift,
               plat::PackWords(5, 45));
  plat::SendTo(VerseListView, plat::Message::LeftUp, plat::MouseShift, plat::PackWords(5, 45));
  EXPECT_EQ(SelectionAnchor.verse, 0);
  EXPECT_EQ(SelectionEnd.verse, 2);
  Key('C', plat::ModControl);
  std::string copy = Clipboard();
  EXPECT_EQ(copy.rfind(" Ro 3:25 Whom God hath set forth", 0), 0u) << copy;
  EXPECT_NE(copy.find("\r\n 1Jo 4:10 "), std::string::npos) << copy;
  // A double click below the entries reads nothing.
  SetCurrentVerse(0);
  // The three entries take up y 0 to 59, so y 250 is inside the window but below the text.
  pt::DoubleClick(VerseListView, 5, 250);
  pt::PumpEvents();
  EXPECT_EQ(CurrentVerse, 0);
}

TEST_F(VerseListWindowTest, ContextMenuNamesTheTargetAndSearchesTheSelection) {
  plat::PlaceWindow(VerseListView, 0, 0, 8000, 300);
  Search(CmdWordSearch, {"propitiation"});
  FocusList();
  // A choice of 0 picks nothing, so the menu can be read without running a command.
  pt::ScriptPopupChoice(0);
  pt::Click(VerseListView, 5, 5, pt::Button::Right);
  pt::PumpEvents();
  std::string rows;
  for (const pt::PopupRow& r : pt::LastPopupRows()) {
    // A minus marks a greyed row. Separators have no text and show up as two bars in a row.
    rows += (r.greyed ? "-" : "") + r.text + "|";
  }
  // Without a selection the rows that work on selected text are greyed, and the others name the
  // entry under the pointer.
  EXPECT_EQ(rows,
            "-Copy Selected Text\tCtrl+C|Copy Verse List\tF7|Save Verse List...|"
            "Print Verse List...||Read Context of Ro 3:25\tEnter, F12||Delete Ro 3:25 From "
            "List\tDelete||Go to Note (Ro 3:25)\tF9||-Word Search with Selected Text...|"
            "-Phrase Search with Selected Text...|-Search Notes with Selected Text...|"
            "Strong's Number...\tCtrl+J|");
  // Select "Whom God hath" of the second entry and search it.
  TextPosition start = NoPosition, end = NoPosition;
  ASSERT_TRUE(HitTestVerseList(100, 25, &start));
  plat::SendTo(VerseListView, plat::Message::LeftDown, plat::MouseLeft, plat::PackWords(100, 25));
  plat::SendTo(VerseListView, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(160, 25));
  ASSERT_TRUE(HitTestVerseList(160, 25, &end));
  std::string field;
  // The driver only reads the field, so the dialog closes with Cancel and the list and its
  // selection stay as they are for the comparison below.
  pt::DriveNextDialog([&](plat::Window d) { field = plat::ItemText(d, SearchTextCombo, 200); });
  pt::ScriptPopupChoice(CmdWordSearch);
  pt::Click(VerseListView, 100, 25, pt::Button::Right);
  pt::PumpEvents();
  EXPECT_EQ(pt::RunDialogNames().back(), "WordSearch");
  // The caller owns the returned block and has to release it with FreeBlock.
  char* selected = BuildVerseListSelectionText();
  ASSERT_NE(selected, nullptr);
  std::string letters;
  // The dialog field holds only the letters and spaces of the selection, so the same filter is
  // applied here before comparing.
  for (const char* p = selected; *p; ++p) {
    if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || *p == ' ') letters += *p;
  }
  plat::FreeBlock(selected);
  EXPECT_EQ(field, letters);
  EXPECT_FALSE(field.empty());
}

// A screen reader hears the status bar's parts, each toolbar button by its tooltip,
// the entries the verse list drew with its selection, and the Reference List lines.
TEST_F(VerseListWindowTest, ScreenReadersHearTheStatusBarToolbarAndResults) {
  plat::PlaceWindow(VerseListView, 0, 0, 8000, 300);
  Search(CmdWordSearch, {"propitiation"});
  PaintList();
  pt::AccessibleNode bar = pt::AccessibleTreeOf(StatusBarWnd);
  EXPECT_EQ(bar.role, "status bar");
  ASSERT_EQ(bar.children.size(), 5u);
  const std::string parts[] = {"3 verses, 3 occurrences", "Romans 3:25", "", "Genesis 1:1",
                               "Ge 1:1 - Re 22:21"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(bar.children[i].role, "label") << i;
    if (i == 2) continue;  // the notes pane's verse
    EXPECT_EQ(bar.children[i].name, parts[i]) << i;
  }
  // Stepping down changes the top entry, and the status part for the entry must follow it.
  Key(plat::KeyDown);
  PaintList();
  EXPECT_EQ(pt::AccessibleTreeOf(StatusBarWnd).children[1].name, "1 John 2:2");

  int buttons = 0;
  for (const pt::AccessibleNode& b : pt::AccessibleTreeOf(ToolbarWnd).children) {
    // Children with other roles are passed over, so the count covers only what can be pressed or
    // checked.
    if (b.role != "push button" && b.role != "check box") continue;
    ++buttons;
    EXPECT_FALSE(b.name.empty()) << b.role;
  }
  EXPECT_EQ(buttons, 22);
  bool named = false;
  for (const pt::AccessibleNode& b : pt::AccessibleTreeOf(ToolbarWnd).children) {
    // The tooltip names the current top entry in its short form, which is why it is looked for
    // after the step down.
    named |= b.name == "Read Context of 1Jo 2:2 (F12)";
  }
  EXPECT_TRUE(named);

  plat::SendTo(VerseListView, plat::Message::LeftDown, plat::MouseLeft, plat::PackWords(5, 5));
  PaintList();
  pt::AccessibleNode list = pt::AccessibleTreeOf(VerseListView);
  EXPECT_EQ(list.name, "Verse List");
  // The accessible text starts at the top entry, now 1 John 2:2, with each later entry on a line
  // of its own. Romans 3:25 has scrolled out and is not in it.
  EXPECT_EQ(list.text.rfind("1Jo 2:2 And he is the propitiation for our sins", 0), 0u) << list.text;
  EXPECT_NE(list.text.find("\n1Jo 4:10 Herein is love"), std::string::npos) << list.text;
  // The selection is given as offsets into that text with the end exclusive. The click was on the
  // label, so the range covers the label and its trailing space.
  EXPECT_EQ(list.text.substr(list.selStart, list.selEnd - list.selStart), "1Jo 2:2 ");

  pt::AccessibleNode references = pt::AccessibleTreeOf(ReferenceListBox);
  EXPECT_EQ(references.name, "Reference List");
  std::string items;
  for (const pt::AccessibleNode& item : references.children) {
    if (item.role == "list item") items += item.name + "|";
  }
  // The Reference List reports all three lines, whatever entry the verse list has at its top.
  EXPECT_EQ(items, "Romans 3:25|1 John 2:2|1 John 4:10|");
}

}  // namespace
