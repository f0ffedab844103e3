// Save Range and Save Verse List in the running program: the bytes of each file
// against its golden file (UTF-8, notes after their verses), the save-file dialog,
// and every failure with the old file kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../notes/note_folder.h"
#include "app/shell.h"
#include "notes/note_discovery.h"
#include "notes/note_sets.h"
#include "output/dialogs/file_save.h"
#include "output/format_options.h"
#include "output_fixture.h"
#include "platform/dialog.h"
#include "platform/file_faults.h"
#include "res/commands.h"
#include "res/output_dialogs.h"
#include "support/hang_guard.h"
#include "support/temp_folder.h"

namespace {

namespace pt = plat::testing;
using testsupport::ReadFile;

// Notes that test the way out: several lines, an empty line, a line that looks
// like a reference list, the paragraph mark and letters beyond ASCII; on
// Genesis 1:7 and 1:8.
const std::vector<PlacedNote> StudyNotes = {
    {6, "Firmament: \xB6 the expanse.\r\n\r\n# Ps 19:1\r\nCaf\xE9 \x80 5"},
    {7, "One line"},
};

class SaveTest : public OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    WriteNoteSet("Study", StudyNotes);
    WriteNoteSet("Empty", {});
    // Start-up made the default set; these tests work with their own sets alone.
    std::remove("My Notes.nmd");
    std::remove("My Notes.nmi");
    DiscoverNoteSets();
  }
  void TearDown() override {
    pt::SetFileCallFilter(nullptr);
    ReleaseNoteSets();
    OutputTest::TearDown();
  }
  static int SetIndex(const std::string& name) {
    for (int set = 0; set < NoteSetTable.setCount; ++set) {
      if (SetName(set) == name) return set;
    }
    return -1;
  }
  // Answers Save Range: the range, "Include notes:" with a set (or none), OK, and
  // the file name.
  static void AnswerSaveRange(const std::string& range, const std::string& set,
                              const std::string& file) {
    pt::DriveNextDialog([range, set](plat::Window d) {
      plat::SetItemText(d, RangeField, range);
      if (!set.empty()) {
        plat::CheckItem(d, RangeIncludeNotes, true);
        plat::ListSelect(plat::DialogItemWindow(d, RangeNoteSets), SetIndex(set));
      }
      pt::PressButton(d, DialogOk);
    });
    pt::ScriptSaveFileAnswer(file);
  }
};

TEST_F(SaveTest, SavedRangesMatchTheirGoldenFiles) {
  const struct {
    const char* range;
    const char* set;
    Format format;
    const char* golden;
  } rows[] = {
      {"Ge 1:1 - 1:3", "", {0, 1, 0, 1, 1, 0}, "save_range_brackets_kept.txt"},
      {"Ge 1:6 - 1:9", "Study", {0, 1, 0, 1, 1, 0}, "save_range_notes.txt"},
      {"Ge 1:6 - 1:9", "Study", {0, 1, 1, 0, 0, 0}, "save_range_notes_run_on.txt"},
      {"Ge 1:6 - 1:9", "Empty", {0, 1, 0, 1, 1, 0}, "save_range_no_notes_in_set.txt"},
      {"Ge 50:26 - Ex 1:1", "", {2, 1, 1, 1, 1, 1}, "save_range_after.txt"},
  };
  const int current = NoteSetTable.currentSet;
  for (const auto& r : rows) {
    Use(r.format);
    AnswerSaveRange(r.range, r.set, "out.txt");
    SendCommand(CmdSaveRange);
    ExpectGolden(r.golden, ReadFile("out.txt"));
    EXPECT_EQ(NoteSetTable.currentSet, current) << r.golden;
    EXPECT_EQ(pt::RunDialogNames().back(), "SaveRange");
  }
  EXPECT_EQ(LastMessage(), "");
  EXPECT_EQ(FolderFiles(),
            (std::vector<std::string>{"Empty.nmd", "Empty.nmi", "Study.nmd", "Study.nmi",
                                      "_avtext.dat", "_avvidx.dat", "_avwidx.dat", "_avwptr.dat",
                                      "_avwrds.dat", "out.txt", "quill97.hlp"}));
}

