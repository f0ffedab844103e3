// The settings file through the whole shell: what a first start reads and writes,
// a round trip of every key, values out of range, damaged files, failed writes and
// the two choosers.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/bookmarks.h"
#include "app/settings_keys.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_sets.h"
#include "notes/window/notes_pane_state.h"
#include "output/format_options.h"
#include "platform/dc.h"
#include "platform/file_faults.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "res/commands.h"
#include "search/search_state.h"
#include "shell_fixture.h"
#include "support/temp_folder.h"
#include "views/passage_window.h"
#include "views/verse_list_options.h"
#include "views/view_options.h"
#include "views/view_state.h"

namespace {

using plat::testing::ShownMessages;
using testsupport::ReadFile;
using testsupport::WriteFile;

// The tests compare this text with the written file as a whole, so a change to a key, a default or
// the order of the lines needs the golden file changed with it.
std::string Golden(const char* name) {
  return ReadFile(std::string(QUILL_SOURCE_DIR "/tests/app/golden/") + name);
}

// How many lines of the text start with the prefix.
int LinesStartingWith(const std::string& text, const std::string& prefix) {
  int n = 0;
  // Each step moves to the character after the next newline. On a last line without one, find
  // gives npos and npos + 1 wraps to 0, which would start the count again for ever; the break in
  // the loop prevents that.
  for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    if (text.compare(at, prefix.size(), prefix) == 0) ++n;
    if (text.find('\n', at) == std::string::npos) break;
  }
  return n;
}

