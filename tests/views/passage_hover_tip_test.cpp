// The passage's hover tip over the running shell: a tagged word's number,
// transliteration and first gloss after the tooltip delay, nothing over a word
// without a number or off the letters, the tip gone at a key or when the mouse
// leaves the word, and the Strong's files mapped only by the first tip.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "../app/shell_fixture.h"
#include "app/shell_state.h"
#include "platform/messages.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "res/commands.h"
#include "support/process_maps.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"
#include "views/passage_window.h"

namespace {

namespace pt = plat::testing;

constexpr int CharWidth = 10;
constexpr int LineHeight = 20;

class HoverTipTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    pt::UseFixedMetrics(CharWidth, LineHeight, 4);
  }
  // Starts with the Strong's files beside the data, or without them.
  void Start(bool strongs = true) {
    if (strongs) testsupport::CopyStrongsFiles(folders->work());
    ASSERT_NE(StartWithData(), nullptr);
  }
  // The client point on the third letter of the first painted word that starts
  // with text (a whole run, or words after a space in a run; each byte is one
  // cell), or (-1, -1) when the page does not show it.
  static plat::Point PointOf(const std::string& text) {
    pt::StartRecording();
    pt::ClearRecording();
    plat::Invalidate(PassageWindow, true);
    plat::UpdateNow(PassageWindow);
    pt::StopRecording();
    for (const pt::DrawnText& d : pt::RecordedTexts()) {
      for (size_t at = d.text.find(text); at != std::string::npos; at = d.text.find(text, at + 1)) {
        if (at == 0 || d.text[at - 1] == ' ')
          return {d.x + CharWidth * static_cast<int>(at + 2), d.y + LineHeight / 2};
      }
    }
    return {-1, -1};
  }
  static std::string HoverOver(const std::string& text) {
    const plat::Point at = PointOf(text);
    EXPECT_GE(at.x, 0) << text;
    return pt::HoverAt(PassageWindow, at.x, at.y);
  }
  // Whether this process maps a file of that name.
  static bool Mapped(const char* name) { return !testsupport::MappedFilesAmong({name}).empty(); }
  // Pumps events until the tip is gone or a second has passed.
  static bool TipGoes() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!pt::ShownHoverTip().empty() && std::chrono::steady_clock::now() < until)
      pt::PumpEvents();
    return pt::ShownHoverTip().empty();
  }
};

TEST_F(HoverTipTest, ATaggedWordShowsItsNumberTransliterationAndFirstGloss) {
  Start();
  EXPECT_FALSE(Mapped("_avspan.dat"));
  EXPECT_FALSE(Mapped("_avlex.dat"));
  const struct {
    const char* verse;  // book, chapter, verse
    int book, chapter, number;
    const char* run;  // as the passage paints it
    const char* tip;  // UTF-8; "" for none
  } rows[] = {
      {"Ge 1:1 beginning", 1, 1, 1, "beginning ", "H7225 r\u00ea'sh\u00eeyth: beginning"},
      {"Ge 1:1 God", 1, 1, 1, "God ", "H430 '\u0115l\u00f4h\u00eeym: God"},
      {"Ge 1:1 In, untagged", 1, 1, 1, "In ", ""},
      {"Ge 1:1 the label", 1, 1, 1, " Ge 1:1 ", ""},
      {"1Jo 4:8 love", 62, 4, 8, "love. ", "G26 ag\u00e1p\u0113: love"},
      {"Joh 1:1 Word", 43, 1, 1, "Word, ", "G3056 l\u00f3gos: word"},
      {"Joh 1:1 God", 43, 1, 1, "God, ", "G2316 the\u00f3s: God"},
  };
  for (const auto& r : rows) {
    SetCurrentVerse(FindVerse(r.book, r.chapter, r.number));
    EXPECT_EQ(HoverOver(r.run), r.tip) << r.verse;
  }
  EXPECT_TRUE(Mapped("_avspan.dat"));
  EXPECT_TRUE(Mapped("_avlex.dat"));
}

// At a paragraph's first verse the paragraph format's label takes the mark, which
// the stored text counts as a word: the tip is still the word's under the mouse.
TEST_F(HoverTipTest, AParagraphsFirstVerseTipsTheWordUnderTheMouseInEitherFormat) {
  Start();
  const int john316 = FindVerse(43, 3, 16);  // "¶ For God so loved the world"
  for (int paragraphs : {0, 1}) {
    if (paragraphs) {
      plat::SendTo(MainWindow, plat::Message::Command, plat::PackWords(CmdParagraphFormat, 0), 0);
      pt::PumpEvents();
    }
    SetCurrentVerse(john316);
    EXPECT_EQ(HoverOver("loved "), "G25 agap\u00e1\u014d: love") << paragraphs;
  }
}

TEST_F(HoverTipTest, NoTipOffTheLettersOfAWord) {
  Start();
  SetCurrentVerse(0);
  const plat::Point on = PointOf("beginning ");
  ASSERT_GE(on.x, 0);
  const int first = on.x - CharWidth * 2;  // where "beginning" starts
  // "beginning " is ten cells: the tenth is the space after it.
  EXPECT_NE(pt::HoverAt(PassageWindow, first + CharWidth * 8 + 5, on.y), "");
  EXPECT_EQ(pt::HoverAt(PassageWindow, first + CharWidth * 9 + 5, on.y), "");
  // Below the last line of the page, and on the blank beside it.
  EXPECT_EQ(pt::HoverAt(PassageWindow, 5, plat::ClientSize(PassageWindow).height - 2), "");
}

TEST_F(HoverTipTest, TheTipGoesAtAKeyOrWhenTheMouseLeavesTheWord) {
  Start();
  SetCurrentVerse(0);
  ASSERT_NE(HoverOver("beginning "), "");
  pt::SendKey(PassageWindow, plat::KeyDown);
  pt::PumpEvents();
  EXPECT_EQ(pt::ShownHoverTip(), "");

  SetCurrentVerse(0);
  const plat::Point on = PointOf("beginning ");
  ASSERT_NE(pt::HoverAt(PassageWindow, on.x, on.y), "");
  pt::MoveMouseTo(PassageWindow, on.x + CharWidth, on.y);  // still on its letters
  pt::PumpEvents();
  EXPECT_NE(pt::ShownHoverTip(), "");
  pt::MoveMouseTo(PassageWindow, on.x, on.y + LineHeight);  // the line below
  EXPECT_TRUE(TipGoes());
}

// Without the Strong's files the text is read as before: no tip and no box.
TEST_F(HoverTipTest, WithoutTheStrongsFilesNoWordHasATip) {
  Start(false);
  SetCurrentVerse(0);
  const size_t boxes = pt::ShownMessages().size();
  EXPECT_EQ(HoverOver("beginning "), "");
  EXPECT_EQ(pt::ShownMessages().size(), boxes);
}

}  // namespace