TEST_F(SaveTest, SavedVerseList) {
  SetVerseList({V(1, 1, 6), V(1, 1, 2), V(66, 22, 21)});
  ParagraphMarks = 0;
  pt::ScriptSaveFileAnswer("list.txt");
  SendCommand(CmdSaveVerseList);
  ExpectGolden("save_verse_list.txt", ReadFile("list.txt"));
  ASSERT_EQ(pt::ShownCommonDialogs().size(), 1u);
  EXPECT_EQ(pt::ShownCommonDialogs()[0], pt::CommonDialog::SaveFile);
  // Without results nothing is asked and nothing written.
  SetVerseList({});
  SendCommand(CmdSaveVerseList);
  EXPECT_EQ(pt::ShownCommonDialogs().size(), 1u);
}

TEST_F(SaveTest, TheDialogStartsClosesAndStays) {
  std::vector<std::string> sets;
  std::string field;
  int selected = -2;
  bool checked = true;
  pt::DriveNextDialog([&](plat::Window d) {
    field = plat::ItemText(d, RangeField, 100);
    plat::Window list = plat::DialogItemWindow(d, RangeNoteSets);
    for (int i = 0; i < plat::ListCount(list); ++i) sets.push_back(plat::ListItem(list, i));
    selected = plat::ListSelection(list);
    checked = plat::IsItemChecked(d, RangeIncludeNotes);
    plat::SetItemText(d, RangeField, "Ge 1:1");
    pt::PressButton(d, DialogOk);
  });
  pt::ScriptSaveFileAnswer(std::nullopt);  // the save-file dialog cancelled
  SendCommand(CmdSaveRange);
  EXPECT_EQ(field, "Ge 1:1 - ");
  EXPECT_EQ(sets, (std::vector<std::string>{"Empty", "Study"}));
  EXPECT_EQ(selected, NoteSetTable.currentSet);
  EXPECT_FALSE(checked);
  EXPECT_FALSE(std::filesystem::exists("Ge 1:1"));
  EXPECT_EQ(pt::ShownCommonDialogs().size(), 1u);
  // An empty field closes at once; a bad range is told and the dialog stays.
  AnswerRangeDialog("", DialogOk);
  SendCommand(CmdSaveRange);
  bool stayed = false;
  pt::DriveNextDialog([&](plat::Window d) {
    plat::SetItemText(d, RangeField, "Zz 1:1");
    pt::PressButton(d, DialogOk);
    stayed = plat::IsWindowAlive(d);
  });
  SendCommand(CmdSaveRange);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(LastMessage(), "Unrecognized Refrence");
  EXPECT_EQ(pt::ShownCommonDialogs().size(), 1u);
  // Without "Include notes:" no notes file is opened, even when none is there.
  std::filesystem::remove("Study.nmd");
  AnswerSaveRange("Ge 1:7", "", "plain.txt");
  SendCommand(CmdSaveRange);
  EXPECT_EQ(ReadFile("plain.txt"),
            std::string(" Ge 1:7 And God made the firmament, and divided the waters which "
                        "[were] under the firmament from the waters which [were] above the "
                        "firmament: and it was so.\r\n") +
                std::string(1, '\0'));
}

// Fails one kind of file call while a save runs.
pt::FileCall FailingCall;
bool FailOneKind(pt::FileCall call) {
  return call != FailingCall;
}

