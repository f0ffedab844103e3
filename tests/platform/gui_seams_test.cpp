// The layer's pieces with logic, driven through its test seams offscreen:
// accelerators and greyed items, toolbar tooltips, rich-edit byte positions,
// the recording device context, scripted message boxes and dialogs, the clipboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/application.h"
#include "platform/bars.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/file_faults.h"
#include "platform/help.h"
#include "platform/local_date.h"
#include "platform/menu.h"
#include "platform/printing.h"
#include "platform/rich_edit.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "support/temp_folder.h"

namespace {

using namespace plat;
namespace seams = plat::testing;
// F2 is taken as the code right after F1, and both the accelerator table and the simulated key
// press use this one constant, so the two agree.
constexpr int KeyF2 = KeyF1 + 1;

// What the test windows heard; reset by each fixture.
std::vector<int> g_commands;
// One entry per notice; the value 1 means nothing, and tests look at the size.
std::vector<int> g_clipboardNotices;

// Both window classes use this procedure, so a command or clipboard notice lands in the same lists
// whichever window hears it. A test that needs to watch other messages swaps the child's procedure
// with SetWindowProc.
Result TestProc(Window w, Message m, Param first, Param second) {
  switch (m) {
    case Message::Command:
      g_commands.push_back(LowWord(first));
      return 0;
    case Message::ClipboardChanged:
      g_clipboardNotices.push_back(1);
      return 0;
    case Message::Notify: {
      // The second parameter carries a pointer to a structure that begins with a NotifyHeader. The
      // code is read through the header first, because it decides which larger structure the
      // pointer may be cast to.
      auto* h = reinterpret_cast<NotifyHeader*>(second);
      if (h->code == NotifyCode::TooltipText) {
        auto* req = reinterpret_cast<TooltipRequest*>(second);
        // The answer goes into the caller's own buffer, cut to its size. Putting the command
        // number in the text lets a test see which button was asked about.
        std::snprintf(req->text, sizeof req->text, "Tip for %d", req->command);
      }
      return 0;
    }
    // Paints two runs that differ in background mode, with fixed font and colours, so that the
    // recording test can compare each attribute with a known value.
    case Message::Paint: {
      Dc dc = BeginPaint(w);
      Font bold = MakeFont({-16, 700, false, "Times New Roman"});
      Font previous = SelectFont(dc, bold);
      SetTextColour(dc, MakeColour(1, 2, 3));
      SetBackColour(dc, MakeColour(4, 5, 6));
      SetBackMode(dc, BackMode::Opaque);
      PutText(dc, 1, 0, "Gen 1:1 ");
      SetBackMode(dc, BackMode::Transparent);
      // The second run starts where the first ends. With metrics fixed at 8 pixels a byte, the 8
      // bytes of the first run put it at 1 + 64 = 65.
      PutText(dc, 1 + TextExtent(dc, "Gen 1:1 ").width, 0, "In");
      // The earlier font goes back into the context before the bold one is deleted, so the context
      // is not left holding a deleted font.
      SelectFont(dc, previous);
      DeleteFont(bold);
      EndPaint(w, dc);
      return 0;
    }
    default:
      return DefaultProc(w, m, first, second);
  }
}

// One item in each state, plain, greyed and checked, so that the accelerator and state tests can
// tell the three apart by command ID.
constexpr MenuItem kReadItems[] = {
    {CmdWordSearch, "&Word(s)...\tAlt+W", MenuPlain, {}},
    {CmdPreviousChapter, "Previous Chapte&r\tCtrl+PgUp", MenuGreyed, {}},
    {CmdViewVerseList, "&Verse List Window\tF2", MenuChecked, {}},
};
constexpr MenuItem kMenu[] = {{0, "&Read", MenuPlain, kReadItems}};
// Entries are tied to menu items through the command ID alone. The last one has no item in
// kReadItems, which covers a command with no greyed state to consult.
constexpr Accelerator kAccels[] = {{'W', ModAlt, CmdWordSearch},
                                   {KeyPageUp, ModControl, CmdPreviousChapter},
                                   {KeyF2, ModNone, CmdViewVerseList},
                                   {'1', ModAlt, CmdFocusVerseList}};

// Gives each test a new main window with the Read menu and a child inside it, both served by
// TestProc. The classes are registered once for the suite, the windows made and removed around
// each test.
class GuiSeams : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The application has to be running before classes are registered and windows made.
    seams::StartTestApplication();
    AddWindowClass({"GUITEST", TestProc, SysColour::WindowBack, nullptr, kMenu});
    AddWindowClass({"GUICHILD", TestProc, SysColour::WindowBack, nullptr, {}});
  }
  void SetUp() override {
    // Scripts, recordings and forced failures from an earlier test are dropped before the windows
    // exist, so that nothing left over affects their creation.
    seams::ResetSeams();
    g_commands.clear();
    g_clipboardNotices.clear();
    main_ = MakeWindow({"GUITEST", "Test", StyleOverlapped | StyleVisible, 0, 0, 400, 300});
    ASSERT_NE(main_, nullptr);
    child_ = MakeWindow({"GUICHILD", "", StyleChild | StyleVisible, 0, 0, 200, 100, main_, 10});
    ASSERT_NE(child_, nullptr);
    // Lets the events caused by creating the windows run now, so that they do not arrive in the
    // middle of the test body.
    seams::PumpEvents();
  }
  void TearDown() override {
    // The table names main_ as its target, so it is taken away before that window is removed.
    // Tests that set no table pass through here too.
    SetAccelerators(nullptr, {});
    // The child gets no removal of its own, having been made with main_ as its parent.
    RemoveWindow(main_);
    seams::PumpEvents();
  }
  Window main_ = nullptr;
  Window child_ = nullptr;
};

