// Copy Verse, Copy Range, Copy Verse List, Copy Verse References and the
// Copy/Save Format dialog in the running program: what reaches the clipboard, and
// every failure the user is told of.
#include <gtest/gtest.h>

#include <string>

#include "app/shell.h"
#include "output/dialogs/clipboard_copy.h"
#include "output/format_options.h"
#include "output_fixture.h"
#include "platform/dialog.h"
#include "platform/memory_blocks.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/output_dialogs.h"
#include "views/passage_window.h"

namespace {

namespace pt = plat::testing;

// An allocation filter that turns down every request whatever its size, which drives the "no
// memory" rows of the failure table.
bool NoMemory(size_t) {
  return false;
}

using CopyTest = OutputTest;

// Each copy through its dialog, as the user types it, against its golden file.
TEST_F(CopyTest, CopiesThroughTheDialogsMatchTheirGoldenFiles) {
  // The six numbers of a Format are, in order, the first verse's label style, the style of later
  // verses, the label's location, line breaks, paragraph marks and brackets. {0, 1, 1, 0, 1, 0}
  // therefore puts labels after the text and runs the verses on without breaks.
  const struct {
    int command;
    const char* typed;
    Format format;
    const char* golden;
  } rows[] = {
      {CmdCopyVerse, "Ge 1:6", {0, 1, 0, 1, 1, 0}, "copy_verse_paragraph.txt"},
      {CmdCopyVerse, "Ge 1:6", {0, 1, 0, 1, 0, 0}, "copy_verse_paragraph_no_mark.txt"},
      {CmdCopyVerse, "Eph 6:17", {1, 1, 0, 1, 1, 0}, "copy_verse_partial.txt"},
      {CmdCopyVerse, "Eph 6:17", {2, 1, 0, 1, 1, 0}, "copy_verse_no_label.txt"},
      {CmdCopyRange, "Ge 1:1 - 1:3", {0, 1, 0, 1, 1, 0}, "copy_range_brackets_off.txt"},
      {CmdCopyRange, "Ge 1:1 - 1:3", {0, 1, 0, 1, 1, 1}, "copy_range_brackets_on.txt"},
      {CmdCopyRange, "Ge 1:1 - 1:3", {0, 1, 1, 0, 1, 0}, "copy_range_after_run_on.txt"},
      {CmdCopyRange, "Ge 50:25 - Ex 1:2", {0, 1, 0, 1, 1, 0}, "copy_range_partial_books.txt"},
      {CmdCopyRange, "Ge 50:25 - Ex 1:2", {0, 0, 0, 1, 1, 0}, "copy_range_full_labels.txt"},
      {CmdCopyRange, "Ps 119:1 - 119:8", {2, 2, 1, 1, 1, 1}, "copy_range_no_labels.txt"},
  };
  for (const auto& r : rows) {
    Use(r.format);
    // A known text goes in first, so a copy that silently did nothing leaves "before" and fails
    // the golden comparison instead of passing on the previous row's text.
    SetClipboard("before");
    // The answer has to be queued before the command is sent, because the dialog opens and closes
    // inside SendCommand.
    AnswerRangeDialog(r.typed, DialogOk);
    SendCommand(r.command);
    ExpectGolden(r.golden, ClipboardUtf8());
    // Once the command is over no window may still hold the mouse, or later clicks would go to the
    // wrong place.
    EXPECT_EQ(plat::MouseCaptor(), nullptr) << r.golden;
  }
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(CopyTest, DialogsStartFromTheCurrentVerse) {
  SetCurrentVerse(V(49, 6, 17));
  // Copy Range fills in the start and the dash, leaving only the end to be typed.
  const struct {
    int command;
    const char* name;
    const char* field;
  } rows[] = {
      {CmdCopyVerse, "CopyVerse", "Eph 6:17"},
      {CmdCopyRange, "CopyRange", "Eph 6:17 - "},
  };
  for (const auto& r : rows) {
    std::string field;
    std::string title;
    // The driver runs while SendCommand is still on the stack, so capturing these locals by
    // reference is sound. The texts must be taken here, as the dialog is gone by the time the
    // checks run.
    pt::DriveNextDialog([&](plat::Window d) {
      field = plat::ItemText(d, RangeField, 100);
      title = plat::WindowText(d);
    });
    SendCommand(r.command);
    EXPECT_EQ(field, r.field) << r.name;
    EXPECT_EQ(pt::RunDialogNames().back(), r.name);
  }
  EXPECT_EQ(pt::RunDialogNames().size(), 2u);
}

// An empty field closes without copying; a bad reference is told and the dialog
// stays open for another try.
TEST_F(CopyTest, EmptyAndBadReferences) {
  SetClipboard("before");
  AnswerRangeDialog("", DialogOk);
  SendCommand(CmdCopyVerse);
  EXPECT_EQ(ClipboardUtf8(), "before");
  for (int command : {CmdCopyVerse, CmdCopyRange}) {
    // One driver makes both tries in the same dialog. The flag is read between them, after the bad
    // reference and before the good one closes the dialog.
    bool stayed = false;
    pt::DriveNextDialog([&](plat::Window d) {
      plat::SetItemText(d, RangeField, "Zz 1:1");
      pt::PressButton(d, DialogOk);
      stayed = plat::IsWindowAlive(d);
      plat::SetItemText(d, RangeField, "Re 22:21");
      pt::PressButton(d, DialogOk);
    });
    SendCommand(command);
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(pt::ShownMessages().empty());
    const pt::ShownMessage& box = pt::ShownMessages().back();
    EXPECT_EQ(box.text, "Unrecognized Refrence");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, plat::MessageIcon::Stop);
    EXPECT_TRUE(box.hadOwner);
    // Both commands give the same text, since a single reference typed into Copy Range copies just
    // that verse.
    EXPECT_EQ(ClipboardUtf8(),
              " Re 22:21 The grace of our Lord Jesus Christ be with you all. Amen.\r\n");
  }
}

TEST_F(CopyTest, FormatDialogShowsAndSetsTheOptions) {
  // The first three options are radio groups, where the checked id is the group's first id plus
  // the value: 10 + first style, 13 + later style, 16 + location. The rest are check boxes: 18
  // line breaks, 19 paragraph marks, 101 brackets. {1, 0, 1, 0, 0, 1} thus checks 11, 13, 17 and
  // 101.
  const struct {
    Format format;
    std::vector<int> checked;
  } rows[] = {
      {{0, 1, 0, 1, 1, 0}, {10, 14, 16, 18, 19}},
      {{1, 0, 1, 0, 0, 1}, {11, 13, 17, 101}},
      {{2, 2, 0, 1, 0, 0}, {12, 15, 16, 18}},
      {{7, 9, 0, 0, 0, 0}, {12, 15, 16}},  // any other style shows as None
  };
  // Kept in ascending order, as the ids found checked are compared with each row as an ordered
  // list.
  const int boxes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 101};
  for (const auto& r : rows) {
    Use(r.format);
    std::vector<int> checked;
    pt::DriveNextDialog([&](plat::Window d) {
      for (int id : boxes) {
        if (plat::IsItemChecked(d, id)) checked.push_back(id);
      }
      for (int id : {11, 15, 17, 18, 19, 101}) pt::PressButton(d, id);  // then Cancel
    });
    SendCommand(CmdFormat);
    EXPECT_EQ(checked, r.checked);
    // Cancel must discard the presses. In the last row the style also has to remain 7, although
    // the dialog showed it as None.
    EXPECT_EQ(FirstVerseStyle, r.format.first);
    EXPECT_EQ(LineBreaks, r.format.lineBreaks);
  }
  // The presses below flip the three check boxes, so their outcome depends on the starting values:
  // line breaks and paragraph marks go from on to off, brackets from off to on.
  ResetFormatOptions();
  pt::DriveNextDialog([](plat::Window d) {
    EXPECT_EQ(plat::WindowText(d), "Copy/Save Format");
    for (int id : {12, 13, 17, 18, 19, 101}) pt::PressButton(d, id);
    pt::PressButton(d, DialogOk);
  });
  SendCommand(CmdFormat);
  EXPECT_EQ(FirstVerseStyle, LabelNone);
  EXPECT_EQ(SubsequentVerseStyle, LabelFull);
  EXPECT_EQ(Location, LabelAfter);
  EXPECT_EQ(LineBreaks, 0);
  EXPECT_EQ(ParagraphMarks, 0);
  EXPECT_EQ(Brackets, 1);
}