// The value of each key of a settings file's text, by "SECTION/key".
std::map<std::string, std::string> KeyValues(const std::string& text) {
  // A key that appears twice in a section keeps its last value here, unlike the program's own
  // reading, where the first one counts.
  std::map<std::string, std::string> values;
  std::string section;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    // The last line may lack its newline; it then runs to the end of the text, and the next
    // position lies past the end and stops the loop.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    // The size test keeps front() away from an empty line. A header is expected to end in its
    // bracket: "[MISC]" has 6 characters, and the 4 after the first are the name.
    if (line.size() > 1 && line.front() == '[') section = line.substr(1, line.size() - 2);
    // Splits at the first equals sign, so a value may itself contain one.
    const size_t equals = line.find('=');
    if (equals != std::string::npos)
      values[section + "/" + line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

// Most tests follow one path: put a settings file in the profile folder, start the shell, look at
// the global state, close the window, which writes the file, and read it back. The file must
// therefore be in place before the start and read only after Close().
class SettingsTest : public ShellTest {
 protected:
  std::string Ini() const { return folders->profile() + "/Quillmere.INI"; }
  // Starts again in the same folders (the data files are there already).
  plat::Window Restart() {
    plat::Window w = StartQuillmere(plat::ShowMode::Normal);
    plat::testing::PumpEvents();
    return w;
  }
  // Closes the main window as its close button does.
  static void Close() {
    // The events are pumped after the message so that work still queued is done before a test
    // reads the file or starts the shell again.
    plat::SendTo(MainWindow, plat::Message::Close);
    plat::testing::PumpEvents();
  }
  // Starts, closes, and returns the file written.
  std::string RunOnce() {
    EXPECT_NE(StartWithData(), nullptr);
    Close();
    return ReadFile(Ini());
  }
  // Reads through the profile calls, which find a section in whatever letter case the file has it.
  // The "(absent)" default tells a missing key from one written with an empty value.
  std::string Written(const char* section, const char* key) {
    char value[256];
    plat::GetProfileString(SettingsFile, section, key, "(absent)", value, sizeof value);
    return value;
  }
};

// Bookmarks are numbered from 1 here and in the menu, while the Bookmarks array starts at 0. The
// tenth has the key Ctrl+0.
std::string BookmarkMenuText(int n) {
  return plat::ItemText(MainMenu, CmdFirstGoToBookmark + n - 1);
}

TEST_F(SettingsTest, AFirstStartUsesTheDefaultsAndWritesEveryKey) {
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_TRUE(plat::IsVisible(VerseListTabs));
  EXPECT_TRUE(plat::IsVisible(PassageTabs));
  EXPECT_TRUE(plat::IsVisible(NotesTabs));
  EXPECT_TRUE(plat::IsVisible(ToolbarWnd));
  EXPECT_EQ(StartVerse, 0);
  // Verses are numbered from 0, so 31101 is the last one and the default search range is the whole
  // text. The same limit returns in the range tests below.
  EXPECT_EQ(EndVerse, 31101);
  EXPECT_STREQ(ReadWindowFont.name, "Times New Roman");
  EXPECT_EQ(ReadWindowFont.height, 16);
  EXPECT_STREQ(VerseListFont.name, "Times New Roman");
  EXPECT_EQ(VerseListFont.height, 16);
  EXPECT_STREQ(NoteWindowFont.name, "Courier New");
  EXPECT_EQ(NoteWindowFont.height, 12);
  EXPECT_EQ(BindNotes, 1);
  EXPECT_EQ(CurrentVerse, 0);
  for (int b : Bookmarks) EXPECT_EQ(b, 0);
  EXPECT_EQ(BookmarkMenuText(1), "Genesis 1:1\tCtrl+1");
  EXPECT_EQ(BookmarkMenuText(10), "Genesis 1:1\tCtrl+0");
  Close();
  // Must come after Close(), as it is the closing that writes the values. The whole text is
  // compared, so a key too many fails as surely as one missing.
  EXPECT_EQ(ReadFile(Ini()), Golden("first_start.ini"));
}

// Start-up and the tests reset the search, view and format state; whatever the file
// held before, each key of that state then holds what a first start writes.
TEST_F(SettingsTest, TheResetsGiveEachOfTheirKeysItsFirstStartValue) {
  // Starts from other values, such as StartVerse 23145 where a first start has 0, so state that a
  // reset forgets is written back with its old value and shows up.
  WriteFile(Ini(), Golden("every_key.ini"));
  ASSERT_NE(StartWithData(), nullptr);
  // The resets run while the shell is open, and closing then writes what they left in memory.
  ResetSearchState();
  ResetViewState();
  ResetFormatOptions();
  Close();
  const auto expected = KeyValues(Golden("first_start.ini"));
  const auto written = KeyValues(ReadFile(Ini()));
  // Held by the note sets, the notes pane, the bookmarks and the View commands.
  const std::set<std::string> others = {"MISC/Note",
                                        "MISC/NoteSet",
                                        "MISC/NoteVerse",
                                        "OPTIONS/NoteFontHeight",
                                        "OPTIONS/NoteFontWeight",
                                        "OPTIONS/NoteFontName",
                                        "VIEW/VerseListWindow",
                                        "VIEW/ReadWindow",
                                        "VIEW/NotesWindow",
                                        "VIEW/ToolBar"};
  // Goes by the program's own table of keys, so a new key is checked here without being listed,
  // unless it belongs in others because none of the three resets covers it.
  for (const SettingSection& section : SettingSections()) {
    if (std::string(section.name) == "BOOKMARKS") continue;
    for (const SettingKey& k : section.keys) {
      const std::string name = std::string(section.name) + "/" + k.key;
      if (others.count(name) != 0) continue;
      // Stops the test if the golden file lacks the key, as the next line reads it with at(). A
      // key missing from the written file becomes "(absent)" and fails with its name.
      ASSERT_EQ(expected.count(name), 1u) << name;
      EXPECT_EQ(written.count(name) ? written.at(name) : "(absent)", expected.at(name)) << name;
    }
  }
}

TEST_F(SettingsTest, EveryKeyComesBackAsItWasWritten) {
  const std::string every = Golden("every_key.ini");
  WriteFile(Ini(), every);
  // The Strong's files are in place before the start because the settings turn the numbers on, and
  // the test expects them on and checked in the menu.
  testsupport::CopyStrongsFiles(folders->work());
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_EQ(CurrentVerse, 28364);
  EXPECT_EQ(BooleanType, BooleanOne);
  EXPECT_EQ(Proximity, -7);
  EXPECT_EQ(StartVerse, 23145);
  EXPECT_STREQ(SearchHistory[2], "the LORD's house");
  EXPECT_STREQ(SearchHistory[6], "");
  EXPECT_EQ(FirstVerseStyle, LabelNone);
  EXPECT_EQ(Location, LabelAfter);
  EXPECT_FALSE(plat::IsVisible(VerseListTabs));
  EXPECT_FALSE(plat::IsVisible(ToolbarWnd));
  // Index 0 is bookmark 1, and 31101 is the last verse, which the menu shows as Revelation 22:21.
  EXPECT_EQ(Bookmarks[0], 31101);
  EXPECT_EQ(BookmarkMenuText(1), "Revelation 22:21\tCtrl+1");
  EXPECT_EQ(ParagraphFormat, 1);
  EXPECT_EQ(Italics, ItalicsNormal);
  // The item's state may carry other flags, so it is masked down to the check mark before
  // comparing.
  EXPECT_EQ(plat::ItemState(MainMenu, CmdItalicsNormal) & plat::MenuChecked, plat::MenuChecked);
  EXPECT_EQ(KeyHighlightColor, 255u);
  EXPECT_EQ(ReadWindowFont.weight, 700);
  EXPECT_EQ(PassageFontStep, -3);
  EXPECT_STREQ(NoteWindowFont.name, "DejaVu Sans Mono");
  EXPECT_EQ(BindNotes, 0);
  EXPECT_EQ(StrongsNumbers, 1);
  EXPECT_EQ(plat::ItemState(MainMenu, CmdViewStrongsNumbers) & plat::MenuChecked,
            plat::MenuChecked);
  Close();
  // Beyond the values looked at above, the file has to come back character for character, so no
  // key may be lost, rounded or moved on its way through the program.
  EXPECT_EQ(ReadFile(Ini()), every);
}

// One row per key: the value a damaged file holds and what the program writes back
// ("system": key words follow the system's selection colour).
struct RangeRow {
  const char* section;
  const char* key;
  const char* bad;
  const char* clean;
};

// Several rows stand at a limit: verse 31101 is kept and 31102 becomes 0, font step 20 is kept and
// 21 becomes 0. A bad StartVerse falls back to 0 but a bad EndVerse to 31101, so a damaged range
// opens to the whole text. A height of -20 only loses its sign, whereas 0 and 5000 give the
// default.
const RangeRow RangeRows[] = {
    {"MISC", "ReadVerse", "40000", "0"},
    {"MISC", "ReadVerse", "-3", "0"},
    {"MISC", "ReadVerse", "31101", "31101"},
    {"MISC", "NoteVerse", "31102", "0"},
    {"MISC", "Note", "-1", "0"},
    {"MISC", "BindNotes", "7", "1"},
    {"MISC", "Maxed", "-7", "2"},  // maximized: the window restores to maximized
    {"MISC", "Maxed", "0", "0"},
    {"MISC", "Width", "-5", "800"},
    {"MISC", "Height", "99999999", "600"},
    {"SEARCH", "BooleanType", "3", "0"},
    {"SEARCH", "CaseSensitive", "-9", "1"},
    {"SEARCH", "Proximity", "-12345", "-12345"},
    {"SEARCH", "StartVerse", "99999999999", "0"},
    {"SEARCH", "StartVerse", "abc", "0"},
    {"SEARCH", "EndVerse", "-2", "31101"},
    {"SEARCH", "EndVerse", "2147483647", "31101"},
    {"FORMAT", "FirstVerseStyle", "258", "0"},
    {"FORMAT", "SubsequentVerseStyle", "-1", "1"},
    {"FORMAT", "Location", "2", "0"},
    {"FORMAT", "Brackets", "12", "1"},
    {"VIEW", "ToolBar", "5", "1"},
    {"BOOKMARKS", "3", "31102", "0"},
    {"BOOKMARKS", "10", "-1", "0"},
    {"OPTIONS", "Italics", "3", "0"},
    {"OPTIONS", "Paragraph Format", "-1", "1"},
    {"OPTIONS", "KeyHighlightColor", "red", "system"},
    {"OPTIONS", "KeyHighlightColor", "16777216", "system"},
    {"OPTIONS", "KeyHighlightColor", "-1", "system"},
    {"OPTIONS", "KeyHighlightColor", "12abc", "system"},
    {"OPTIONS", "KeyHighlightColor", "system", "system"},
    {"OPTIONS", "KeyHighlightColor", "16777215", "16777215"},  // as older files hold it
    {"OPTIONS", "ReadWindowFontHeight", "0", "16"},
    {"OPTIONS", "ReadWindowFontHeight", "5000", "16"},
    {"OPTIONS", "ReadWindowFontHeight", "-20", "20"},
    {"OPTIONS", "NoteFontHeight", "0", "12"},
    {"OPTIONS", "VerseListFontWeight", "0", "400"},
    {"OPTIONS", "ReadWindowFontWeight", "5000", "400"},
    {"OPTIONS", "ReadWindowFontName", "No Such Face Anywhere", "Times New Roman"},
    {"OPTIONS", "ReadWindowFontStep", "21", "0"},
    {"OPTIONS", "ReadWindowFontStep", "-7", "0"},
    {"OPTIONS", "ReadWindowFontStep", "20", "20"},
    {"OPTIONS", "NoteFontName", "", "Courier New"},
    {"OPTIONS", "VerseListFontName", "DejaVu Sans", "DejaVu Sans"},
};

TEST_F(SettingsTest, ValuesOutOfRangeAreWrittenBackInRange) {
  // The data files are copied once for all rows; Restart() then uses the same folders each time.
  testsupport::CopyDataFiles(folders->work());
  for (const RangeRow& row : RangeRows) {
    // Each row replaces the whole file with a single key, so nothing written by the row before can
    // affect it.
    WriteFile(Ini(), std::string("[") + row.section + "]\n" + row.key + "=" + row.bad + "\n");
    ASSERT_NE(Restart(), nullptr) << row.key << "=" << row.bad;
    Close();
    EXPECT_EQ(Written(row.section, row.key), row.clean) << row.key << "=" << row.bad;
  }
}

TEST_F(SettingsTest, ARangeGivenBackwardsIsTurnedRound) {
  // Both numbers are valid by themselves and only their order is wrong, so they are exchanged and
  // not replaced by the defaults.
  WriteFile(Ini(), "[SEARCH]\nStartVerse=500\nEndVerse=100\n");
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_EQ(StartVerse, 100);
  EXPECT_EQ(EndVerse, 500);
}

// Placement rows: what the file says and what the window is given, on a 1280 x 1024
// screen (D: the system's choice).
TEST(SettingsPlacement, OffScreenOrAbsurdPlacementsGetTheSystemsChoice) {
  constexpr int D = plat::kUseDefault;
  const struct {
    MainPlacement in;
    int x, y, width, height;
  } rows[] = {
      {{40, 30, 700, 500}, 40, 30, 700, 500},
      {{D, D, D, D}, D, D, D, D},
      {{-100000, 99999999, 700, 500}, D, D, 700, 500},
      {{1240, 30, 700, 500}, D, D, 700, 500},  // less than 48 pixels on the screen
      {{1200, 30, 700, 500}, 1200, 30, 700, 500},
      {{-640, 30, 700, 500}, -640, 30, 700, 500},
      {{-700, 30, 700, 500}, D, D, 700, 500},
      {{40, -100, 700, 500}, D, D, 700, 500},  // the title bar above the screen
      {{40, 30, -5, 500}, 40, 30, D, D},
      {{40, 30, 100, 100}, 40, 30, D, D},
      {{40, 30, 20000, 500}, 40, 30, D, D},
      {{2147483647, 2147483647, 2147483647, 2147483647}, D, D, D, D},
  };
  // Position and size are judged apart, and each is replaced as a pair. At x 1240 only 1280 - 1240
  // = 40 pixels show, under the 48 needed, so x and y go to the default while the size stays. At x
  // -640 a width of 700 leaves 60 pixels and is kept; at -700 nothing is left. The last row has
  // numbers whose plain sum would overflow an int.
  for (const auto& row : rows) {
    MainPlacement p = PlacementInRange(row.in, plat::Size{1280, 1024});
    EXPECT_EQ(p.x, row.x) << row.in.x << "," << row.in.y << " " << row.in.width;
    EXPECT_EQ(p.y, row.y) << row.in.x << "," << row.in.y << " " << row.in.width;
    EXPECT_EQ(p.width, row.width) << row.in.width << "x" << row.in.height;
    EXPECT_EQ(p.height, row.height) << row.in.width << "x" << row.in.height;
  }
}

// Garbage lines, sections in another letter case, CR CR LF line ends and a huge line
// are read past; the values found are used and written back once each.
TEST_F(SettingsTest, ADamagedFileGivesSaneValuesAndIsWrittenBackClean) {
  // The escape \x02 ends at the "g" because that is no hexadecimal digit; a word starting with a
  // to f would become part of it. Of the two lines for bookmark 4 the first counts, which is why
  // 31101 is expected below and not 5.
  WriteFile(Ini(), "\x01\x02garbage\n=\n[\n]]]\n[misc]\r\r\nreadverse = 100 \r\r\n" +
                       std::string(100000, 'x') + "\n[Search]\r\nENDVERSE=-2\r\nStartVerse=7\n" +
                       "[OPTIONS\nItalics=1\n[bookmarks]\n4=31101\n4=5\n");
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_EQ(CurrentVerse, 100);
  EXPECT_EQ(StartVerse, 7);
  EXPECT_EQ(EndVerse, 31101);
  EXPECT_EQ(Italics, 0);  // its section header is broken
  EXPECT_EQ(Bookmarks[3], 31101);
  Close();
  const std::string written = ReadFile(Ini());
  // The file had "readverse = 100" with spaces and a stray carriage return; the line written has
  // the program's spelling and none of these.
  EXPECT_EQ(LinesStartingWith(written, "ReadVerse=100"), 1) << written.substr(0, 300);
  // The section keeps the header the file already had. A second one in capitals would split the
  // section in two.
  EXPECT_EQ(LinesStartingWith(written, "[misc]"), 1);
  EXPECT_EQ(LinesStartingWith(written, "[MISC]"), 0);
  EXPECT_EQ(LinesStartingWith(written, "EndVerse=31101"), 1);
  EXPECT_EQ(LinesStartingWith(written, "Italics=0"), 1);
  EXPECT_EQ(Written("MISC", "ReadVerse"), "100");
  EXPECT_EQ(Written("MISC", "BindNotes"), "1");
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndSaysSoOnStandardErrorOnly) {
  WriteFile(Ini(), "[MISC]\nReadVerse=100\n");
  // The new settings go to a file with this suffix first, so a folder of that name makes the write
  // fail before the old file is touched.
  std::filesystem::create_directory(Ini() + ".new");
  ASSERT_NE(StartWithData(), nullptr);
  ::testing::internal::CaptureStderr();
  Close();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(Ini()), "[MISC]\nReadVerse=100\n");
  EXPECT_EQ(LinesStartingWith(err, "quillmere: the settings could not be saved in "), 1) << err;
  EXPECT_EQ(err.back(), '\n');
  // The first newline being the last character means that exactly one line was printed.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  EXPECT_TRUE(ShownMessages().empty());
}

// The file call that fails; every other one goes through.
plat::testing::FileCall FailingCall;
// The filter answers true for calls that may go through. FailingCall has to be set before the
// filter is installed.
bool FailOnlyThatCall(plat::testing::FileCall call) {
  return call != FailingCall;
}

// Each step of the write failing in turn: the old file stays whole, no temporary file
// is left, the user sees nothing, standard error has one line, and the next start
// reads the old values.
TEST_F(SettingsTest, EachFailingStepOfTheWriteLeavesTheOldFile) {
  using plat::testing::FileCall;
  const std::string before = "[MISC]\nReadVerse=100\n";
  for (FileCall call : {FileCall::Open, FileCall::Write, FileCall::Flush, FileCall::Rename}) {
    // Puts the old file back for each round, since the normal close at the end of the round before
    // has rewritten it.
    WriteFile(Ini(), before);
    ASSERT_NE(StartWithData(), nullptr);
    // Moves away from verse 100 so that a write that got through would be seen: the file would
    // hold 1533.
    SetCurrentVerse(1533);
    FailingCall = call;
    // Installed only after the start, so that the calls of the closing write are the ones to fail,
    // and taken away again before the restart, which needs the file to work normally.
    plat::testing::SetFileCallFilter(FailOnlyThatCall);
    ::testing::internal::CaptureStderr();
    Close();
    const std::string err = ::testing::internal::GetCapturedStderr();
    plat::testing::SetFileCallFilter(nullptr);
    const int step = static_cast<int>(call);
    EXPECT_EQ(ReadFile(Ini()), before) << "step " << step;
    EXPECT_FALSE(std::filesystem::exists(Ini() + ".new")) << "step " << step;
    EXPECT_EQ(LinesStartingWith(err, "quillmere: the settings could not be saved"), 1) << err;
    EXPECT_TRUE(ShownMessages().empty()) << "step " << step;
    // The restart shows that the old file is not just unchanged but still readable. The close
    // after it runs without the filter and leaves no window open for the next round.
    ASSERT_NE(Restart(), nullptr);
    EXPECT_EQ(CurrentVerse, 100) << "step " << step;
    Close();
  }
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileGivesTheDefaults) {
  // A folder under the file's own name can be neither read nor replaced: the start must fall back
  // to the defaults, and the close must report the failure and leave the folder standing.
  std::filesystem::create_directories(Ini());
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_EQ(EndVerse, 31101);
  ::testing::internal::CaptureStderr();
  Close();
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(std::filesystem::is_directory(Ini()));
  EXPECT_TRUE(ShownMessages().empty());
}

// A start that gives up must not write its defaults over the user's values, here a verse and a
// bookmark.
TEST_F(SettingsTest, AFailedStartUpLeavesTheFileAsItWas) {
  const std::string before = "[MISC]\nReadVerse=100\n[BOOKMARKS]\n1=5\n";
  WriteFile(Ini(), before);
  EXPECT_EQ(StartQuillmere(plat::ShowMode::Normal), nullptr);  // no data files
  EXPECT_EQ(ReadFile(Ini()), before);
}

TEST_F(SettingsTest, ExitWritesAsTheCloseButtonDoes) {
  ASSERT_NE(StartWithData(), nullptr);
  SetCurrentVerse(1533);
  SendCommand(CmdExit);
  plat::testing::PumpEvents();
  // A null MainWindow shows that the command really closed the window, so the value read next
  // comes from the write at exit.
  EXPECT_EQ(MainWindow, nullptr);
  EXPECT_EQ(Written("MISC", "ReadVerse"), "1533");
}

TEST_F(SettingsTest, HistoryEntriesAreCutToTheirSizeAndAbsentOnesReadEmpty) {
  // Fills every byte, terminators included, so that an entry the start fails to set would show as
  // a run of x instead of passing as empty.
  std::fill(&SearchHistory[0][0], &SearchHistory[0][0] + sizeof SearchHistory, 'x');
  WriteFile(Ini(), "[SEARCH]\nPreviousSearch0=love\nPreviousSearch2=" + std::string(250, 'a') +
                       "\nPreviousSearch9=  amen  \n");
  ASSERT_NE(StartWithData(), nullptr);
  EXPECT_STREQ(SearchHistory[0], "love");
  EXPECT_STREQ(SearchHistory[1], "");
  // Of the 250 letters 199 are kept, which leaves room for the terminator in an entry of 200.
  // Entry 9 loses the spaces around its word.
  EXPECT_EQ(std::string(SearchHistory[2]), std::string(199, 'a'));
  EXPECT_STREQ(SearchHistory[9], "amen");
  Close();
  // Empty and not "(absent)": an unused entry still gets its line in the file.
  EXPECT_EQ(Written("SEARCH", "PreviousSearch1"), "");
  EXPECT_EQ(Written("SEARCH", "PreviousSearch2"), std::string(199, 'a'));
}

// The font dialog answers bold italic: the passage shows it for the run, and the
// next start brings back its height, weight and face only.
TEST_F(SettingsTest, ABoldItalicFontComesBackBoldOnly) {
  ASSERT_NE(StartWithData(), nullptr);
  // The dialog's answer gives the height as a negative number, the usual sign for a character
  // height, while ViewFont and the file hold it as positive, so -20 is expected as 20.
  plat::testing::ScriptFontAnswer(plat::FontSpec{-20, 700, true, "DejaVu Serif"});
  SendCommand(CmdFontPassage);
  EXPECT_EQ(ReadWindowFont.height, 20);
  EXPECT_EQ(ReadWindowFont.weight, 700);
  EXPECT_TRUE(ReadWindowFont.italic);
  EXPECT_STREQ(ReadWindowFont.name, "DejaVu Serif");
  Close();
  ASSERT_NE(Restart(), nullptr);
  EXPECT_EQ(ReadWindowFont.height, 20);
  EXPECT_EQ(ReadWindowFont.weight, 700);
  EXPECT_FALSE(ReadWindowFont.italic);
  EXPECT_STREQ(ReadWindowFont.name, "DejaVu Serif");
}

TEST_F(SettingsTest, ChoosersChangeTheirValueOnlyOnOk) {
  ASSERT_NE(StartWithData(), nullptr);
  // A copy, not a reference, so that the cancelled dialog can be compared with the values from
  // before it.
  const ViewFont before = VerseListFont;
  SendCommand(CmdFontVerseList);  // no answer: cancelled
  EXPECT_EQ(VerseListFont.height, before.height);
  EXPECT_STREQ(VerseListFont.name, before.name);
  plat::testing::ScriptFontAnswer(plat::FontSpec{-900, 400, false, "Liberation Sans"});
  SendCommand(CmdFontVerseList);
  // The chooser cuts a height of 900 down to the limit, 200 in the file, whereas a height out of
  // range that is read from the file is replaced by the default.
  EXPECT_EQ(VerseListFont.height, MaxFontHeight);  // as large as the file keeps
  EXPECT_STREQ(VerseListFont.name, "Liberation Sans");
  // The cancel check below means something only if the colour still follows the system at this
  // point.
  ASSERT_EQ(KeyHighlightColor, KeyColourOfSystem);
  SendCommand(CmdKeyHighlightColor);  // cancelled: still the system's
  EXPECT_EQ(KeyHighlightColor, KeyColourOfSystem);
  plat::testing::ScriptColourAnswer(plat::MakeColour(200, 10, 20));
  SendCommand(CmdKeyHighlightColor);
  EXPECT_EQ(KeyHighlightColor, plat::MakeColour(200, 10, 20));
  using plat::testing::CommonDialog;
  // Cancelled dialogs are counted as well, which proves that the first font and the first colour
  // command did open theirs and did not simply do nothing.
  EXPECT_EQ(plat::testing::ShownCommonDialogs(),
            (std::vector<CommonDialog>{CommonDialog::Font, CommonDialog::Font, CommonDialog::Colour,
                                       CommonDialog::Colour}));
  Close();
  EXPECT_EQ(Written("OPTIONS", "VerseListFontHeight"), "200");
  // The file holds the colour as a decimal number with red in the lowest byte: 200 is C8, 10 is 0A
  // and 20 is 14, giving 20 * 65536 + 10 * 256 + 200 = 1313480.
  EXPECT_EQ(Written("OPTIONS", "KeyHighlightColor"), std::to_string(0x14'0A'C8));
}

}  // namespace
