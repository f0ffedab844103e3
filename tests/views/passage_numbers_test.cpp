// View > Strong's Numbers in the running shell: the numbers drawn after their words
// and heard by a screen reader, selection and copy of the text alone, the setting
// kept, and the Strong's files read only when the numbers are asked for, a missing
// or damaged one named in a box while the text goes on working.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../app/shell_fixture.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/menu.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "strongs/strongs_data.h"
#include "support/temp_folder.h"
#include "views/passage_window.h"
#include "views/selection.h"
#include "views/view_options.h"

namespace {

namespace pt = plat::testing;

constexpr int CharWidth = 10;
constexpr int LineHeight = 20;

class PassageNumbersTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    pt::UseFixedMetrics(CharWidth, LineHeight, 4);
  }
  std::string Work(const char* name) const { return folders->work() + "/" + name; }
  // Starts with the data files and, when asked, the Strong's files.
  void Start(bool strongs) {
    if (strongs) testsupport::CopyStrongsFiles(folders->work());
    ASSERT_NE(StartWithData(), nullptr);
    plat::PlaceWindow(PassageWindow, 0, 0, 1000, 300);
    pt::PumpEvents();
  }
  static std::vector<pt::DrawnText> Paint() {
    pt::StartRecording();
    pt::ClearRecording();
    plat::Invalidate(PassageWindow, true);
    plat::UpdateNow(PassageWindow);
    pt::StopRecording();
    return pt::RecordedTexts();
  }
  // The runs drawn in the numbers' font, smaller than the passage's.
  static std::vector<pt::DrawnText> NumberRuns() {
    std::vector<pt::DrawnText> numbers;
    for (const pt::DrawnText& run : Paint()) {
      if (-run.font.height < PassageFontHeight()) numbers.push_back(run);
    }
    return numbers;
  }
  static bool Checked() {
    return (plat::ItemState(MainMenu, CmdViewStrongsNumbers) & plat::MenuChecked) != 0;
  }
  static std::string ReaderText() { return pt::AccessibleTreeOf(PassageWindow).text; }
  static std::string Clipboard() {
    std::string text;
    plat::ClipboardGetText(text);
    return text;
  }
  // Starts with the numbers on and a span of verse 100 past its verse's end, which
  // the check at loading does not see; meet(verse) then comes upon it. The damage is
  // named once, the numbers go off and the page is painted again without them.
  void ExpectDamageInUseTurnsTheNumbersOff(void (*meet)(int verse)) {
    testsupport::CopyStrongsFiles(folders->work());
    std::string spans = testsupport::ReadFile(Work("_avspan.dat"));
    const int verse = 100;
    uint32_t first = 0;
    std::memcpy(&first, spans.data() + 16 + 4 * verse, 4);
    const size_t record = 16 + 4 * (31102 + 1) + 8 * size_t(first);
    spans[record + 2] = spans[record + 3] = '\xFF';  // its end
    testsupport::WriteFile(Work("_avspan.dat"), spans);
    Start(false);
    SendCommand(CmdViewStrongsNumbers);
    EXPECT_TRUE(Checked());
    EXPECT_FALSE(NumberRuns().empty());
    EXPECT_TRUE(pt::ShownMessages().empty());
    meet(verse);
    Paint();
    pt::PumpEvents();
    ASSERT_EQ(pt::ShownMessages().size(), 1u);
    EXPECT_NE(pt::ShownMessages()[0].text.find("_avspan.dat has a bad span."), std::string::npos)
        << pt::ShownMessages()[0].text;
    EXPECT_FALSE(Checked());
    EXPECT_TRUE(NumberRuns().empty());
  }
};

TEST_F(PassageNumbersTest, NumbersFollowTheirWordsSmallRaisedAndMutedAndAreHeard) {
  Start(true);
  EXPECT_FALSE(Checked());
  EXPECT_TRUE(NumberRuns().empty());
  SendCommand(CmdViewStrongsNumbers);
  EXPECT_TRUE(Checked());
  EXPECT_EQ(StrongsNumbers, 1);
  std::vector<pt::DrawnText> drawn = Paint();
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(drawn[1].text, "In the beginning");
  // " Ge 1:1 " is 80 pixels and "In the beginning" 160: the number follows at 241,
  // at the line's top, in five eighths of the passage's height and a muted colour;
  // drawn after a no-break space, so that it goes out in one piece, and heard after
  // a plain one.
  const pt::DrawnText& number = drawn[2];
  EXPECT_EQ(number.text, "\xA0H7225");
  EXPECT_EQ(number.x, 241);
  EXPECT_EQ(number.y, 0);
  EXPECT_EQ(number.font.height, -10);
  EXPECT_EQ(number.font.weight, 400);
  EXPECT_NE(number.textColour, drawn[1].textColour);
  EXPECT_EQ(number.backColour, drawn[1].backColour);
  EXPECT_EQ(drawn[3].text.rfind(" God", 0), 0u) << drawn[3].text;
  EXPECT_EQ(ReaderText().rfind(" Ge 1:1 In the beginning H7225 God H430 created H1254 the heaven "
                               "H8064 and H853 the earth H776. ",
                               0),
            0u)
      << ReaderText();
  SendCommand(CmdViewStrongsNumbers);
  EXPECT_FALSE(Checked());
  EXPECT_TRUE(NumberRuns().empty());
  EXPECT_EQ(ReaderText().rfind(" Ge 1:1 In the beginning God created the heaven", 0), 0u);
}