// "Format..." opens the Copy/Save Format dialog over Copy Range; what it sets
// applies to the copy that follows.
TEST_F(CopyTest, FormatButtonOfTheCopyDialog) {
  // Drivers are used up in the order the dialogs open. This one's press of the Format button runs
  // the second dialog to its end before returning, so the OK that follows copies with the new
  // style.
  pt::DriveNextDialog([](plat::Window d) {
    plat::SetItemText(d, RangeField, "Ge 1:1");
    pt::PressButton(d, RangeFormatButton);
    pt::PressButton(d, DialogOk);
  });
  pt::DriveNextDialog([](plat::Window d) {
    pt::PressButton(d, FormatFirstNone);
    pt::PressButton(d, DialogOk);
  });
  SendCommand(CmdCopyRange);
  EXPECT_EQ(pt::RunDialogNames(), (std::vector<std::string>{"CopyRange", "Format"}));
  EXPECT_EQ(ClipboardUtf8(), " In the beginning God created the heaven and the earth.\r\n");
}

TEST_F(CopyTest, VerseListAndReferences) {
  SetVerseList({V(1, 1, 1), V(1, 1, 6), V(1, 1, 2), V(2, 3, 4)});
  ParagraphMarks = 0;  // the verse list keeps its marks all the same
  SendCommand(CmdCopyVerseList);
  ExpectGolden("copy_verse_list.txt", ClipboardUtf8());
  Brackets = 1;
  SendCommand(CmdCopyVerseList);
  ExpectGolden("copy_verse_list_brackets.txt", ClipboardUtf8());
  SendCommand(CmdCopyVerseReferences);
  // References keep the list's order, not Bible order, and a book and chapter are written only
  // when they change: 1:1, 1:6 and 1:2 become "1:1,6,2".
  EXPECT_EQ(ClipboardUtf8(), "# Ge 1:1,6,2 Ex 3:4");
  SetVerseList({});
  // With an empty list this command still replaces the clipboard, leaving the bare "#", whereas
  // Copy Verse List below leaves it untouched.
  SendCommand(CmdCopyVerseReferences);
  EXPECT_EQ(ClipboardUtf8(), "#");
  SetClipboard("before");
  SendCommand(CmdCopyVerseList);  // nothing to copy: nothing happens
  EXPECT_EQ(ClipboardUtf8(), "before");
  EXPECT_EQ(LastMessage(), "");
}