// Keys are sent to the child although the table is set for the main window, as happens when the
// focus is in an inner window.
TEST_F(GuiSeams, AcceleratorsReachTheirCommandsUnlessTheItemIsGreyed) {
  SetAccelerators(main_, kAccels);
  struct Row {
    int key, mods;
    // The complete list expected after the key; an empty one means that no command may arrive.
    std::vector<int> heard;
  };
  const Row rows[] = {
      {'W', ModAlt, {CmdWordSearch}},
      {KeyPageUp, ModControl, {}},           // Previous Chapter greyed: the key does nothing
      {KeyF2, ModNone, {CmdViewVerseList}},  // checked items still work
      {'1', ModAlt, {CmdFocusVerseList}},    // no menu item: always arrives
      {'W', ModNone, {}},                    // not in the table
  };
  for (const Row& r : rows) {
    g_commands.clear();
    seams::SendKey(child_, r.key, r.mods);
    EXPECT_EQ(g_commands, r.heard) << r.key << "+" << r.mods;
  }
  // Only the menu item changes here and the table is not set again, so the same key working
  // afterwards shows that greying is looked up at each key press.
  SetItemGreyed(MenuOf(main_), CmdPreviousChapter, false);
  g_commands.clear();
  seams::SendKey(child_, KeyPageUp, ModControl);
  EXPECT_EQ(g_commands, std::vector<int>{CmdPreviousChapter});
}

TEST_F(GuiSeams, MenuItemStateByCommandId) {
  Menu m = MenuOf(main_);
  EXPECT_EQ(ItemState(m, CmdWordSearch), 0);
  EXPECT_EQ(ItemState(m, CmdPreviousChapter), MenuGreyed);
  EXPECT_EQ(ItemState(m, CmdViewVerseList), MenuChecked);
  // An ID with no item gives -1, which keeps it distinct from the 0 of a plain item.
  EXPECT_EQ(ItemState(m, 999), -1);
  // A refused choice must also send nothing: the list checked after both calls holds the one
  // command from the second.
  EXPECT_FALSE(seams::ChooseMenuItem(main_, CmdPreviousChapter));
  EXPECT_TRUE(seams::ChooseMenuItem(main_, CmdWordSearch));
  EXPECT_EQ(g_commands, std::vector<int>{CmdWordSearch});
  // The text is replaced and read back whole, including the tab and the shortcut after it.
  EXPECT_TRUE(SetItemText(m, CmdWordSearch, "Romans 8:28\tCtrl+0"));
  EXPECT_EQ(ItemText(m, CmdWordSearch), "Romans 8:28\tCtrl+0");
  EXPECT_EQ(TopLevelCount(m), 1);
  // The bar has a single pop-up, so the second removal at position 0 finds nothing and must report
  // that.
  EXPECT_TRUE(RemoveTopLevel(m, 0));
  EXPECT_FALSE(RemoveTopLevel(m, 0));
}

