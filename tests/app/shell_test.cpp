// The shell started offscreen: start-up success and failure, the layout, the menu and
// toolbar state, accelerators, tooltips, tabs, dialog centring and help.
#include "app/shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/bookmarks.h"
#include "app/layout_math.h"
#include "app/menu_state.h"
#include "app/shell_state.h"
#include "platform/bars.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "res/commands.h"
#include "res/resources.h"
#include "res/window_ids.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "shell_fixture.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"
#include "views/passage_window.h"
#include "views/verse_list_window.h"

namespace {

using plat::testing::ShownMessages;

// Returns the masked bit, not a bool, so callers compare it with 0. Use it for IDs the menu holds:
// ShellState below takes a negative state to mean no such item, and the mask would hide that sign.
int CheckedBit(int id) {
  return plat::ItemState(MainMenu, id) & plat::MenuChecked;
}

// The folders are fresh from SetUp and no data is copied in, so the first file the start looks for
// is already missing. The failed start must leave neither a window nor a file behind.
TEST_F(ShellTest, StartUpInAnEmptyFolderFailsWithTheMessageAndWritesNothing) {
  EXPECT_EQ(StartQuillmere(plat::ShowMode::Normal), nullptr);
  // This has to be an ASSERT: with no box shown, taking element 0 below would read past the end.
  ASSERT_EQ(ShownMessages().size(), 1u);
  const plat::testing::ShownMessage& box = ShownMessages()[0];
  EXPECT_EQ(box.text, std::string(StartupFailureText) + "\n\n_avwrds.dat is missing.");
  EXPECT_EQ(box.caption, "Initialization failure");
  EXPECT_EQ(box.icon, plat::MessageIcon::Stop);
  EXPECT_EQ(box.buttons, plat::MessageButtons::Ok);
  EXPECT_FALSE(box.hadOwner);
  // WorkFiles puts a space after each name, so only a folder with no entries gives an empty
  // string.
  EXPECT_EQ(WorkFiles(), "");
  EXPECT_EQ(testsupport::ReadFile(folders->profile() + "/Quillmere.INI"), "");
  EXPECT_EQ(MainWindow, nullptr);
  EXPECT_FALSE(StartupComplete);
}

TEST_F(ShellTest, StartUpFailureNamesTheMissingOrDamagedFile) {
  testsupport::CopyDataFiles(folders->work());
  // The bare name is resolved against the current directory, so this relies on that being the
  // working folder the data was just copied to.
  ASSERT_TRUE(plat::DeleteFileNamed("_avwidx.dat"));
  EXPECT_EQ(StartQuillmere(plat::ShowMode::Normal), nullptr);
  // Copying again puts the deleted index back, so the second start can fail only because of the
  // text file.
  testsupport::CopyDataFiles(folders->work());
  std::string text = testsupport::ReadFile(folders->work() + "/_avtext.dat");
  // The zero bytes come from the count constructor, because a string literal of zeros would be
  // taken as ending at its first one.
  testsupport::WriteFile(folders->work() + "/_avtext.dat", text + std::string(8, '\0'));
  EXPECT_EQ(StartQuillmere(plat::ShowMode::Normal), nullptr);
  // The list of shown boxes runs on across both starts, so the first failure is at 0 and the
  // second at 1.
  ASSERT_EQ(ShownMessages().size(), 2u);
  const std::string common = std::string(StartupFailureText) + "\n\n";
  EXPECT_EQ(ShownMessages()[0].text, common + "_avwidx.dat is missing.");
  EXPECT_EQ(ShownMessages()[1].text,
            common + "_avtext.dat has bytes after the zero byte of the last verse.");
}

TEST_F(ShellTest, DamageAReadMeetsInTheDataIsToldOnceAfterTheCommand) {
  // The test copies the data and starts the shell itself. StartWithData would copy the data files
  // again, over the damage made here.
  testsupport::CopyDataFiles(folders->work());
  std::string text = testsupport::ReadFile(folders->work() + "/_avtext.dat");
  // One byte is changed in place, so the file keeps its length and still ends in a zero byte. The
  // load accepts it, and the fault shows only when the verse is read.
  text[text.find('\0')] = ' ';  // Genesis 1:1 runs into 1:2
  testsupport::WriteFile(folders->work() + "/_avtext.dat", text);
  ASSERT_NE(StartQuillmere(plat::ShowMode::Normal), nullptr);
  plat::testing::PumpEvents();
  // Two commands are sent, yet exactly one box is expected: the second must not report the same
  // damage again.
  SendCommand(CmdNextChapter);
  SendCommand(CmdNextChapter);
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].caption, "Error");
  EXPECT_EQ(ShownMessages()[0].text,
            "A data file is damaged:\n\n_avtext.dat has a verse that does not end where the "
            "next begins.");
  EXPECT_EQ(ShownMessages()[0].icon, plat::MessageIcon::Stop);
}