// Every failure of a clipboard copy: the message, and what the clipboard holds after.
TEST_F(CopyTest, FailuresAreToldAndLeaveTheClipboardAsTheySay) {
  SetVerseList({V(1, 1, 1), V(1, 1, 2)});
  // This line takes 64 bytes. In the 120-byte blocks below that leaves 56, too few for Genesis
  // 1:2, so the short copies end after the first verse and hold no part of the second.
  const std::string gen1_1 = " Ge 1:1 In the beginning God created the heaven and the earth.\r\n";
  // What remains tells how far a copy got: "before" if the clipboard never opened, nothing if it
  // was emptied and the allocation then failed, and the whole verses that fitted if the block was
  // short.
  const struct {
    const char* what;
    bool failClipboard, failMemory;
    bool (*copy)();
    const char* message;
    std::string after;
  } rows[] = {
      {"range, no clipboard", true, false, [] { return CopyRangeToClipboard(0, 1); },
       "Could not open Clipboard", "before"},
      {"list, no clipboard", true, false, CopyVerseList, "Could not open Clipboard", "before"},
      {"references, no clipboard", true, false, CopyVerseReferences, "Could not open Clipboard",
       "before"},
      {"range, no memory", false, true, [] { return CopyRangeToClipboard(0, 1); },
       "Could not allocate memory for text", ""},
      {"list, no memory", false, true, CopyVerseList, "Could not allocate memory for copy text",
       ""},
      {"references, no memory", false, true, CopyVerseReferences,
       "Could not allocate memory for copy text", ""},
      {"range, short block", false, false, [] { return CopyRangeInBlock(0, 2, 120); },
       "Copy incomplete: insufficient memory allocation.", gen1_1},
      {"list, short block", false, false, [] { return CopyVerseListInBlock(120); },
       "Copy incomplete: insufficient memory allocation.", gen1_1},
  };
  for (const auto& r : rows) {
    SetClipboard("before");
    // The faults are in force only around the copy itself, so filling the clipboard beforehand and
    // reading it back afterwards work normally.
    pt::FailClipboard(r.failClipboard);
    pt::SetAllocationFilter(r.failMemory ? NoMemory : nullptr);
    // Messages pile up over the rows, so the count is taken before each copy to prove that it
    // showed exactly one.
    size_t shown = pt::ShownMessages().size();
    bool copied = r.copy();
    pt::FailClipboard(false);
    pt::SetAllocationFilter(nullptr);
    // A short block still counts as copied: the function returns true although it shows the "Copy
    // incomplete" message.
    EXPECT_EQ(copied, !r.failClipboard && !r.failMemory) << r.what;
    ASSERT_EQ(pt::ShownMessages().size(), shown + 1) << r.what;
    const pt::ShownMessage& box = pt::ShownMessages().back();
    EXPECT_EQ(box.text, r.message) << r.what;
    EXPECT_EQ(box.caption, "Copy Error") << r.what;
    EXPECT_EQ(box.icon, plat::MessageIcon::Stop) << r.what;
    EXPECT_TRUE(box.hadOwner) << r.what;
    EXPECT_EQ(ClipboardUtf8(), r.after) << r.what;
  }
}

}  // namespace
