// The output tests' fixture.
#include "output_fixture.h"

#include <cstdlib>

#include "app/shell.h"
#include "app/shell_state.h"
#include "output/format_options.h"
#include "platform/clipboard.h"
#include "platform/encoding.h"
#include "res/output_dialogs.h"
#include "search/search_state.h"
#include "support/golden.h"
#include "views/passage_window.h"
#include "views/selection.h"
#include "views/view_options.h"

namespace pt = plat::testing;

void OutputTest::SetUp() {
  ShellTest::SetUp();
  ResetFormatOptions();
  // A failed assertion here makes gtest skip the test body, but TearDown still runs.
  ASSERT_NE(StartWithData(), nullptr);
}

// Tests assign the format options directly as globals, so they are put back here too, or the next
// test in the process could start with them.
void OutputTest::TearDown() {
  ShellTest::TearDown();
  ResetFormatOptions();
  ResetSearchState();
}

std::string OutputTest::ClipboardUtf8() {
  std::string text;
  plat::ClipboardGetText(text);
  return plat::Cp1252ToUtf8(text);
}

void OutputTest::SetClipboard(const std::string& cp1252) {
  plat::ClipboardPutText(cp1252);
}

// Call this before the command that opens the dialog. The lambda copies field and button because
// it runs after this function has returned.
void OutputTest::AnswerRangeDialog(const std::string& field, int button) {
  pt::DriveNextDialog([field, button](plat::Window d) {
    plat::SetItemText(d, RangeField, field);
    pt::PressButton(d, button);
  });
}

std::string OutputTest::LastMessage() {
  return pt::ShownMessages().empty() ? "" : pt::ShownMessages().back().text;
}

void OutputTest::SetVerseList(std::initializer_list<int> verses) {
  VerseListCount = 0;
  for (int v : verses) VerseList[VerseListCount++] = v;
  // The end mark follows the last verse and is not counted: three verses give a count of 3 with
  // NoVerse at index 3, and an empty list puts it at index 0.
  VerseList[VerseListCount] = NoVerse;
}

int V(int book, int chapter, int verse) {
  return FindVerse(book, chapter, verse);
}

void ExpectGolden(const std::string& name, const std::string& text) {
  // A mismatch does not end the test, so a loop over rows still checks the remaining files.
  EXPECT_TRUE(testsupport::MatchesGolden("tests/output/golden/" + name, text));
}
