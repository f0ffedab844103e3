#pragma once
// The shell started over the real data with the search state reset, and the steps a
// user takes with the search dialogs and the verse list: a dialog filled and
// confirmed, keys, paints recorded with fixed metrics, the Reference List read back.
#include <functional>
#include <string>
#include <vector>

#include "../app/shell_fixture.h"
#include "platform/testing.h"
#include "res/search_dialogs.h"

class SearchWindowTest : public ShellTest {
 protected:
  static constexpr int CharWidth = 10;
  static constexpr int LineHeight = 20;

  void SetUp() override;

  // What a dialog is given before OK: the text and the options it shows.
  struct Query {
    std::string text;
    int mode = SearchModeAll;  // the radio button: SearchModeAll, SearchModeAny, SearchModeOne
    bool caseSensitive = false;
    bool substring = false;
  };
  // Opens the dialog of command id, fills it with q and presses OK.
  static void Search(int id, const Query& q);
  // Opens the dialog of command id and hands it to the driver; it closes with Cancel
  // unless the driver ends it.
  static void Drive(int id, const std::function<void(plat::Window)>& driver);
  static void SetRange(const std::string& range);
  static void Command(int id);
  static void Key(int key, int modifiers = plat::ModNone);
  static void FocusList();
  // Repaints the verse list now and returns what it drew.
  static std::vector<plat::testing::DrawnText> PaintList();
  // The Reference List box's lines, each followed by a line break.
  static std::string ReferenceLines();
  static std::string Status(int part);
  static bool Greyed(int id);
  static std::string Clipboard();
};