TEST_F(GuiSeams, PopupRowsAreRecordedAndTheChoiceGoesToTheOwner) {
  constexpr MenuItem rows[] = {{CmdCopy, "Copy Selected Text\tCtrl+C", MenuGreyed, {}},
                               {0, "", MenuSeparator, {}},
                               {CmdGoToVerse, "Go to Verse...\tAlt+G", MenuPlain, {}}};
  Menu popup = MakePopupMenu(rows);
  // The choice is set ahead of the call, since TrackPopup returns only when the menu is finished
  // with.
  seams::ScriptPopupChoice(CmdCopy);  // greyed: the menu is dismissed
  EXPECT_EQ(TrackPopup(popup, 0, 0, child_), 0);
  seams::ScriptPopupChoice(CmdGoToVerse);
  EXPECT_EQ(TrackPopup(popup, 0, 0, child_), CmdGoToVerse);
  // Checked after both calls, so a single entry also proves that the greyed choice sent nothing to
  // the owner.
  EXPECT_EQ(g_commands, std::vector<int>{CmdGoToVerse});
  // The separator is recorded as a row too, which is why Go to Verse is at index 2.
  ASSERT_EQ(seams::LastPopupRows().size(), 3u);
  EXPECT_TRUE(seams::LastPopupRows()[0].greyed);
  EXPECT_EQ(seams::LastPopupRows()[2].id, CmdGoToVerse);
  DeleteMenu(popup);
}

TEST_F(GuiSeams, ToolbarAsksItsOwnerForTooltipsAndKeepsStates) {
  // An XPM picture 32 pixels wide and 16 high in one colour: room for two 16-pixel button images
  // side by side, matching the 2 and 16 given to MakeToolbar.
  static const char* const kStrip[] = {"32 16 1 1",
                                       ". c #FF0000",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................",
                                       "................................"};
  // The separator has no image and no command, hence -1 and 0. The other two use images 0 and 1 of
  // the strip.
  const ToolButton buttons[] = {
      {-1, 0, ToolEnabled, ToolStyle::Separator},
      {0, CmdCut, ToolIndeterminate, ToolStyle::Button},
      {1, CmdViewVerseList, ToolEnabled | ToolChecked, ToolStyle::CheckButton}};
  Window bar = MakeToolbar(main_, 6, kStrip, 2, 16, buttons);
  ASSERT_NE(bar, nullptr);
  // The text comes from TestProc in the owner, reached by a notification, so 161 and 125 are the
  // values of the two commands. Renumbering them in the command header means changing these
  // strings.
  EXPECT_EQ(ToolTipOf(bar, CmdCut), "Tip for 161");
  EXPECT_EQ(ToolTipOf(bar, CmdViewVerseList), "Tip for 125");
  // TestProc would have answered with a tip for 999, so an empty text shows that the owner's
  // answer is not used for a command without a button.
  EXPECT_EQ(ToolTipOf(bar, 999), "");
  EXPECT_EQ(ToolStateOf(bar, CmdViewVerseList), ToolEnabled | ToolChecked);
  // The new state replaces the old one whole: leaving out ToolChecked clears the check mark.
  EXPECT_TRUE(SetToolState(bar, CmdViewVerseList, ToolEnabled));
  EXPECT_EQ(ToolStateOf(bar, CmdViewVerseList), ToolEnabled);
  EXPECT_EQ(ToolStateOf(bar, CmdCut), ToolIndeterminate);
  EXPECT_FALSE(SetToolState(bar, 999, ToolEnabled));
}