// Each failure the user can meet: its message, and the old file kept as it was
// with no new or temporary file left beside it.
TEST_F(SaveTest, FailuresKeepTheOldFile) {
  SetVerseList({V(1, 1, 1)});
  const struct {
    const char* what;
    bool list;
    std::string set;
    const char* name;
    bool failing;
    pt::FileCall call;
    const char* message;
  } rows[] = {
      {"range, no folder",
       false,
       "",
       "missing/out.txt",
       false,
       {},
       "Could not open file for writing\n\nmissing/out.txt: No such file or directory"},
      {"list, no folder",
       true,
       "",
       "missing/out.txt",
       false,
       {},
       "Could not open file for writing\n\nmissing/out.txt: No such file or directory"},
      {"range, cannot create", false, "", "old.txt", true, pt::FileCall::Open,
       "Could not open file for writing\n\nold.txt: Input/output error"},
      {"range, notes file gone", false, "Study", "old.txt", false, {}, "Could not open notes file"},
      {"range, disk full", false, "", "old.txt", true, pt::FileCall::Write,
       "Error in writing to file"},
      {"range, notes, disk full", false, "Study", "old.txt", true, pt::FileCall::Write,
       "Error in writing to file"},
      {"list, disk full", true, "", "old.txt", true, pt::FileCall::Write,
       "Error in writing to file"},
      {"range, not flushed", false, "", "old.txt", true, pt::FileCall::Flush,
       "Error in writing to file"},
      {"list, not renamed", true, "", "old.txt", true, pt::FileCall::Rename,
       "Could not open file for writing\n\nold.txt: Input/output error"},
      {"range over the notes",
       false,
       "",
       "Study.nmd",
       false,
       {},
       "Could not open file for writing\n\nStudy.nmd: it is a file of a note set or of the data"},
      {"list over the text",
       true,
       "",
       "./_avtext.dat",
       false,
       {},
       "Could not open file for writing\n\n./_avtext.dat: it is a file of a note set or of the "
       "data"},
      {"range over the spans",
       false,
       "",
       "_avspan.dat",
       false,
       {},
       "Could not open file for writing\n\n_avspan.dat: it is a file of a note set or of the data"},
      {"list over the numbers",
       true,
       "",
       "./_avsnum.dat",
       false,
       {},
       "Could not open file for writing\n\n./_avsnum.dat: it is a file of a note set or of the "
       "data"},
      {"range over the topic file",
       false,
       "",
       "_avtopic.dat",
       false,
       {},
       "Could not open file for writing\n\n_avtopic.dat: it is a file of a note set or of the "
       "data"},
      {"list over the lexicon, by a link",
       true,
       "",
       "lexicon.txt",
       false,
       {},
       "Could not open file for writing\n\nlexicon.txt: it is a file of a note set or of the data"},
  };
  // The Strong's and topic files are refused by their place in the data folder,
  // loaded or not.
  for (const char* name : {"_avspan.dat", "_avsnum.dat", "_avlex.dat", "_avtopic.dat"})
    testsupport::WriteFile(name, std::string("not loaded: ") + name);
  std::filesystem::create_symlink("_avlex.dat", "lexicon.txt");
  for (const auto& r : rows) {
    testsupport::WriteFile("old.txt", "the user's old file");
    std::string notes = ReadFile("Study.nmd");
    const std::string named = ReadFile(r.name);
    if (std::string(r.message) == "Could not open notes file") std::filesystem::remove("Study.nmd");
    FailingCall = r.call;
    if (r.failing) pt::SetFileCallFilter(FailOneKind);
    size_t shown = pt::ShownMessages().size();
    bool saved = r.list ? SaveVerseList(r.name)
                        : WriteRangeToFile(0, 2, r.name, r.set.empty() ? -1 : SetIndex(r.set));
    pt::SetFileCallFilter(nullptr);
    testsupport::WriteFile("Study.nmd", notes);
    EXPECT_FALSE(saved) << r.what;
    ASSERT_EQ(pt::ShownMessages().size(), shown + 1) << r.what;
    const pt::ShownMessage& box = pt::ShownMessages().back();
    EXPECT_EQ(box.text, r.message) << r.what;
    EXPECT_EQ(box.caption, "Save Error") << r.what;
    EXPECT_EQ(box.icon, plat::MessageIcon::Stop) << r.what;
    EXPECT_TRUE(box.hadOwner) << r.what;
    EXPECT_EQ(ReadFile("old.txt"), "the user's old file") << r.what;
    EXPECT_EQ(ReadFile(r.name), named) << r.what;
    EXPECT_FALSE(std::filesystem::exists("old.txt.temp")) << r.what;
  }
}

