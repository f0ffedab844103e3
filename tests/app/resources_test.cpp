// The menu, accelerator and toolbar resources agree with each other and with the
// book table, and the help file holds a topic for every identifier the program uses.
#include "res/resources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "platform/help_file.h"
#include "res/commands.h"
#include "support/temp_folder.h"
#include "text/verse_records.h"

namespace {

// Walks the menu tree depth first. A popup is told by its children and adds nothing of its own, so
// just the leaves end up in the map; separators are left out because they stand for no command.
void CollectItems(std::span<const plat::MenuItem> items, std::map<int, std::string>& out) {
  for (const plat::MenuItem& item : items) {
    if (!item.children.empty()) {
      CollectItems(item.children, out);
    } else if ((item.flags & plat::MenuSeparator) == 0) {
      // A repeated ID is reported without stopping the walk. The later text then replaces the
      // earlier one, so the map still has one entry per ID.
      EXPECT_EQ(out.count(item.id), 0u) << "repeated ID " << item.id;
      out[item.id] = item.text;
    }
  }
}

// Flattens the menu into a map by ID. Going through it gives the items in ascending ID order, not
// in the order the menu shows them.
std::map<int, std::string> MenuItems() {
  std::map<int, std::string> items;
  CollectItems(MainMenuResource(), items);
  return items;
}

// "Ctrl+Alt+1" -> key and modifier bits as the accelerator table holds them.
bool ParseKeyHint(const std::string& hint, int* key, int* mods) {
  *mods = 0;
  std::string rest = hint;
  const std::pair<const char*, int> prefixes[] = {
      {"Ctrl+", plat::ModControl}, {"Alt+", plat::ModAlt}, {"Shift+", plat::ModShift}};
  // Strips modifier prefixes until a whole pass finds none, so their order does not matter.
  // "Ctrl+Alt+1" loses "Ctrl+" and "Alt+" in the first pass, leaving "1", and the second pass ends
  // the loop. "Ctrl++" leaves "+".
  for (bool found = true; found;) {
    found = false;
    for (const auto& [text, bit] : prefixes) {
      // Searching backwards from position 0 can match at the very start only, which makes this a
      // prefix test.
      if (rest.rfind(text, 0) == 0) {
        rest = rest.substr(std::string(text).size());
        *mods |= bit;
        found = true;
      }
    }
  }
  const std::map<std::string, int> named = {{"PgUp", plat::KeyPageUp}, {"PgDn", plat::KeyPageDown},
                                            {"Home", plat::KeyHome},   {"End", plat::KeyEnd},
                                            {"Up", plat::KeyUp},       {"Down", plat::KeyDown},
                                            {"Left", plat::KeyLeft},   {"Right", plat::KeyRight},
                                            {"+", plat::KeyPlus},      {"-", plat::KeyMinus}};
  // The named keys come before the single characters, or "+" and "-" would be taken as plain
  // character codes. "F10" gives KeyF1 + 10 - 1, while a lone "F" is too short for the function
  // keys and is read as the letter.
  if (named.count(rest)) {
    *key = named.at(rest);
  } else if (rest.size() > 1 && rest[0] == 'F') {
    *key = plat::KeyF1 + std::stoi(rest.substr(1)) - 1;
  } else if (rest.size() == 1) {
    *key = rest[0];
  } else {
    // On failure *key is left untouched, but *mods may already hold the bits of the prefixes that
    // were stripped.
    return false;
  }
  return true;
}

TEST(Resources, MenuHoldsEveryCommandOnce) {
  const std::map<int, std::string> items = MenuItems();
  const auto top = MainMenuResource();
  // This must stop the test when the count is wrong, because the loop below indexes the ten titles
  // by the menu's size.
  ASSERT_EQ(top.size(), 10u);
  const char* const titles[] = {"&File",      "&Edit",       "&Search",  "&Read", "&Notes",
                                "&Bookmarks", "&Devotional", "&Options", "&View", "&Help"};
  for (size_t i = 0; i < top.size(); ++i) EXPECT_STREQ(top[i].text, titles[i]);
  // Every fixed command and bookmark has its item, except those reached only by a key
  // or a context menu; the 66 books come on top.
  const std::set<int> withoutItem = {CmdFocusVerseList,        CmdFocusPassage,
                                     CmdContextMenuKey,        CmdWordSearchSelection,
                                     CmdPhraseSearchSelection, CmdNoteSearchSelection,
                                     CmdEditNoteForPassage};
  // The expected IDs come from the command table, not from a list kept here, so a new command row
  // needs either a menu item or an entry in withoutItem.
  std::set<int> want;
  for (const CommandRow& r : CommandRows()) {
    if (withoutItem.count(r.id) == 0) want.insert(r.id);
  }
  for (int id = CmdFirstGoToBookmark; id <= CmdLastSetBookmark; ++id) want.insert(id);
  std::set<int> fixed;
  for (const auto& [id, text] : items) {
    // Book items are told apart by their number alone, so the IDs of all other menu items have to
    // stay below CmdFirstBook.
    if (id < CmdFirstBook) fixed.insert(id);
  }
  // Comparing whole sets catches both a command that lacks its item and an item that no command
  // row or bookmark accounts for.
  EXPECT_EQ(fixed, want);
  EXPECT_EQ(fixed.size(), 86u);
  EXPECT_EQ(items.at(CmdExit), "E&xit\tAlt+F4, Ctrl+Q");
  EXPECT_EQ(items.at(CmdHelpPreface), "&Preface to the AV1611");
}

TEST(Resources, GoToBookListsTheBooksInFourColumns) {
  // Index 3 is the "&Read" menu, as the titles in the test above fix it. The popup is then found
  // by its text, which has to match to the letter, ampersand included.
  const plat::MenuItem& read = MainMenuResource()[3];
  const plat::MenuItem* books = nullptr;
  for (const plat::MenuItem& item : read.children) {
    if (std::string(item.text) == "Go to &Book") books = &item;
  }
  ASSERT_NE(books, nullptr);
  ASSERT_EQ(books->children.size(), 66u);
  // Book numbers and BookNames count from 1, the menu's children from 0.
  for (int b = 1; b <= 66; ++b) {
    const plat::MenuItem& item = books->children[b - 1];
    EXPECT_EQ(item.id, CmdGoToBook(b));
    EXPECT_STREQ(item.text, BookNames[b]);
    // The breaks give columns of books 1-20, 21-39, 40-58 and 59-66, that is 20, 19, 19 and 8
    // items.
    const bool newColumn = b == 21 || b == 40 || b == 59;
    EXPECT_EQ((item.flags & plat::MenuNewColumn) != 0, newColumn) << BookNames[b];
  }
}

// A hint lists the item's keys, separated by ", ": each is an accelerator of the
// item, and each accelerator of an item is in its hint but for the second forms of
// a key (Ctrl+Shift+"+") and the keyboard's Back and Forward keys.
TEST(Resources, KeyHintsOfTheMenuAreTheAccelerators) {
  using Key = std::pair<int, int>;  // key, modifiers
  std::map<int, std::set<Key>> accel;
  std::set<Key> keys;
  for (const plat::Accelerator& a : AcceleratorResource()) {
    // The pair of key and modifiers has to be unique over all commands, since one keystroke can't
    // stand for two of them.
    EXPECT_TRUE(keys.insert({a.key, a.modifiers}).second) << "key twice: " << a.command;
    accel[a.command].insert({a.key, a.modifiers});
  }
  EXPECT_EQ(AcceleratorResource().size(), 68u);
  const std::set<Key> unshown = {{plat::KeyPlus, plat::ModControl | plat::ModShift},
                                 {plat::KeyBrowserBack, plat::ModNone},
                                 {plat::KeyBrowserForward, plat::ModNone}};
  for (const auto& [id, text] : MenuItems()) {
    const size_t tab = text.find('\t');
    // An item without a tab shows no hint and is passed over, so its accelerators, if it has some,
    // are not compared here.
    if (tab == std::string::npos) continue;
    std::set<Key> shown;
    std::string hints = text.substr(tab + 1);
    // Takes the hints one by one. In "Alt+F4, Ctrl+Q" the comma is at 6, so the first hint has 6
    // characters and the next starts at 8; no comma follows, so the rest is the last hint and npos
    // ends the loop.
    for (size_t at = 0; at != std::string::npos;) {
      const size_t comma = hints.find(", ", at);
      const std::string hint = hints.substr(at, comma == std::string::npos ? comma : comma - at);
      at = comma == std::string::npos ? comma : comma + 2;
      if (hint == "Alt+F4") continue;  // Alt+F4 closes the window itself
      int key = 0, mods = 0;
      ASSERT_TRUE(ParseKeyHint(hint, &key, &mods)) << text;
      // Indexing accel with an ID that has no accelerator makes an empty set, so a hint without
      // its key fails this check instead of throwing.
      EXPECT_EQ(accel[id].count({key, mods}), 1u) << "no such accelerator: " << text;
      shown.insert({key, mods});
    }
    // The other direction: a key that works but is missing from the hint is reported unless it is
    // listed in unshown.
    for (const Key& k : accel[id]) {
      EXPECT_TRUE(shown.count(k) || unshown.count(k)) << text << " lacks key " << k.first;
    }
  }
  // Accelerators without a menu item.
  const std::pair<int, Key> hidden[] = {
      {CmdContextMenuKey, {plat::KeyF1 + 9, plat::ModShift}},
      {CmdContextMenuKey, {plat::KeyMenu, plat::ModNone}},
      {CmdFocusVerseList, {'1', plat::ModAlt}},
      {CmdFocusPassage, {'2', plat::ModAlt}},
      {CmdHistoryBack, {plat::KeyBrowserBack, plat::ModNone}},
      {CmdHistoryForward, {plat::KeyBrowserForward, plat::ModNone}},
  };
  for (const auto& [id, key] : hidden) EXPECT_EQ(accel[id].count(key), 1u) << id;
}

TEST(Resources, ToolbarButtonsHaveMenuItemsAndImages) {
  const std::map<int, std::string> items = MenuItems();
  const auto buttons = ToolbarButtonResource();
  ASSERT_EQ(buttons.size(), 30u);
  std::set<int> images;
  int separators = 0;
  for (const plat::ToolButton& b : buttons) {
    // Separators leave the loop early because they all have image -1, which the check for images
    // used twice would reject at the second one.
    if (b.style == plat::ToolStyle::Separator) {
      EXPECT_EQ(b.image, -1);
      ++separators;
      continue;
    }
    EXPECT_EQ(items.count(b.command), 1u) << b.command;
    EXPECT_TRUE(images.insert(b.image).second) << "image used twice: " << b.image;
    EXPECT_GE(b.image, 0);
    EXPECT_LT(b.image, ToolbarImageCount);
    // Relies on the IDs from CmdViewVerseList to CmdViewNotes being consecutive. The comparison
    // works both ways: a button in that range must be a check button and one outside it must not.
    const bool check = b.command >= CmdViewVerseList && b.command <= CmdViewNotes;
    EXPECT_EQ(b.style == plat::ToolStyle::CheckButton, check) << b.command;
  }
  EXPECT_EQ(separators, 8);
  EXPECT_EQ(images.count(10) + images.count(11), 0u);  // the two blank images
  // The 30 entries less 8 separators leave 22 buttons, each with its own image. With the two
  // blanks that makes 24, as many 16-pixel squares as fit in the 384 by 16 bitmap checked below.
  EXPECT_EQ(images.size(), 22u);
}

TEST(Resources, CommandTableIsSortedAndCoversEveryMenuItem) {
  const auto rows = CommandRows();
  for (size_t i = 1; i < rows.size(); ++i) {
    // Strictly less, so two rows with the same ID fail as well as rows in the wrong order.
    EXPECT_LT(rows[i - 1].id, rows[i].id) << "rows out of order at " << rows[i].id;
  }
  // Looks through the ranges, both ends included, and then through the rows one by one. It doesn't
  // depend on the sorting, so a misplaced row fails the order check without also appearing
  // uncovered.
  auto covered = [&](int id) {
    for (const CommandRange& r : CommandRanges()) {
      if (id >= r.first && id <= r.last) return true;
    }
    for (const CommandRow& r : rows) {
      if (r.id == id) return true;
    }
    return false;
  };
  for (const auto& [id, text] : MenuItems()) EXPECT_TRUE(covered(id)) << text;
  // The same seven commands as withoutItem in the first test; they have no menu item, so the loop
  // above can't reach them.
  for (int id : {CmdFocusVerseList, CmdFocusPassage, CmdContextMenuKey, CmdWordSearchSelection,
                 CmdPhraseSearchSelection, CmdNoteSearchSelection, CmdEditNoteForPassage}) {
    EXPECT_TRUE(covered(id)) << id;
  }
}

TEST(Resources, PicturesHaveTheirSizes) {
  // An XPM picture's first string begins with its width and height. The space after the height
  // keeps "16" from matching a longer number such as 160.
  EXPECT_EQ(std::string(ToolbarBitmap[0]).rfind("384 16 ", 0), 0u);
  EXPECT_EQ(std::string(TitleBitmap[0]).rfind("436 97 ", 0), 0u);
  EXPECT_EQ(std::string(BigIconBitmap[0]).rfind("32 32 ", 0), 0u);
}

// Kept by hand: a topic identifier added to the program is checked only once it is listed here
// too.
const char* const TopicIds[] = {
    "ID_SpecifyRange",   "ID_Preface",         "ID_Search_Word",    "ID_Search_WordList",
    "ID_Search_Phrase",  "ID_Search_SetRange", "ID_Read_GoToVerse", "ID_Edit_CopyVerse",
    "ID_Edit_CopyRange", "ID_File_SaveRange",  "ID_Edit_Format",    "ID_File_PrintRange",
    "ID_Notes_Create",   "ID_Notes_GotoVerse", "ID_Notes_Edit",     "ID_Search_Notes",
};

TEST(HelpFile, HasATopicForEveryIdentifierAndContentsLinkingThem) {
  plat::HelpFile help;
  std::string error;
  const std::string text = testsupport::ReadFile(QUILL_SOURCE_DIR "/res/quill97.hlp");
  ASSERT_TRUE(plat::ParseHelpText(text, help, error)) << error;
  // Has to stop the test on an empty file, since the contents are taken from the first topic.
  ASSERT_FALSE(help.topics.empty());
  const plat::HelpTopic& contents = help.topics.front();
  std::set<std::string> linked;
  for (const std::string& p : contents.paragraphs) {
    for (const std::string& id : plat::LinksIn(p)) linked.insert(id);
  }
  for (const char* id : TopicIds) {
    const plat::HelpTopic* topic = plat::FindHelpTopic(help, id);
    // Stops at a missing topic because the lines after it read through the pointer.
    ASSERT_NE(topic, nullptr) << id;
    EXPECT_FALSE(topic->title.empty()) << id;
    EXPECT_GE(topic->paragraphs.size(), 2u) << id;
    EXPECT_EQ(linked.count(id), 1u) << "contents lacks " << id;
  }
  // Every link anywhere leads to a topic.
  for (const plat::HelpTopic& t : help.topics) {
    for (const std::string& p : t.paragraphs) {
      for (const std::string& id : plat::LinksIn(p)) {
        EXPECT_NE(plat::FindHelpTopic(help, id), nullptr) << t.id << " links " << id;
      }
    }
  }
}

}  // namespace