// The first paint meets the damage: the box comes at start-up, once, before any
// command; it used to wait for the first command, so a start showed Genesis 1:1
// empty without a word.
TEST_F(ShellTest, DamageTheFirstPaintMeetsIsToldAtStartOnce) {
  testsupport::CopyDataFiles(folders->work());
  std::string text = testsupport::ReadFile(folders->work() + "/_avtext.dat");
  // With the zero bytes turned to spaces, whichever verse the first paint reads runs into the
  // next, unless it is the last one.
  for (char& byte : text)
    if (byte == '\0') byte = ' ';
  text.back() = '\0';  // every verse's end gone but the last, which the load checks
  testsupport::WriteFile(folders->work() + "/_avtext.dat", text);
  ASSERT_NE(StartQuillmere(plat::ShowMode::Normal), nullptr);
  plat::testing::PumpEvents();
  // No command has been sent yet, so this box can only come from the start and its first paint.
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].caption, "Error");
  EXPECT_EQ(ShownMessages()[0].text,
            "A data file is damaged:\n\n_avtext.dat has a verse that does not end where the "
            "next begins.");
  // A forced repaint and then a command read the damaged text again. The count must stay at 1,
  // which shows that the report is made once per run and not once per read.
  plat::Invalidate(PassageWindow, true);
  plat::testing::PumpEvents();
  SendCommand(CmdNextChapter);
  EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(ShellTest, StartUpShowsEveryPaneTheBarsAndTheStartMenuState) {
  plat::Window w = StartWithData();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(StartupComplete);
  EXPECT_TRUE(ShownMessages().empty());
  EXPECT_EQ(SplashWnd, nullptr);
  // The two windows left out of this list, the reference list and the note editor, are checked as
  // hidden just below.
  for (plat::Window pane : {ToolbarWnd, StatusBarWnd, VerseListTabs, PassageTabs, NotesTabs,
                            VerseListView, PassageWindow, NoteView}) {
    EXPECT_TRUE(plat::IsVisible(pane)) << plat::IdOf(pane);
  }
  EXPECT_FALSE(plat::IsVisible(ReferenceListBox));
  EXPECT_FALSE(plat::IsVisible(NoteEditorWnd));
  EXPECT_EQ(plat::WindowText(w), "Quillmere97");
  EXPECT_EQ(plat::TabText(VerseListTabs, 0), "Verse List");
  EXPECT_EQ(plat::TabText(VerseListTabs, 1), "Reference List");
  EXPECT_EQ(plat::TabText(PassageTabs, 0), "Passage");
  EXPECT_EQ(plat::StatusText(StatusBarWnd, StatusPartRange), "Ge 1:1 - Re 22:21");
  // The Devotional menu is gone while there is no devotional set.
  EXPECT_EQ(plat::TopLevelCount(MainMenu), 9);
  EXPECT_EQ(plat::TopLevelText(MainMenu, 6), "&Options");
  for (int id : {CmdPrintVerseList, CmdCut, CmdCopy, CmdPaste, CmdCopyVerseList,
                 CmdCopyVerseReferences, CmdSaveVerseList, CmdPreviousChapter, CmdNextChapter,
                 CmdPreviousBook, CmdNextBook, CmdReadContext, CmdNoteForVerseList}) {
    EXPECT_TRUE(IsCommandGreyed(id)) << id;
  }
  for (int id : {CmdViewVerseList, CmdViewPassage, CmdViewNotes, CmdViewToolbar, CmdItalicsItalic,
                 CmdBindNotes})
    EXPECT_TRUE(IsCommandChecked(id)) << id;
  for (int id : {CmdParagraphFormat, CmdItalicsBrackets, CmdItalicsNormal})
    EXPECT_FALSE(IsCommandChecked(id)) << id;
  // Button states are compared whole rather than by one bit, so an extra flag fails the test as
  // well as a missing one.
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdViewVerseList), plat::ToolEnabled | plat::ToolChecked);
  // A greyed command shows as ToolIndeterminate on its button, not merely as a button without
  // ToolEnabled. The accelerator test below relies on the same pairing.
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdCopyVerseList), plat::ToolIndeterminate);
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdWordSearch), plat::ToolEnabled);
  const std::span<const int> parts = plat::StatusParts(StatusBarWnd);
  ASSERT_EQ(parts.size(), static_cast<size_t>(StatusPartCount));
  // An edge of -1 makes the last part run to the right end of the bar. It isn't a pixel position,
  // so code that works out widths must treat this part separately.
  EXPECT_EQ(parts[StatusPartRange], -1);
}

// The notifications, the tab filter and the note editor's layout find the windows by
// these IDs under these parents.
TEST_F(ShellTest, EveryChildWindowCarriesItsIdUnderItsParent) {
  ASSERT_NE(StartWithData(), nullptr);
  struct Row {
    plat::Window parent;
    int id;
    plat::Window child;
  };
  // The parents form a chain for the notes: the main window holds NotesTabs, that holds NotesWnd,
  // and that holds NoteView. A lookup by ID has to start from the direct parent given here.
  const Row rows[] = {
      {MainWindow, ToolbarId, ToolbarWnd},
      {MainWindow, StatusBarId, StatusBarWnd},
      {MainWindow, VerseListTabsId, VerseListTabs},
      {MainWindow, PassageTabsId, PassageTabs},
      {MainWindow, NotesTabsId, NotesTabs},
      {MainWindow, NoteEditorFrameId, NoteEditorWnd},
      {VerseListTabs, VerseListViewId, VerseListView},
      {VerseListTabs, ReferenceListId, ReferenceListBox},
      {PassageTabs, PassageWindowId, PassageWindow},
      {NotesTabs, NotesWindowId, NotesWnd},
      {NotesWnd, NoteViewId, NoteView},
      {NoteEditorWnd, NoteEditorId, NoteEditor},
  };
  for (const Row& r : rows) {
    // Without this check a window that was never created could pass, since a null child would
    // equal a lookup that finds nothing.
    ASSERT_NE(r.child, nullptr) << r.id;
    EXPECT_EQ(plat::ChildById(r.parent, r.id), r.child) << r.id;
  }
  // The editor's buttons have no variable of their own to compare with, so each is looked up by ID
  // and recognised by its caption.
  const std::pair<int, const char*> buttons[] = {
      {NoteSaveButton, "Save"}, {NoteCancelButton, "Cancel"}, {NoteHelpButton, "Help"}};
  for (const auto& [id, text] : buttons) {
    EXPECT_EQ(plat::WindowText(plat::ChildById(NoteEditorWnd, id)), text) << id;
  }
}