TEST_F(GuiSeams, RichEditPositionsCountLineBreaksAsCrLf) {
  Window edit = MakeRichEdit(main_, 9, StyleChild | StyleVisible | RichMultiLine);
  ASSERT_NE(edit, nullptr);
  // Mixes the three line endings, CR LF, a lone LF and a lone CR. Each must read back as CR LF,
  // and the byte B6 must survive unchanged.
  RichSetText(edit, "ab\r\ncd\nef\rg\xB6");
  EXPECT_EQ(RichText(edit), "ab\r\ncd\r\nef\r\ng\xB6");
  // Four lines of two bytes make 8, and three breaks of two bytes make 6, so 14 in all. Every
  // position below counts in these bytes.
  EXPECT_EQ(RichLength(edit), 14);
  EXPECT_EQ(RichText(edit, 5), "ab\r\nc");
  struct Row {
    int first, end, wantFirst, wantEnd;
  };
  // Position 3 lies between the CR and LF of the first break and moves back to 2. Positions past
  // the end become 14 and negative ones 0, so 20 to 30 collapses to an empty selection at the end.
  const Row rows[] = {
      {0, 2, 0, 2},     {4, 6, 4, 6},     {0, 14, 0, 14}, {3, 5, 2, 5},  // inside CR LF
      {13, 14, 13, 14}, {20, 30, 14, 14}, {-3, 1, 0, 1},
  };
  for (const Row& r : rows) {
    RichSetSelection(edit, r.first, r.end);
    TextRange got = RichSelection(edit);
    EXPECT_EQ(got.first, r.wantFirst) << r.first << ".." << r.end;
    EXPECT_EQ(got.end, r.wantEnd) << r.first << ".." << r.end;
  }
  // Bytes 4 to 6 are the second line without its break: "ab" and CR LF take up 0 to 3.
  RichSetSelection(edit, 4, 6);
  RichCopy(edit);
  std::string clip;
  ASSERT_TRUE(ClipboardGetText(clip));
  EXPECT_EQ(clip, "cd");
}

TEST_F(GuiSeams, RichEditReportsSelectionChangesToItsParent) {
  // The procedure below captures nothing, so what it hears goes into a static. That outlives the
  // test and is cleared first in case the test runs again in the same process.
  static std::vector<std::pair<int, int>> seen;
  seen.clear();
  auto proc = [](Window w, Message m, Param first, Param second) -> Result {
    if (m == Message::Notify &&
        reinterpret_cast<NotifyHeader*>(second)->code == NotifyCode::SelectionChanged) {
      auto* n = reinterpret_cast<SelectionNotice*>(second);
      seen.emplace_back(n->first, n->end);
      return 0;
    }
    return DefaultProc(w, m, first, second);
  };
  // The edit control is made inside child_, so child_ is the window that must listen for its
  // notices.
  SetWindowProc(child_, proc);
  Window edit = MakeRichEdit(child_, 13, StyleChild | StyleVisible);
  RichSetText(edit, "x\r\nyz");
  // Switched on after the text is filled in, and before the selection the test wants reported.
  SetSelectionEvents(edit, true);
  RichSetSelection(edit, 3, 5);
  ASSERT_FALSE(seen.empty());
  // Only the last notice is compared, so extra notices on the way to the final selection do no
  // harm. Bytes 3 to 5 are "yz", after "x" and CR LF.
  EXPECT_EQ(seen.back(), std::make_pair(3, 5));
}

TEST_F(GuiSeams, RecordingDeviceContextSeesEveryTextOut) {
  // Fixed metrics make the recorded positions independent of the fonts installed on the machine.
  seams::UseFixedMetrics(8, 17, 3);
  seams::StartRecording();
  // Creating the window may already have painted it. Marking it invalid and updating at once
  // forces a paint between the start and stop of the recording.
  Invalidate(child_);
  UpdateNow(child_);
  seams::StopRecording();
  const auto& texts = seams::RecordedTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Gen 1:1 ");
  EXPECT_EQ(texts[0].x, 1);
  EXPECT_EQ(texts[0].font.weight, 700);
  EXPECT_EQ(texts[0].font.face, "Times New Roman");
  EXPECT_EQ(texts[0].textColour, MakeColour(1, 2, 3));
  EXPECT_EQ(texts[0].backColour, MakeColour(4, 5, 6));
  EXPECT_TRUE(texts[0].opaque);
  EXPECT_EQ(texts[1].x, 1 + 8 * 8);  // fixed metrics: 8 pixels a byte
  EXPECT_FALSE(texts[1].opaque);
}