// A press on a number selects the word it follows; the copy is the text alone, so a
// search with the selected text gets words, not numbers. What is drawn selected, the
// numbers among the words, is what a screen reader hears as selected.
TEST_F(PassageNumbersTest, SelectionStaysWholeWordAndCopiesThePlainText) {
  Start(true);
  SendCommand(CmdViewStrongsNumbers);
  plat::SetFocusTo(PassageWindow);
  pt::PumpEvents();
  Paint();
  // "beginning" 151-241, its number 241-301, "God" 311-341, its number 341-391.
  plat::SendTo(PassageWindow, plat::Message::LeftDown, plat::MouseLeft, plat::PackWords(270, 5));
  plat::SendTo(PassageWindow, plat::Message::MouseMove, plat::MouseLeft, plat::PackWords(360, 8));
  plat::SendTo(PassageWindow, plat::Message::LeftUp, 0, plat::PackWords(360, 8));
  EXPECT_EQ(SelectionAnchor.word, 3);
  EXPECT_EQ(SelectionEnd.word, 4);
  pt::SendKey(PassageWindow, 'C', plat::ModControl);
  pt::PumpEvents();
  EXPECT_EQ(Clipboard(), "beginning God ");
  Paint();
  const pt::AccessibleNode reader = pt::AccessibleTreeOf(PassageWindow);
  EXPECT_EQ(reader.text.substr(reader.selStart, reader.selEnd - reader.selStart),
            "beginning H7225 God H430 ");
}

// With the setting off, start-up and painting never open the Strong's files: a
// damaged one says nothing until the numbers are asked for, then the box names it,
// the item stays clear and the text is drawn as before.
TEST_F(PassageNumbersTest, FilesAreReadOnlyWhenAskedForAndAFaultIsNamed) {
  testsupport::CopyStrongsFiles(folders->work());
  testsupport::WriteFile(Work("_avsnum.dat"), "QSNX");
  Start(false);
  Paint();
  pt::PumpEvents();
  EXPECT_TRUE(pt::ShownMessages().empty());
  SendCommand(CmdViewStrongsNumbers);
  ASSERT_EQ(pt::ShownMessages().size(), 1u);
  EXPECT_EQ(
      pt::ShownMessages()[0].text.find("The Strong's numbers cannot be used:\n\n_avsnum.dat "), 0u)
      << pt::ShownMessages()[0].text;
  EXPECT_EQ(pt::ShownMessages()[0].caption, "Error");
  EXPECT_FALSE(Checked());
  EXPECT_EQ(StrongsNumbers, 0);
  std::vector<pt::DrawnText> drawn = Paint();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].text.rfind("In the beginning God created", 0), 0u) << drawn[1].text;
  SendCommand(CmdViewStrongsNumbers);  // asked again: the same box, still off
  EXPECT_EQ(pt::ShownMessages().size(), 2u);
  EXPECT_FALSE(Checked());
}

// Saved on, with the span file gone: the first layout finds it missing, turns the
// numbers off and tells it in one box after the paint; the file then keeps them off.
TEST_F(PassageNumbersTest, ASavedSettingWhoseFilesAreMissingIsToldOnceAndTurnedOff) {
  testsupport::WriteFile(folders->profile() + "/Quillmere.INI", "[OPTIONS]\nStrongsNumbers=1\n");
  Start(false);
  Paint();
  pt::PumpEvents();
  ASSERT_EQ(pt::ShownMessages().size(), 1u);
  EXPECT_NE(pt::ShownMessages()[0].text.find("_avspan.dat is missing."), std::string::npos)
      << pt::ShownMessages()[0].text;
  EXPECT_FALSE(Checked());
  EXPECT_TRUE(NumberRuns().empty());
  pt::PumpEvents();
  EXPECT_EQ(pt::ShownMessages().size(), 1u);
  plat::SendTo(MainWindow, plat::Message::Close);
  pt::PumpEvents();
  EXPECT_NE(testsupport::ReadFile(folders->profile() + "/Quillmere.INI").find("StrongsNumbers=0"),
            std::string::npos);
}

TEST_F(PassageNumbersTest, ASpanDamagedInUseTurnsTheNumbersOff) {
  ExpectDamageInUseTurnsTheNumbersOff([](int verse) { SetCurrentVerse(verse); });
}

// Met by another Strong's feature (here its lookup of the verse's spans) while the
// numbers are shown, the damage turns them off at the next paint all the same.
TEST_F(PassageNumbersTest, DamageMetElsewhereTurnsTheNumbersOffToo) {
  ExpectDamageInUseTurnsTheNumbersOff([](int verse) { VerseSpans(verse); });
}

}  // namespace
