#pragma once
// The running program for the output tests: started offscreen in a fresh working
// folder with the data files, the format options at their defaults, and helpers
// for the clipboard, dialogs, messages and golden files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../app/shell_fixture.h"
#include "format_row.h"
#include "platform/testing.h"
#include "platform/window.h"

class OutputTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The clipboard's text as the user gets it: UTF-8.
  static std::string ClipboardUtf8();
  // Puts cp1252 text on the clipboard, to see whether a copy changed it.
  static void SetClipboard(const std::string& cp1252);
  // Drives the next modal dialog: fills the range field, then presses a button.
  static void AnswerRangeDialog(const std::string& field, int button);
  // The text of the last message box, or "" when none was shown since the start.
  static std::string LastMessage();
  // The results of a search, as the verse list holds them.
  static void SetVerseList(std::initializer_list<int> verses);
};

// The verse index of a reference, e.g. V(1, 1, 1) for Genesis 1:1.
int V(int book, int chapter, int verse);

// Compares text with tests/output/golden/NAME, printing both when they differ;
// QUILL_UPDATE_GOLDEN=1 rewrites the file instead (support/golden.h).
void ExpectGolden(const std::string& name, const std::string& text);
