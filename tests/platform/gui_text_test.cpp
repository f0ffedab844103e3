// The layer's plain-text pieces: cp1252 conversion, the help file reader and the
// help jump macro.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/encoding.h"
#include "platform/help_file.h"
#include "support/hang_guard.h"
#include "support/temp_folder.h"

namespace {

// Runs tables of literal inputs and expected results through the platform layer's text functions,
// with no window or application object. The encoding tests convert byte strings in both
// directions. The help tests go from parsing text in memory, through reading it from disk, to
// splitting the macro that names a topic. Each test builds its own objects, so they can run in any
// order.
TEST(Encoding, Cp1252RoundTrips) {
  struct Row {
    // A std::string, because the last row holds a null byte: built with length 3 it reaches both
    // conversions whole, where a plain C string would end after the "a".
    std::string cp1252;
    std::string utf8;
  };
  const Row rows[] = {
      {"plain", "plain"},
      {"\xB6In the beginning", "\xC2\xB6In the beginning"},  // pilcrow
      {"\x80", "\xE2\x82\xAC"},                              // euro sign
      {"\x92", "\xE2\x80\x99"},                              // right single quote
      {"\x81", "\xC2\x81"},                                  // unassigned byte keeps its value
      {"\xE6", "\xC3\xA6"},                                  // ae
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(plat::Cp1252ToUtf8(r.cp1252), r.utf8) << r.cp1252;
    EXPECT_EQ(plat::Utf8ToCp1252(r.utf8), r.cp1252) << r.cp1252;
  }
}

// The mark replaces a whole character when its sequence is valid: two bytes for aleph and four for
// the emoji each give one "?".
TEST(Encoding, WhatCp1252CannotHoldBecomesQuestionMark) {
  EXPECT_EQ(plat::Utf8ToCp1252("\xD7\x90"), "?");            // Hebrew aleph
  EXPECT_EQ(plat::Utf8ToCp1252("\xF0\x9F\x98\x80!"), "?!");  // outside the BMP
  // The literal is split because a hex escape takes in all hex digits that follow, and "b" is one.
  EXPECT_EQ(plat::Utf8ToCp1252("a\xFF"
                               "b"),
            "a?b");                                 // malformed byte
  // Two bytes of a three-byte sequence never form a character, so each gets its own mark.
  EXPECT_EQ(plat::Utf8ToCp1252("\xE2\x82"), "??");  // cut sequence
}

constexpr const char* kHelp =
    "# comment\n"
    "@topic ID_Contents\n"
    "@title Contents\n"
    "See [[ID_Preface]] and\n"
    "[[ID_Search_Word]].\r\n"
    "\n"
    "Second paragraph.\n"
    "@topic ID_Preface\n"
    "@title The Preface\n"
    "Text.\n"
    "@topic ID_Search_Word\n"
    "@title Searching for words\n";

TEST(HelpFile, ParsesTopicsParagraphsAndLinks) {
  plat::HelpFile file;
  std::string error;
  ASSERT_TRUE(plat::ParseHelpText(kHelp, file, error)) << error;
  ASSERT_EQ(file.topics.size(), 3u);
  EXPECT_EQ(file.topics[0].id, "ID_Contents");
  ASSERT_EQ(file.topics[0].paragraphs.size(), 2u);
  // The wrapped lines are joined by one space and the carriage return is dropped; only the blank
  // line starts a new paragraph.
  EXPECT_EQ(file.topics[0].paragraphs[0], "See [[ID_Preface]] and [[ID_Search_Word]].");
  EXPECT_EQ(plat::LinksIn(file.topics[0].paragraphs[0]),
            (std::vector<std::string>{"ID_Preface", "ID_Search_Word"}));
  ASSERT_NE(plat::FindHelpTopic(file, "ID_Preface"), nullptr);
  EXPECT_EQ(plat::FindHelpTopic(file, "ID_Preface")->title, "The Preface");
  // Topic ids are matched with their case.
  EXPECT_EQ(plat::FindHelpTopic(file, "id_preface"), nullptr);
  EXPECT_TRUE(file.topics[2].paragraphs.empty());
}

TEST(HelpFile, RejectsMalformedFiles) {
  // Each row breaks one rule: no topic at all, text before the first topic, a topic without a
  // title, a repeated id, a topic without an id, a title outside a topic.
  const char* bad[] = {
      "",
      "text before\n@topic A\n@title A\n",
      "@topic A\nno title\n",
      "@topic A\n@title A\n@topic A\n@title again\n",
      "@topic\n@title nameless\n",
      "@title first\n",
  };
  for (const char* text : bad) {
    plat::HelpFile file;
    std::string error;
    EXPECT_FALSE(plat::ParseHelpText(text, file, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// Reading the file: a whole one is parsed; a FIFO (whose open waited for a writer
// for ever, with the program's Help) and a missing file cannot be read.
TEST(HelpFile, ReadsARegularFileAndRefusesAFifoAtOnce) {
  testsupport::TempFolder folder;
  testsupport::HangGuard guard(20);
  testsupport::WriteFile(folder.file("ok.hlp"), "@topic A\n@title Alpha\nText.\n");
  // Nothing here opens the pipe for writing, so a plain blocking open would never return. Without
  // the pipe its row would be just another missing file, hence the ASSERT.
  ASSERT_EQ(mkfifo(folder.file("pipe.hlp").c_str(), 0600), 0);
  const struct {
    const char* name;
    bool read;
  } rows[] = {{"ok.hlp", true}, {"pipe.hlp", false}, {"missing.hlp", false}};
  for (const auto& r : rows) {
    plat::HelpFile file;
    std::string error;
    EXPECT_EQ(plat::ReadHelpFile(folder.file(r.name), file, error), r.read) << r.name;
    EXPECT_EQ(error.empty(), r.read) << r.name << ": " << error;
  }
}

TEST(HelpFile, ReadsJumpMacros) {
  struct Row {
    const char* macro;
    bool ok;
    const char* topic;
  };
  // Letter case and spaces around the parts are free, but the name, both quoted arguments and the
  // closing bracket must be there, the topic must not be empty and nothing may follow.
  const Row rows[] = {
      {"JumpID(\"quill97.hlp\",\"ID_Preface\")", true, "ID_Preface"},
      {" jumpid ( \"quill97.hlp\" , \"ID_Search_Word\" ) ", true, "ID_Search_Word"},
      {"JumpID(\"quill97.hlp\",\"\")", false, ""},
      {"JumpID(\"quill97.hlp\")", false, ""},
      {"JumpID(\"quill97.hlp\",\"ID_Preface\") extra", false, ""},
      {"Jump(\"quill97.hlp\",\"ID_Preface\")", false, ""},
      {"JumpID(\"quill97.hlp\",\"ID_Preface", false, ""},
      {"", false, ""},
  };
  for (const Row& r : rows) {
    std::string file, topic;
    EXPECT_EQ(plat::ParseJumpMacro(r.macro, file, topic), r.ok) << r.macro;
    // The outputs are compared only after a success; a refused macro promises nothing about them.
    if (r.ok) {
      EXPECT_EQ(file, "quill97.hlp");
      EXPECT_EQ(topic, r.topic);
    }
  }
}

}  // namespace