TEST_F(GuiSeams, RealFontMetricsMatchTheMeasuredFacts) {
  Dc dc = MeasuringDc(child_);
  Font f = MakeFont({-16, 400, false, "Times New Roman"});
  SelectFont(dc, f);
  TextMetrics m = MetricsOf(dc);
  EXPECT_EQ(m.height, 18);  // Qt says 17: its descent of 3 ends above the tail of a g
  EXPECT_EQ(m.ascent, 14);
  EXPECT_EQ(m.descent, 4);
  // Widths are compared with each other rather than with exact numbers, unlike the height, ascent
  // and descent above.
  EXPECT_GT(TextExtent(dc, "In the beginning").width, TextExtent(dc, "In").width);
  // The font is taken out of the context before it is deleted, and the context is released last.
  SelectFont(dc, nullptr);
  DeleteFont(f);
  ReleaseDc(dc);
}

TEST_F(GuiSeams, MessageBoxesAnswerFromTheirScriptAndAreRecorded) {
  // One answer is scripted for two boxes, so the first takes Cancel and the second has to fall
  // back on its default.
  seams::ScriptMessageAnswers({AnswerCancel});
  EXPECT_EQ(ShowMessage(main_, "There was an error", nullptr, MessageIcon::Stop,
                        MessageButtons::RetryCancel),
            AnswerCancel);
  EXPECT_EQ(ShowMessage(nullptr, "Unrecognized Refrence", "Error", MessageIcon::Stop),
            AnswerOk);  // script used up: the first button
  ASSERT_EQ(seams::ShownMessages().size(), 2u);
  EXPECT_EQ(seams::ShownMessages()[0].caption, "Error");  // no caption given
  EXPECT_TRUE(seams::ShownMessages()[0].hadOwner);
  EXPECT_EQ(seams::ShownMessages()[1].text, "Unrecognized Refrence");
  EXPECT_FALSE(seams::ShownMessages()[1].hadOwner);
}

// Ends the dialog with the byte length of the field on OK and with 0 on Cancel, so a test can tell
// from RunModalDialog's return value what the field held.
Result EchoDialogProc(Window dlg, Message m, Param first, Param) {
  if (m == Message::InitDialog) {
    SetItemText(dlg, 20, "Gen 1:1 - ");
    return 1;
  }
  if (m == Message::Command && LowWord(first) == AnswerOk) {
    EndDialog(dlg, static_cast<int>(ItemText(dlg, 20, 99).size()));
    return 1;
  }
  if (m == Message::Command && LowWord(first) == AnswerCancel) {
    EndDialog(dlg, 0);
    return 1;
  }
  return 0;
}

// Item 20 is the field that the procedure and the scripts address by ID. It stands before the
// buttons, and the typing test relies on it receiving the focus first.
constexpr DialogItem kRangeItems[] = {
    {ControlKind::Label, -1, "&Range:", 4, 4, 30, 10},
    {ControlKind::Edit, 20, "", 36, 4, 100, 12},
    {ControlKind::DefaultButton, AnswerOk, "OK", 4, 20, 40, 14},
    {ControlKind::PushButton, AnswerCancel, "Cancel", 50, 20, 40, 14},
};
constexpr DialogTemplate kRange{"PrintRange",
                                "Print Range",
                                150,
                                40,
                                10,
                                "MS Serif",
                                DialogCaption | DialogSystemMenu | DialogModalFrame,
                                kRangeItems};

TEST_F(GuiSeams, ModalDialogsAreDrivenByScripts) {
  // The script finds the text set by InitDialog already in place, so it runs after the dialog is
  // initialised. It has to press a button to end the modal run.
  seams::DriveNextDialog([](Window dlg) {
    EXPECT_EQ(ItemText(dlg, 20, 99), "Gen 1:1 - ");
    SetItemText(dlg, 20, "Gen 1:1 - Gen 1:5");
    seams::PressButton(dlg, AnswerOk);
  });
  // 17 is the byte length of "Gen 1:1 - Gen 1:5", which shows that the script's text reached the
  // procedure.
  EXPECT_EQ(RunModalDialog(kRange, main_, EchoDialogProc), 17);
  EXPECT_EQ(RunModalDialog(kRange, main_, EchoDialogProc), AnswerCancel);  // no driver
  // The run without a driver is recorded as well, under the name in the template.
  EXPECT_EQ(seams::RunDialogNames(), (std::vector<std::string>{"PrintRange", "PrintRange"}));
  // The owner must accept input again once its modal dialogs have ended.
  EXPECT_TRUE(IsEnabled(main_));
}