// A 16 point desktop font: the status parts keep room for their texts and the
// dialogs grow with the font; without it the parts are the fractions' at 800 pixels.
TEST_F(ShellTest, StatusPartsAndDialogsFollowTheDesktopFont) {
  // Reads the live status bar at each call, so the same check serves before and after the restart
  // with the larger font.
  auto partsFit = [] {
    const std::span<const int> edges = plat::StatusParts(StatusBarWnd);
    const int width = plat::ClientSize(StatusBarWnd).width;
    // A part's width is its right edge less the edge before it, so part must be at least 1. The
    // last part's edge is -1, and the bar's own width stands in for it: with a bar of 800 and a
    // previous edge of 600, the range part has 200 pixels.
    auto fits = [&](int part, const char* text) {
      const int right = part == StatusPartRange ? width : edges[part];
      return right - edges[part - 1] >= plat::StatusTextWidth(StatusBarWnd, text);
    };
    return fits(StatusPartEntry, "1 Thessalonians 5:28") && fits(StatusPartNote, "Psa 119:176") &&
           fits(StatusPartPassage, "Song of Solomon 8:14") &&
           fits(StatusPartRange, "Ge 1:1 - Re 22:21");
  };
  // Opens the Go to Verse dialog and returns its client size. If no dialog comes up, the size
  // stays 0 by 0.
  auto goToVerseSize = [] {
    plat::Size size{};
    // The driver must be set before the command that opens the dialog. It writes to the local size
    // through a reference, so it has to run before this lambda returns.
    plat::testing::DriveNextDialog([&size](plat::Window d) { size = plat::ClientSize(d); });
    SendCommand(CmdGoToVerse);
    return size;
  };
  ASSERT_NE(StartWithData(), nullptr);
  // The edges depend on the width of the bar, so both starts are measured at the same client size.
  ResizeClient(800, 600);
  const plat::Size small = goToVerseSize();
  // Holds the edges of the parts before the last one. StatusPartRange is the last part's index and
  // therefore also the number of parts before it.
  int fractions[StatusPartRange];
  ComputeStatusEdges(plat::ClientSize(StatusBarWnd).width, fractions);
  const std::span<const int> edges = plat::StatusParts(StatusBarWnd);
  // Only the first StatusPartRange edges are compared; the last is the -1 that ComputeStatusEdges
  // isn't asked for here.
  EXPECT_TRUE(std::equal(fractions, fractions + StatusPartRange, edges.begin()));
  EXPECT_TRUE(partsFit());
  // The first shell is closed and its events are run before the font changes, so the second start
  // builds its windows anew in the same folders.
  plat::SendTo(MainWindow, plat::Message::Close);
  plat::testing::PumpEvents();

  plat::testing::UseApplicationFont(std::make_pair("DejaVu Sans", 16));
  ASSERT_NE(StartWithData(), nullptr);
  ResizeClient(800, 600);
  EXPECT_EQ(plat::StatusText(StatusBarWnd, StatusPartRange), "Ge 1:1 - Re 22:21");
  EXPECT_TRUE(partsFit());
  const plat::Size large = goToVerseSize();
  // The dialog must grow by more than half. The arithmetic is in whole numbers: a small width of
  // 301 gives 903 / 2 = 451, so the large one must be at least 452.
  EXPECT_GT(large.width, small.width * 3 / 2);
  EXPECT_GT(large.height, small.height * 3 / 2);
}

TEST_F(ShellTest, MaxedOpensTheWindowMaximized) {
  // The key is written before the start, because the shell takes its placement from the profile
  // while starting.
  ASSERT_TRUE(plat::WriteProfileString("Quillmere.INI", "MISC", "Maxed", "1"));
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_TRUE(plat::IsMaximized(MainWindow));
}

TEST_F(ShellTest, DamagedPlacementKeysStillOpenTheWindow) {
  // The four keys are damaged together: two positions far off any screen, a negative width and a
  // height that is no number.
  const std::pair<const char*, const char*> keys[] = {
      {"XPos", "-100000"}, {"YPos", "99999999"}, {"Width", "-5"}, {"Height", "abc"}};
  for (const auto& [key, value] : keys) {
    ASSERT_TRUE(plat::WriteProfileString("Quillmere.INI", "MISC", key, value));
  }
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_TRUE(plat::IsVisible(MainWindow));
  // The shell must still answer a resize after such a start, even at a size this small.
  ResizeClient(300, 200);
  EXPECT_TRUE(plat::IsVisible(PassageTabs));
}

// Rows: client size and which of verse list, passage, notes and toolbar are shown.
struct LayoutRow {
  int width, height;
  bool list, passage, notes, bar;
};