// A save to a symbolic link took the link's place and left its target as it was;
// one to a FIFO put a plain file in the pipe's place, and one over the notes file of
// a set that did not load replaced it. A link is written through, in its target's
// folder; the FIFO and the unloaded set's file are refused and left as they are.
TEST_F(SaveTest, ASaveGoesThroughALinkAndNeverOverAFifoOrASetsFile) {
  testsupport::HangGuard guard(60);
  SetVerseList({V(1, 1, 1)});
  std::filesystem::create_directory("keep");
  testsupport::WriteFile("keep/real.txt", "old");
  std::filesystem::create_symlink("keep/real.txt", "link.txt");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  testsupport::WriteFile("Broken.nmd", "no index");
  for (const char* refused : {"pipe", "Broken.nmd"}) {
    size_t shown = pt::ShownMessages().size();
    EXPECT_FALSE(SaveVerseList(refused)) << refused;
    EXPECT_FALSE(WriteRangeToFile(0, 2, refused, -1)) << refused;
    ASSERT_EQ(pt::ShownMessages().size(), shown + 2) << refused;
    const std::string why = std::string(refused) == "pipe"
                                ? "not a regular file"
                                : "it is a file of a note set or of the data";
    EXPECT_EQ(pt::ShownMessages().back().text,
              "Could not open file for writing\n\n" + std::string(refused) + ": " + why)
        << refused;
  }
  EXPECT_EQ(std::filesystem::status("pipe").type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(ReadFile("Broken.nmd"), "no index");
  ASSERT_TRUE(WriteRangeToFile(0, 0, "link.txt", SetIndex("Study")));
  EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
  EXPECT_NE(ReadFile("keep/real.txt").find("Ge 1:1 In the beginning"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("keep/real.txt.temp"));
}

// A save that fails at any one of its file calls leaves the old file or the whole
// new one, never a part.
int CallsSeen = 0;
int FailAt = 0;
bool FailNth(pt::FileCall) {
  return ++CallsSeen != FailAt;
}

TEST_F(SaveTest, AFailureAtAnyFileCallLeavesOldOrNew) {
  const int study = SetIndex("Study");
  ASSERT_TRUE(WriteRangeToFile(V(1, 1, 1), V(1, 2, 25), "new.txt", study));
  const std::string fresh = ReadFile("new.txt");
  CallsSeen = 0;
  FailAt = 0;
  pt::SetFileCallFilter(FailNth);
  ASSERT_TRUE(WriteRangeToFile(V(1, 1, 1), V(1, 2, 25), "old.txt", study));
  const int calls = CallsSeen;
  ASSERT_GT(calls, 3);
  for (FailAt = 1; FailAt <= calls; ++FailAt) {
    pt::SetFileCallFilter(nullptr);
    testsupport::WriteFile("old.txt", "old");
    CallsSeen = 0;
    size_t shown = pt::ShownMessages().size();
    pt::SetFileCallFilter(FailNth);
    bool saved = WriteRangeToFile(V(1, 1, 1), V(1, 2, 25), "old.txt", study);
    pt::SetFileCallFilter(nullptr);
    EXPECT_EQ(ReadFile("old.txt"), saved ? fresh : "old") << "call " << FailAt;
    EXPECT_EQ(pt::ShownMessages().size(), shown + (saved ? 0 : 1)) << "call " << FailAt;
    EXPECT_FALSE(std::filesystem::exists("old.txt.temp")) << "call " << FailAt;
  }
}

}  // namespace