// The field the dialog opens with the focus in has its text selected, so typing
// replaces the reference it was filled with instead of running on after it.
TEST_F(GuiSeams, TypingIntoTheFirstFieldReplacesItsText) {
  seams::DriveNextDialog([](Window dlg) {
    // The characters are sent one by one because SetItemText would replace the old text whatever
    // was selected. Replaced, the field holds the 5 bytes of "Ps 23"; appended to the 10 bytes
    // already there it would hold 15.
    for (char c : std::string("Ps 23")) seams::SendChar(DialogItemWindow(dlg, 20), c);
    seams::PressButton(dlg, AnswerOk);
  });
  EXPECT_EQ(RunModalDialog(kRange, main_, EchoDialogProc), 5);
}

TEST_F(GuiSeams, ClipboardInMemoryWithNoticesAndForcedFailure) {
  ListenToClipboard(child_);
  // Nothing has been put yet, so this relies on the reset in SetUp to clear text copied by an
  // earlier test.
  EXPECT_FALSE(ClipboardHasText());
  EXPECT_TRUE(ClipboardPutText("Ge 1:1 In the beginning \xB6"));
  std::string text;
  ASSERT_TRUE(ClipboardGetText(text));
  EXPECT_EQ(text, "Ge 1:1 In the beginning \xB6");
  // One successful put must give exactly one notice.
  EXPECT_EQ(g_clipboardNotices.size(), 1u);
  // The forced failure covers reading as well as writing, so the old text can be checked only
  // after it is lifted.
  seams::FailClipboard(true);
  EXPECT_FALSE(ClipboardPutText("lost"));
  EXPECT_FALSE(ClipboardGetText(text));
  seams::FailClipboard(false);
  ASSERT_TRUE(ClipboardGetText(text));
  EXPECT_EQ(text, "Ge 1:1 In the beginning \xB6");  // the failed put changed nothing
  // Listening ends while the child still exists, before TearDown removes the main window.
  StopListeningToClipboard(child_);
}

// A test that stops halfway (a failed assertion) must not hand its faults to the
// next test: the reset lifts the file-call filter and the test date of the core too.
TEST_F(GuiSeams, ResetLiftsTheFileCallFilterAndTheTestDate) {
  seams::SetFileCallFilter([](seams::FileCall) { return false; });
  // A year the real clock will not show, so reading 1901 after the reset could only mean that the
  // test date was still in force.
  const LocalDate longAgo{1901, 2, 3, 0};
  SetLocalDateForTest(&longAgo);
  seams::ResetSeams();
  EXPECT_TRUE(seams::FileCallAllowed(seams::FileCall::Write));
  EXPECT_NE(GetLocalDate().year, 1901);
}

TEST_F(GuiSeams, StatusPartsAndTabsBehaveAsControls) {
  Window status = MakeStatusBar(main_, 0);
  // Five edges make five parts numbered 0 to 4. Text set in part 4 therefore reads back, while
  // part 5 does not exist and gives an empty string.
  const int edges[] = {145, 287, 352, 494, -1};
  SetStatusParts(status, edges);
  SetStatusText(status, 4, "Ge 1:1 - Re 22:21");
  EXPECT_EQ(StatusText(status, 4), "Ge 1:1 - Re 22:21");
  EXPECT_EQ(StatusText(status, 5), "");
  EXPECT_EQ(StatusParts(status).size(), 5u);

  // Static for the same reason as the list of selections above, and set to 0 separately because
  // the initialiser runs only once per process.
  static int notices = 0;
  notices = 0;
  SetWindowProc(child_, [](Window w, Message m, Param a, Param b) -> Result {
    if (m == Message::Notify) ++notices;
    return DefaultProc(w, m, a, b);
  });
  // Made inside child_, whose replaced procedure counts every notification it gets, whatever its
  // code.
  Window tabs = MakeTabControl(child_, 1);
  EXPECT_EQ(TabInsert(tabs, 0, "Verse List"), 0);
  EXPECT_EQ(TabInsert(tabs, 1, "Reference List"), 1);
  EXPECT_EQ(TabSelect(tabs, 1), 0);
  EXPECT_EQ(notices, 0);  // the program's own selection is not reported
  TabClick(tabs, 0);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(TabSelected(tabs), 0);
  Rect area = TabDisplayArea(tabs, {0, 0, 200, 100});
  // The tab row takes its height from the top of the given rectangle, so the area left for content
  // starts lower and stays within the old bottom.
  EXPECT_GT(area.top, 0);
  EXPECT_LE(area.bottom, 100);
}