// The view commands toggle, so the command is sent only when the pane isn't already as wanted.
// With a flag of 1, asking for false sends it and asking for true sends nothing. Any nonzero flag
// counts as shown, and the command changes the flag, not this function.
void SetFlag(int id, int* flag, bool on) {
  if ((*flag != 0) != on) SendCommand(id);
}

TEST_F(ShellTest, PanesAreLaidOutForClientSizesAndShownPanes) {
  ASSERT_NE(StartWithData(), nullptr);
  const LayoutRow rows[] = {
      {640, 480, true, true, true, true},     {641, 479, true, true, true, true},
      {1001, 700, true, true, true, false},   {800, 600, false, true, true, true},
      {800, 600, false, false, true, true},   {800, 600, true, false, false, true},
      {800, 600, false, false, false, false},
  };
  // All rows run in one shell, so each begins with the panes the row before it left. The flags are
  // set first and the size sent last, so the final layout sees both.
  for (const LayoutRow& r : rows) {
    SetFlag(CmdViewVerseList, &VerseListWindow, r.list);
    SetFlag(CmdViewPassage, &ReadWindow, r.passage);
    SetFlag(CmdViewNotes, &NotesWindow, r.notes);
    SetFlag(CmdViewToolbar, &ToolBar, r.bar);
    ResizeClient(r.width, r.height);
    // The heights of the bars are measured from the live windows and passed to ComputeLayout, so
    // the expected places hold whatever font the bars use.
    const int status = plat::ClientSize(StatusBarWnd).height;
    const int bar = plat::ClientSize(ToolbarWnd).height;
    const LayoutResult want = ComputeLayout(
        LayoutInput{r.width, r.height, status, bar, r.list, r.passage, r.notes, r.bar});
    EXPECT_EQ(plat::IsVisible(ToolbarWnd), r.bar) << r.width;
    // The panes start 2 pixels below the toolbar: a bar 28 high gives a top of 30. With the bar
    // hidden they start at 0, though the hidden window still has a height.
    EXPECT_EQ(want.top, r.bar ? bar + 2 : 0);
    const std::pair<plat::Window, PaneRect> panes[] = {
        {VerseListTabs, want.verseList}, {PassageTabs, want.passage}, {NotesTabs, want.notes}};
    for (const auto& [tabs, pane] : panes) {
      EXPECT_EQ(plat::IsVisible(tabs), pane.shown) << plat::IdOf(tabs) << " at " << r.width;
      // A hidden pane is checked for visibility only; its rectangle isn't compared.
      if (!pane.shown) continue;
      const plat::Rect got = PlaceOf(tabs);
      EXPECT_EQ(got.left, pane.x) << plat::IdOf(tabs) << " at " << r.width;
      EXPECT_EQ(got.top, pane.y) << plat::IdOf(tabs) << " at " << r.width;
      EXPECT_EQ(got.Width(), pane.width) << plat::IdOf(tabs) << " at " << r.width;
      EXPECT_EQ(got.Height(), pane.height) << plat::IdOf(tabs) << " at " << r.width;
    }
    if (r.notes) {
      // Whatever else is shown, the notes end where the status bar begins: a client height of 480
      // and a bar of 20 give a bottom of 460.
      EXPECT_EQ(PlaceOf(NotesTabs).bottom, r.height - status) << r.width;
      // The note view fills the notes window, which fills the tabs' display area.
      const plat::Rect area =
          plat::TabDisplayArea(NotesTabs, plat::Rect{0, 0, want.notes.width, want.notes.height});
      // This rectangle is in screen coordinates while the area is relative to the tabs, so only
      // the widths and heights can be compared.
      const plat::Rect view = plat::OuterRect(NoteView);
      EXPECT_EQ(view.Width(), area.Width()) << r.width;
      EXPECT_EQ(view.Height(), area.Height()) << r.width;
    }
    if (r.list) {
      // Both pages are children of VerseListTabs, so PlaceOf gives them in the same coordinates.
      // They must line up even though only one of them is visible.
      const plat::Rect page = PlaceOf(VerseListView);
      const plat::Rect list = PlaceOf(ReferenceListBox);
      EXPECT_EQ(page.left, list.left);
      EXPECT_EQ(page.Width(), list.Width());
      EXPECT_GT(page.Height(), 0);
    }
  }
}

TEST_F(ShellTest, ViewCommandsMoveMenuItemAndButtonTogether) {
  ASSERT_NE(StartWithData(), nullptr);
  // The key goes to the passage window and not to the main window, so this also shows that
  // accelerators work while a pane has the focus.
  plat::testing::SendKey(PassageWindow, plat::KeyF1 + 1);  // F2
  EXPECT_EQ(VerseListWindow, 0);
  EXPECT_EQ(CheckedBit(CmdViewVerseList), 0);
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdViewVerseList), plat::ToolEnabled);
  EXPECT_FALSE(plat::IsVisible(VerseListTabs));
  SendCommand(CmdViewVerseList);
  EXPECT_EQ(VerseListWindow, 1);
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdViewVerseList), plat::ToolEnabled | plat::ToolChecked);
  EXPECT_TRUE(plat::IsVisible(VerseListTabs));
  SendCommand(CmdViewToolbar);
  EXPECT_FALSE(plat::IsVisible(ToolbarWnd));
  // Hiding the toolbar must lay the panes out again and not just hide the bar, so the tabs move up
  // to 0 and later back below it.
  EXPECT_EQ(PlaceOf(VerseListTabs).top, 0);
  SendCommand(CmdViewToolbar);
  EXPECT_TRUE(plat::IsVisible(ToolbarWnd));
  EXPECT_EQ(PlaceOf(VerseListTabs).top, plat::ClientSize(ToolbarWnd).height + 2);
}

