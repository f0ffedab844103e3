// The Strong's Search dialog in the running shell, driven as a user drives it: a
// number typed in any of its forms, OK, and the verse list, the Reference List and
// the summary the companion gives for the same number; its own history of ten;
// bad numbers and numbers the lexicon lacks refused with the dialog open; the
// search range and its Range... and Help buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../cli/run_cli.h"
#include "app/shell_state.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/search_dialogs.h"
#include "res/window_ids.h"
#include "search/search_state.h"
#include "search_window_fixture.h"
#include "support/temp_folder.h"
#include "views/verse_list_window.h"

namespace {

namespace pt = plat::testing;

// The Strong's files are put beside the data after the start, as a start never
// reads them.
class StrongsSearchDialog : public SearchWindowTest {
 protected:
  void SetUp() override {
    SearchWindowTest::SetUp();
    testsupport::CopyStrongsFiles(folders->work());
  }
  // Opens the dialog, types the number and presses OK; the driver records whether
  // the dialog was still open afterwards.
  static bool SearchNumber(const std::string& typed) {
    bool open = false;
    Drive(CmdStrongsSearch, [&](plat::Window d) {
      plat::SetItemText(d, StrongsNumberCombo, typed);
      pt::PressButton(d, plat::AnswerOk);
      open = !pt::DialogEnded(d);
    });
    return open;
  }
  // The numbers the dialog lists under its field, and the text the field opens with.
  static std::vector<std::string> Listed(std::string* field = nullptr) {
    std::vector<std::string> items;
    Drive(CmdStrongsSearch, [&](plat::Window d) {
      plat::Window combo = plat::DialogItemWindow(d, StrongsNumberCombo);
      for (int i = 0; i < plat::ListCount(combo); ++i) items.push_back(plat::ListItem(combo, i));
      if (field) *field = plat::ItemText(d, StrongsNumberCombo, StrongsNumberLength + 1);
    });
    return items;
  }
  static clitest::Outcome Cli(const std::string& arguments) {
    return clitest::Run("--data '" QUILL_TEST_DATA "' " + arguments);
  }
  // The companion's last line: "N verses, M occurrences".
  static std::string CliSummary(const std::string& arguments) {
    std::string out = Cli(arguments).out;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out.substr(out.rfind('\n') + 1);
  }
};

TEST_F(StrongsSearchDialog, ANumberInAnyFormFillsTheListAsTheCompanionFindsIt) {
  for (const char* typed : {"g0026", "G26", " G026 "}) {
    ASSERT_FALSE(SearchNumber(typed)) << typed;
    EXPECT_EQ(pt::RunDialogNames().back(), "StrongsSearch");
    EXPECT_EQ(Status(StatusPartSummary), "106 verses, 117 occurrences") << typed;
    EXPECT_EQ(Status(StatusPartSummary), CliSummary("strongs G26"));
    EXPECT_EQ(plat::ListItem(ReferenceListBox, 0), "Matthew 24:12");
    EXPECT_EQ(plat::FocusedWindow(), VerseListView);
    EXPECT_FALSE(Greyed(CmdCopyVerseList));
  }
  const std::string references = Cli("strongs G26").out;
  EXPECT_EQ(ReferenceLines(), references.substr(0, references.rfind("106 verses")));
  std::string field;
  EXPECT_EQ(Listed(&field), std::vector<std::string>{"G26"});  // one entry for one number
  EXPECT_EQ(field, "G26");
  EXPECT_EQ(Status(StatusPartSummary), "106 verses, 117 occurrences");  // Cancel changes nothing
}

TEST_F(StrongsSearchDialog, TheHistoryKeepsTheLastTenNumbersMostRecentFirst) {
  const std::vector<std::string> numbers = {"H1", "H2", "H3",  "H4",  "H5",  "H6",
                                            "H7", "H8", "G26", "G27", "G28", "G29"};
  for (const std::string& n : numbers) ASSERT_FALSE(SearchNumber(n)) << n;
  EXPECT_EQ(Listed(), (std::vector<std::string>{"G29", "G28", "G27", "G26", "H8", "H7", "H6", "H5",
                                                "H4", "H3"}));
  ASSERT_FALSE(SearchNumber("h0005"));  // an earlier number moves up, written as the lexicon does
  EXPECT_EQ(Listed(), (std::vector<std::string>{"H5", "G29", "G28", "G27", "G26", "H8", "H7", "H6",
                                                "H4", "H3"}));
  EXPECT_STREQ(StrongsHistory[0], "H5");
  EXPECT_STREQ(SearchHistory[0], "");  // the word searches' history is its own
}

TEST_F(StrongsSearchDialog, BadNumbersAndNumbersTheLexiconLacksAreRefusedWithTheDialogOpen) {
  ASSERT_FALSE(SearchNumber("G26"));
  const std::string bad =
      "Unrecognized Strong's Number\n\nType G or H and its digits, as G26 or H7225.";
  const struct {
    const char* typed;
    std::string message;
  } rows[] = {
      {"", bad},
      {"26", bad},
      {"G", bad},
      {"X26", bad},
      {"G26a", bad},
      {"G 26", bad},
      {"G0", bad},
      {"H99999", bad},
      {"G-26", bad},
      {"G2717", "G2717 is not in the lexicon."},
      {"H8675", "H8675 is not in the lexicon."},
      {"H9999", "H9999 is not in the lexicon."},
  };
  for (const auto& r : rows) {
    const size_t shown = pt::ShownMessages().size();
    EXPECT_TRUE(SearchNumber(r.typed)) << r.typed;
    ASSERT_EQ(pt::ShownMessages().size(), shown + 1) << r.typed;
    const pt::ShownMessage& box = pt::ShownMessages().back();
    EXPECT_EQ(box.text, r.message) << r.typed;
    EXPECT_EQ(box.caption, "Error") << r.typed;
    EXPECT_EQ(box.icon, plat::MessageIcon::Stop) << r.typed;
    EXPECT_TRUE(box.hadOwner) << r.typed;
  }
  EXPECT_EQ(Status(StatusPartSummary), "106 verses, 117 occurrences");
  EXPECT_EQ(Listed(), std::vector<std::string>{"G26"});
}

// A number of the lexicon that no verse carries, or none of the range, gives what a
// word search without a match gives.
TEST_F(StrongsSearchDialog, ANumberWithoutVersesInTheRangeFindsNoMatches) {
  for (const char* number : {"H10", "H25"}) {
    const size_t shown = pt::ShownMessages().size();
    EXPECT_FALSE(SearchNumber(number)) << number;
    ASSERT_EQ(pt::ShownMessages().size(), shown + 1) << number;
    EXPECT_EQ(pt::ShownMessages().back().text, "No verses matching search criteria.");
    EXPECT_EQ(pt::ShownMessages().back().caption, "Search Results");
    EXPECT_EQ(Status(StatusPartSummary), "No Matches");
    EXPECT_TRUE(Greyed(CmdCopyVerseList));
  }
  EXPECT_EQ(Cli("strongs H10").err, "No verses matching search criteria.\n");
  SetRange("Mt - Re");
  EXPECT_FALSE(SearchNumber("H7225"));
  EXPECT_EQ(Status(StatusPartSummary), "No Matches");
  EXPECT_EQ(Listed()[0], "H7225");  // a number without verses is still one searched
}

TEST_F(StrongsSearchDialog, TheSearchRangeAndItsButtonAndHelp) {
  SetRange("Mt - Re");
  ASSERT_FALSE(SearchNumber("G26"));
  EXPECT_EQ(Status(StatusPartSummary), CliSummary("strongs --range 'Mt - Re' G26"));
  // Range... opens Set Search Range over the dialog, which stays open with the range
  // in the status bar; OK then searches in it.
  bool open = false;
  std::string shown;
  pt::DriveNextDialog([&](plat::Window d) {
    pt::DriveNextDialog([](plat::Window range) {
      plat::SetItemText(range, RangeField, "Ge - Mal");
      pt::PressButton(range, plat::AnswerOk);
    });
    pt::PressButton(d, SearchRangeButton);
    open = !pt::DialogEnded(d);
    pt::PressButton(d, DialogHelpButton);
    shown = plat::ShownHelpTopic();
    plat::SetItemText(d, StrongsNumberCombo, "H7225");
    pt::PressButton(d, plat::AnswerOk);
  });
  Command(CmdStrongsSearch);
  EXPECT_TRUE(open);
  EXPECT_EQ(shown, "ID_Search_Strongs");
  EXPECT_EQ(pt::RunDialogNames().back(), "SetRange");
  EXPECT_EQ(Status(StatusPartRange), "Ge 1:1 - Mal 4:6");
  EXPECT_EQ(Status(StatusPartSummary), "48 verses, 50 occurrences");
  EXPECT_EQ(Status(StatusPartSummary), CliSummary("strongs --range 'Ge - Mal' H7225"));
}

}  // namespace