TEST_F(GuiSeams, PrintsPagesIntoAPdfFile) {
  seams::TestFolders folders;
  Printer printer = nullptr;
  seams::ScriptPrintAnswer(std::nullopt);  // Cancel: no context
  EXPECT_EQ(ChoosePrinter(main_, &printer), nullptr);
  // A path as the scripted answer sends the printed output to that file.
  seams::ScriptPrintAnswer(folders.work() + "/out.pdf");
  Dc dc = ChoosePrinter(main_, &printer);
  ASSERT_NE(dc, nullptr);
  ASSERT_TRUE(StartDocument(dc, "Range of Verses"));
  DeviceSize size = SizeOf(dc);
  // More than 96 dots an inch shows that the context has a printer's resolution rather than the
  // usual one of a screen.
  EXPECT_GT(size.dpiY, 96);
  EXPECT_GT(size.width, 0);
  for (const char* page : {"Ephesians 6:17", "second page"}) {
    ASSERT_TRUE(StartPage(dc));
    // The resolution used as a position puts the text one inch from the left and the top, whatever
    // the device.
    PutText(dc, size.dpiX, size.dpiY, page);
    ASSERT_TRUE(EndPage(dc));
  }
  EXPECT_FALSE(EndPage(dc));  // no page open
  EXPECT_TRUE(EndDocument(dc));
  ReleaseDc(dc);
  DeletePrinter(printer);
  // Read only after the document has ended and the context and printer are gone, so that the file
  // is complete. The check covers the PDF signature, not what the pages show.
  std::string pdf = testsupport::ReadFile(folders.work() + "/out.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

TEST_F(GuiSeams, HelpWindowShowsTopicsByIdentifier) {
  seams::TestFolders folders;
  // Two topics are enough: Contents opens the first, and the macro jumps to the second by its
  // identifier.
  testsupport::WriteFile(folders.work() + "/quill97.hlp",
                         "@topic ID_Contents\n@title Contents\n[[ID_Preface]]\n"
                         "@topic ID_Preface\n@title Preface\nText.\n");
  EXPECT_TRUE(CallHelp(main_, "quill97.hlp", HelpCommand::Contents));
  EXPECT_EQ(ShownHelpTopic(), "ID_Contents");
  EXPECT_TRUE(
      CallHelp(main_, "quill97.hlp", HelpCommand::Macro, "JumpID(\"quill97.hlp\",\"ID_Preface\")"));
  EXPECT_EQ(ShownHelpTopic(), "ID_Preface");
  // A jump to an unknown topic fails and leaves the topic already shown in place.
  EXPECT_FALSE(
      CallHelp(main_, "quill97.hlp", HelpCommand::Macro, "JumpID(\"quill97.hlp\",\"ID_Missing\")"));
  EXPECT_EQ(ShownHelpTopic(), "ID_Preface");
  EXPECT_TRUE(CallHelp(main_, "quill97.hlp", HelpCommand::Quit));
  EXPECT_EQ(ShownHelpTopic(), "");
  // A help file that cannot be read or parsed is named, with the reason, rather
  // than leaving Help and F1 silent.
  testsupport::WriteFile(folders.work() + "/bad.hlp", "text before any topic\n");
  // The reason for the missing file is the system's own error wording, while the other names the
  // line at which parsing stopped.
  const struct {
    const char* file;
    const char* text;
  } rows[] = {
      {"missing.hlp", "The help file missing.hlp cannot be read: No such file or directory."},
      {"bad.hlp", "The help file bad.hlp cannot be read: line 1: text before the first @topic."},
  };
  for (const auto& r : rows) {
    // Messages pile up over the whole test, so the count is taken before each call and must grow
    // by exactly one.
    const size_t before = seams::ShownMessages().size();
    EXPECT_FALSE(CallHelp(main_, r.file, HelpCommand::Contents)) << r.file;
    ASSERT_EQ(seams::ShownMessages().size(), before + 1) << r.file;
    EXPECT_EQ(seams::ShownMessages().back().text, r.text);
    EXPECT_EQ(seams::ShownMessages().back().caption, "Help");
  }
}

}  // namespace