TEST_F(ShellTest, AcceleratorsReachTheirCommandsUnlessTheItemIsGreyed) {
  ASSERT_NE(StartWithData(), nullptr);
  SetCommandEnabled(CmdViewPassage, false);
  // Greying takes the checked look off the button although the pane is still shown. Enabling the
  // item again must bring the check back, as tested below.
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdViewPassage), plat::ToolIndeterminate);
  plat::testing::SendKey(VerseListView, plat::KeyF1 + 2);  // F3: greyed, nothing
  EXPECT_EQ(ReadWindow, 1);
  SetCommandEnabled(CmdViewPassage, true);
  EXPECT_EQ(plat::ToolStateOf(ToolbarWnd, CmdViewPassage), plat::ToolEnabled | plat::ToolChecked);
  plat::testing::SendKey(VerseListView, plat::KeyF1 + 2);
  EXPECT_EQ(ReadWindow, 0);
  // Alt+2 has no menu item: it always arrives, focuses the passage and shows its pane.
  plat::testing::SendKey(VerseListView, '2', plat::ModAlt);
  EXPECT_EQ(ReadWindow, 1);
  EXPECT_EQ(plat::FocusedWindow(), PassageWindow);
  // Alt+1 is sent while the passage has the focus, so the focus has to move for the next check to
  // hold.
  plat::testing::SendKey(PassageWindow, '1', plat::ModAlt);
  EXPECT_EQ(plat::FocusedWindow(), VerseListView);
  plat::testing::SendKey(PassageWindow, plat::KeyF1);
  EXPECT_EQ(plat::ShownHelpTopic(), "ID_Contents");
}

TEST_F(ShellTest, SendCommandIfClearSendsOnlyForClearItems) {
  ASSERT_NE(StartWithData(), nullptr);
  // A false result means that nothing was sent. Sending a toggle for a pane already shown would
  // hide it.
  EXPECT_FALSE(SendCommandIfClear(CmdViewVerseList));  // checked: the pane is shown already
  EXPECT_EQ(VerseListWindow, 1);
  SendCommand(CmdViewVerseList);
  EXPECT_TRUE(SendCommandIfClear(CmdViewVerseList));  // hidden: shows it
  EXPECT_EQ(VerseListWindow, 1);
  // The pane is hidden first so that its item is unchecked. Being greyed is then the only thing
  // that can stop the command.
  SendCommand(CmdViewNotes);
  SetCommandEnabled(CmdViewNotes, false);
  EXPECT_FALSE(SendCommandIfClear(CmdViewNotes));  // greyed
  EXPECT_EQ(NotesWindow, 0);
  EXPECT_FALSE(SendCommandIfClear(CmdFocusVerseList));  // no menu item
  EXPECT_FALSE(SendCommandIfClear(9999));
}

TEST_F(ShellTest, TooltipsByCommand) {
  ASSERT_NE(StartWithData(), nullptr);
  // The verse list is still empty here, so the two tips that depend on it use their general
  // wording, while the passage tip already names Genesis 1:1.
  const std::pair<int, const char*> rows[] = {
      {CmdHelpTopics, "Help (F1)"},
      {CmdWordSearch, "Word(s) Search (Alt+W, Ctrl+F)"},
      {CmdPhraseSearch, "Phrase Search (Alt+P, Ctrl+Shift+F)"},
      {CmdGoToVerse, "Go to a Verse (Alt+G, Ctrl+L)"},
      {CmdWordListSearch, "Word(s) Search with word list (Alt+L)"},
      {CmdViewVerseList, "Show/Hide Verse List Window (F2)"},
      {CmdCopyVerseReferences, "Copy the Reference List (F8)"},
      {CmdCut, "Cut (Ctrl+X)"},
      {CmdVerseForNote, "Read Verse for Current Note (F11)"},
      {CmdReadContext, "Read Context of Verse in Verse List (F12)"},
      {CmdNoteForVerseList, "Note for Verse in Verse List (F9)"},
      {CmdNoteForPassage, "Note for Ge 1:1 (F10)"},
  };
  for (const auto& [command, text] : rows) {
    EXPECT_EQ(plat::ToolTipOf(ToolbarWnd, command), text) << command;
  }
  // Verses are numbered from 0: Genesis 1 has 31 verses, 0 to 30, so 31 is Genesis 2:1 and 42 is
  // 2:12. NoVerse ends the list and isn't counted in VerseListCount.
  VerseList[0] = 42;  // Genesis 2:12
  VerseList[1] = NoVerse;
  VerseListCount = 1;
  // Nothing is sent or repainted after the list is filled, so the tip has to be made from the list
  // when it is asked for.
  EXPECT_EQ(plat::ToolTipOf(ToolbarWnd, CmdReadContext), "Read Context of Ge 2:12 (F12)");
  EXPECT_EQ(plat::ToolTipOf(ToolbarWnd, CmdNoteForVerseList), "Note for Ge 2:12 (F9)");
}

// The keys after a tab in a context-menu row, or in brackets at the end of a tip.
std::string ShownKeys(const std::string& text, bool tip) {
  // A menu row such as "Cut", a tab and "Ctrl+X" gives "Ctrl+X"; a row without a tab has no keys
  // and gives an empty string.
  if (!tip) {
    size_t tab = text.find('\t');
    return tab == std::string::npos ? "" : text.substr(tab + 1);
  }
  // The search runs from the end for a space and a bracket, so the "(s)" in "Word(s)" isn't taken
  // for keys. For "Help (F1)" open is 4 and the size 9, so 9 - 4 - 3 = 2 characters are taken from
  // position 6: "F1". An empty text finds no bracket, so back() isn't called on it.
  size_t open = text.rfind(" (");
  return open == std::string::npos || text.back() != ')'
             ? ""
             : text.substr(open + 2, text.size() - open - 3);
}

// Every context-menu row (passage, verse list, note view) and toolbar tip of a command the main
// menu shows keys for shows the same keys (a list's Enter may come first), and none shows keys the
// main menu does not.
TEST_F(ShellTest, ContextMenusAndTipsShowTheKeysOfTheMainMenu) {
  ASSERT_NE(StartWithData(), nullptr);
  plat::Menu bar = plat::MenuOf(MainWindow);
  auto menuKeys = [bar](int id) { return ShownKeys(plat::ItemText(bar, id), false); };
  VerseList[0] = 42;  // Genesis 2:12
  VerseList[1] = NoVerse;
  VerseListCount = 1;
  // Counts the compared rows that have keys in the main menu. Together with sawNoteView it keeps
  // the test from passing when the popups gave nothing to compare.
  int checked = 0;
  bool sawNoteView = false;
  for (plat::Window pane : {PassageWindow, VerseListView, NoteView}) {
    ASSERT_NE(pane, nullptr);
    // The popup's answer must be scripted before the click that opens it.
    plat::testing::ScriptPopupChoice(0);
    plat::SendTo(pane, plat::Message::RightDown, 0, plat::PackWords(30, 10));
    plat::testing::PumpEvents();
    for (const plat::testing::PopupRow& r : plat::testing::LastPopupRows()) {
      // Delete is the list's own key; the searches with the selected text are not
      // what their keys open, the empty dialogs.
      const bool ownKeys = r.id == CmdDeleteFromList || r.id == CmdWordSearch ||
                           r.id == CmdPhraseSearch || r.id == CmdSearchNotes ||
                           r.id == CmdWordSearchSelection || r.id == CmdPhraseSearchSelection ||
                           r.id == CmdNoteSearchSelection;
      // Rows of submenus and rows without a command are passed over, as are those whose keys mean
      // something else here.
      if (r.depth != 0 || r.id == 0 || ownKeys) continue;
      std::string shown = ShownKeys(r.text, false), want = menuKeys(r.id);
      // In the verse list Enter carries out the same command, so its row shows that key first: a
      // main menu key of "F12" makes the expected text "Enter, F12".
      if (r.id == CmdReadContext && pane == VerseListView) want = "Enter, " + want;
      EXPECT_EQ(shown, want) << r.text;
      checked += !want.empty();
      sawNoteView = sawNoteView || (pane == NoteView && r.id == CmdEditNote);
    }
  }
  EXPECT_GT(checked, 0) << "no context menu was shown";
  EXPECT_TRUE(sawNoteView) << "the note view's menu was not shown";
  for (const plat::ToolButton& b : ToolbarButtonResource()) {
    if (b.style == plat::ToolStyle::Separator) continue;
    const std::string tip = plat::ToolTipOf(ToolbarWnd, b.command);
    // Two empty strings also match, so a button whose menu item shows no keys must have a tip
    // without any.
    EXPECT_EQ(ShownKeys(tip, true), menuKeys(b.command)) << tip;
  }
}

TEST_F(ShellTest, ReferenceListTabSwapsThePagesAndSurvivesAResize) {
  ASSERT_NE(StartWithData(), nullptr);
  // Puts a text in the entry part so that the tab change has something to clear; with an empty
  // part the check below would prove nothing.
  plat::SetStatusText(StatusBarWnd, StatusPartEntry, "Ge 1:1");
  plat::testing::PumpEvents();
  plat::TabClick(VerseListTabs, 1);
  EXPECT_TRUE(plat::IsVisible(ReferenceListBox));
  EXPECT_FALSE(plat::IsVisible(VerseListView));
  EXPECT_EQ(plat::StatusText(StatusBarWnd, StatusPartEntry), "");
  // A resize lays out both pages of the tab, and that must not bring the hidden one back into
  // view.
  ResizeClient(700, 500);
  EXPECT_FALSE(plat::IsVisible(VerseListView));
  plat::testing::SendKey(PassageWindow, '1', plat::ModAlt);
  // Alt+1 goes to whichever page is showing. The accelerator test sees the same key focus
  // VerseListView, because the first tab is open there.
  EXPECT_EQ(plat::FocusedWindow(), ReferenceListBox);
  plat::TabClick(VerseListTabs, 0);
  EXPECT_TRUE(plat::IsVisible(VerseListView));
  EXPECT_FALSE(plat::IsVisible(ReferenceListBox));
}

TEST_F(ShellTest, AboutBoxIsCentredOnTheMainWindowAndKeptOnTheScreen) {
  ASSERT_NE(StartWithData(), nullptr);
  const plat::Size screen = plat::ScreenSize();
  struct Row {
    int x, y;
  };
  // These push the window off the right, the left and the bottom in turn. At x = -700 a window 640
  // wide ends at -60, so none of it is on the screen.
  const Row rows[] = {{screen.width - 60, 40}, {-700, 40}, {20, screen.height - 30}};
  for (const Row& r : rows) {
    plat::PlaceWindow(MainWindow, r.x, r.y, 640, 480);
    plat::Rect dialog{};
    // The rectangle has to be read before OK is pressed, while the dialog is still open.
    plat::testing::DriveNextDialog([&dialog](plat::Window d) {
      dialog = plat::OuterRect(d);
      plat::testing::PressButton(d, plat::AnswerOk);
    });
    SendCommand(CmdAbout);
    // The place is read back from the window rather than taken from the row, so the expected
    // centre follows where the window really is.
    const plat::Rect main = plat::OuterRect(MainWindow);
    const DialogPlace want =
        ComputeCenteredPlace(dialog.Width(), dialog.Height(), main.left, main.top, main.Width(),
                             main.Height(), screen.width, screen.height);
    EXPECT_EQ(dialog.left, want.x) << r.x;
    EXPECT_EQ(dialog.top, want.y) << r.y;
    // The expected place comes from ComputeCenteredPlace, so these limits check against the screen
    // itself and would catch a mistake in that function.
    EXPECT_GE(dialog.left, 0);
    EXPECT_LE(dialog.right, screen.width);
    EXPECT_LE(dialog.bottom, screen.height);
  }
  ASSERT_FALSE(plat::testing::RunDialogNames().empty());
  EXPECT_EQ(plat::testing::RunDialogNames().back(), "About");
}

TEST_F(ShellTest, EveryHelpTopicOpensAndShutdownClosesTheHelpWindow) {
  ASSERT_NE(StartWithData(), nullptr);
  const char* const topics[] = {
      "ID_SpecifyRange",   "ID_Preface",         "ID_Search_Word",    "ID_Search_WordList",
      "ID_Search_Phrase",  "ID_Search_SetRange", "ID_Read_GoToVerse", "ID_Edit_CopyVerse",
      "ID_Edit_CopyRange", "ID_File_SaveRange",  "ID_Edit_Format",    "ID_File_PrintRange",
      "ID_Notes_Create",   "ID_Notes_GotoVerse", "ID_Notes_Edit",     "ID_Search_Notes",
  };
  for (const char* id : topics) {
    // The result and the topic shown are both checked, since a call could succeed and still open
    // another page. The help file that StartWithData copies is needed for this.
    EXPECT_TRUE(HelpTopic(id)) << id;
    EXPECT_EQ(plat::ShownHelpTopic(), id);
  }
  EXPECT_FALSE(HelpTopic("ID_NoSuchTopic"));
  SendCommand(CmdHelpRange);
  EXPECT_EQ(plat::ShownHelpTopic(), "ID_SpecifyRange");
  SendCommand(CmdHelpPreface);
  EXPECT_EQ(plat::ShownHelpTopic(), "ID_Preface");
  SendCommand(CmdHelpTopics);
  EXPECT_EQ(plat::ShownHelpTopic(), "ID_Contents");
  // The help window is still open at this point, so the exit has to close it. MainWindow becomes
  // null as well, which TearDown allows for.
  SendCommand(CmdExit);  // Exit
  plat::testing::PumpEvents();
  EXPECT_EQ(plat::ShownHelpTopic(), "");
  EXPECT_EQ(MainWindow, nullptr);
}

TEST_F(ShellTest, SplashHoldsTheTitlePictureAtItsRealSize) {
  // Only the template is examined; no shell is started.
  const plat::DialogTemplate& t = SplashTemplate();
  ASSERT_EQ(t.items.size(), 1u);
  const plat::DialogItem& p = t.items[0];
  EXPECT_EQ(p.picture, TitleBitmap);
  // The rectangle takes edges and not sizes, so the width and height are added to the corner
  // before the units are converted to pixels.
  const plat::Rect picture =
      plat::DialogUnitsToPixels(t, plat::Rect{p.x, p.y, p.x + p.width, p.y + p.height});
  EXPECT_GE(picture.Width(), 436 + 2);
  EXPECT_GE(picture.Height(), 97 + 2);
  // This rectangle starts at 0, 0, so its right and bottom are the dialog's size and can be
  // compared directly with the picture's edges.
  const plat::Rect dialog = plat::DialogUnitsToPixels(t, plat::Rect{0, 0, t.width, t.height});
  EXPECT_GE(dialog.right, picture.right);
  EXPECT_GE(dialog.bottom, picture.bottom);
  // These two limits are in dialog units, unlike the pixel sizes compared above.
  EXPECT_GE(t.width, 227);
  EXPECT_GE(t.height, 63);
}

// What the user could see change or find on disk: the passage and the verse list,
// the panes and the focus, every menu item's text and state, the status bar, the
// message boxes shown and the files of the working and profile folders (names,
// sizes and times of the last write).
std::string ShellState(const plat::testing::TestFolders& folders) {
  // Everything goes into one string, so two snapshots can be compared with a single EXPECT_EQ and
  // a failure prints both. Anything added here must stay the same while the shell is idle.
  std::ostringstream state;
  state << "verse " << CurrentVerse << ", list top " << VerseListTop << ", page " << VerseListPage
        << ", entries";
  for (int i = 0; i < VerseListCount; ++i) state << " " << VerseList[i];
  for (plat::Window w : {VerseListView, PassageWindow, NotesWnd, ToolbarWnd, NoteEditorWnd})
    state << (plat::IsVisible(w) ? " shown" : " hidden");
  state << (plat::FocusedWindow() == PassageWindow ? ", passage focused\n" : "\n");
  for (int i = 0; i < plat::TopLevelCount(MainMenu); ++i)
    state << "menu " << plat::TopLevelText(MainMenu, i) << "\n";
  // Tries each number from 0 up and keeps those the menu knows; a negative state means there is no
  // such item.
  for (int id = 0; id <= CmdLastBook; ++id) {
    int itemState = plat::ItemState(MainMenu, id);
    if (itemState >= 0)
      state << id << " " << plat::ItemText(MainMenu, id) << " " << itemState << "\n";
  }
  for (size_t part = 0; part < plat::StatusParts(StatusBarWnd).size(); ++part)
    state << "status " << plat::StatusText(StatusBarWnd, int(part)) << "\n";
  state << ShownMessages().size() << " messages\n";
  for (const std::string& folder : {folders.work(), folders.profile()}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      // The time of the last write shows up a file that was written again with the same contents,
      // which its name and size would not.
      state << entry.path().filename().string() << " " << entry.file_size() << " "
            << entry.last_write_time().time_since_epoch().count() << "\n";
    }
  }
  return state.str();
}

// IDs that no function carries out change nothing at all, on a fresh start and after
// a move of the passage and a search: the gaps of the fixed table, the numbers just
// outside each range, day items past the last verse, and Delete from list with an
// empty list. The ends of each range do reach their function.
TEST_F(ShellTest, CommandsThatNothingCarriesOutChangeNothing) {
  ASSERT_NE(StartWithData(), nullptr);
  // clang-format off
  const int ignored[] = {
      INT_MIN, -1, 0, CmdFirstFixed - 1,                           // below the fixed commands
      104, 107, 115, 117, 118, 124, 136, 168,                      // the gaps of the table
      CmdLastFixed + 1, 999, CmdBookBase, CmdLastBook + 1,         // beside the books
      CmdFirstDayItem - 1, CmdFirstDayItem + VerseCount, INT_MAX,  // no verse of the text
  };
  // clang-format on
  auto expectIgnored = [&](const char* when) {
    // The snapshot is taken once for the whole list, so small changes can't add up unnoticed from
    // one ID to the next.
    const std::string before = ShellState(*folders);
    for (int id : ignored) {
      // The handler is called directly rather than through SendCommand, and the events are then
      // run so that delayed effects and repaints show in the next snapshot.
      OnMainCommand(id, nullptr, 0);
      plat::testing::PumpEvents();
      EXPECT_EQ(ShellState(*folders), before) << when << ", command " << id;
    }
  };
  expectIgnored("after start-up");
  OnMainCommand(CmdDeleteFromList, nullptr, 0);
  EXPECT_EQ(VerseListCount, 0);
  // Book 43 is John. The move and the search give the second pass a passage away from the start
  // and a filled verse list, so a stray command has more it could disturb.
  SetCurrentVerse(FindVerse(43, 3, 16));
  SetSearchText("faith hope charity");
  BooleanType = BooleanAny;
  ASSERT_TRUE(RunSearchAndGather(WordSearchEngine));
  ShowVerseListEntries();
  plat::testing::PumpEvents();
  expectIgnored("after a move and a search");

  // A day item's ID is CmdFirstDayItem plus the verse number. With verses counted from 0, adding
  // LastVerse is the last ID that works and adding VerseCount is the first that is ignored.
  const struct {
    int id;
    int verse;  // the passage's current verse after it
  } ends[] = {
      {CmdFirstBook, FindVerse(1, 1, 1)},
      {CmdLastBook, FindVerse(66, 1, 1)},
      {CmdFirstDayItem, FirstVerse},
      {CmdFirstDayItem + LastVerse, LastVerse},
  };
  // The order makes each command move the passage: to the first book, to the last, back to the
  // first verse and on to the last. None can pass by leaving it where it was.
  for (const auto& end : ends) {
    OnMainCommand(end.id, nullptr, 0);
    EXPECT_EQ(CurrentVerse, end.verse) << "command " << end.id;
  }
  for (int n : {1, BookmarkCount}) {
    // Psalm 119 has 176 verses, so each bookmark number gets a verse of its own and a mix-up
    // between bookmarks would show.
    SetCurrentVerse(FindVerse(19, 119, n));
    OnMainCommand(CmdSetBookmark(n), nullptr, 0);
    // Moves away from the marked verse, so that only a working bookmark can bring the passage back
    // to it.
    SetCurrentVerse(FirstVerse);
    OnMainCommand(CmdGoToBookmark(n), nullptr, 0);
    EXPECT_EQ(CurrentVerse, FindVerse(19, 119, n)) << "bookmark " << n;
  }
  // Covers the whole test: neither the ignored IDs nor the ones carried out may have shown a box.
  EXPECT_TRUE(ShownMessages().empty());
  EXPECT_TRUE(plat::IsWindowAlive(MainWindow));
}

}  // namespace
