// The topic file of the build: its topics, subtopics, ranges and links, the
// lookups by name and verse, and damaged copies refused by name while the verse
// texts stay readable.
#include "topics/topics_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "../text/real_data.h"
#include "support/temp_folder.h"
#include "text/data_files.h"
#include "text/verse_records.h"
#include "text/verse_text.h"
#include "topics/topics_checks.h"
#include "topics/topics_lookup.h"

namespace {

namespace fs = std::filesystem;

class TopicData : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!realdata::Load()) GTEST_SKIP() << "no data files";
    std::string message;
    testsupport::ChangeFolder in(QUILL_TEST_DATA);
    ASSERT_TRUE(LoadTopicData(&message)) << message;
  }
  void TearDown() override {
    ReleaseTopicData();
    ReleaseDataFiles();
  }
};

// "Ex 6:16-6:20" for a range, from the records.
std::string RangeText(const RangeRecord& range) {
  return realdata::Where(range.first) + "-" +
         realdata::Where(range.last).substr(realdata::Where(range.last).find(' ') + 1);
}

// Topic name's subtopic n, which must be there.
Subtopic SubtopicOf(const char* name, int n) {
  Subtopic sub;
  EXPECT_TRUE(GetSubtopic(FindTopic(name), n, &sub)) << name << " " << n;
  return sub;
}

TEST_F(TopicData, TopicsAreInTheModulesOrderWithOneTopicPerName) {
  // The module has 5,322 entries; SIN and REVERENCE come twice and are one topic each.
  EXPECT_EQ(TopicCount(), 5320);
  EXPECT_EQ(TopicName(0), "AARON");
  EXPECT_EQ(TopicName(TopicCount() - 1), "ZUZIMS");
  EXPECT_EQ(TopicName(-1), "");
  EXPECT_EQ(TopicName(TopicCount()), "");
  for (int t = 1; t < TopicCount(); ++t) ASSERT_LT(TopicName(t - 1), TopicName(t)) << t;
  // The second SIN entry's subtopics follow the first's.
  const int sin = FindTopic("SIN");
  EXPECT_EQ(SubtopicOf("SIN", 0).text, "1. Desert of, a wilderness between Elim and Sinai");
  EXPECT_EQ(SubtopicOf("SIN", 1).level, 1);
  EXPECT_EQ(SubtopicOf("SIN", 1).text, "The people of Israel journey through");
  EXPECT_GT(SubtopicCount(sin), 10);
}

TEST_F(TopicData, NamesAndPrefixesAreFoundInEitherCase) {
  struct Row {
    const char* prefix;
    const char* first;  // null for none
    int count;
  };
  const Row rows[] = {
      {"faith", "FAITH", 2}, {"FAITH", "FAITH", 2},          {"Aaron", "AARON", 1},
      {"a", "AARON", 529},   {"zuzims", "ZUZIMS", 1},        {"zz", nullptr, 0},
      {"", "AARON", 5320},   {"FAITHFULNESS X", nullptr, 0},
  };
  for (const Row& row : rows) {
    const TopicRun run = TopicsWithPrefix(row.prefix);
    EXPECT_EQ(run.count, row.count) << row.prefix;
    if (row.first) {
      EXPECT_EQ(TopicName(run.first), row.first) << row.prefix;
    }
    for (int t = run.first; t < run.first + run.count; ++t)
      EXPECT_TRUE(StartsWithFolded(TopicName(t), row.prefix)) << row.prefix;
  }
  EXPECT_EQ(TopicName(FindTopic("Faith")), "FAITH");
  EXPECT_EQ(FindTopic("FAIT"), NoTopic);
  EXPECT_EQ(FindTopic(""), NoTopic);
  EXPECT_EQ(FindTopic("ZUZIMS"), TopicCount() - 1);
}

TEST_F(TopicData, SubtopicsHoldTheirTextRangesAndLinks) {
  // AARON's first line: "Lineage of Ex 6:16-20; Jos 21:4,10; ...".
  const Subtopic lineage = SubtopicOf("AARON", 0);
  EXPECT_EQ(lineage.text, "Lineage of");
  EXPECT_EQ(lineage.level, 0);
  ASSERT_GE(lineage.rangeCount, 3u);
  EXPECT_EQ(RangeText(lineage.ranges[0]), "Ex 6:16-6:20");
  EXPECT_EQ(RangeText(lineage.ranges[1]), "Jos 21:4-21:4");
  // "Makes the golden calf Ex 32": a whole chapter.
  bool calf = false;
  for (int n = 0; n < SubtopicCount(FindTopic("AARON")); ++n) {
    const Subtopic sub = SubtopicOf("AARON", n);
    if (sub.text != "Makes the golden calf") continue;
    calf = true;
    EXPECT_EQ(RangeText(sub.ranges[0]), "Ex 32:1-32:35");
  }
  EXPECT_TRUE(calf);
  // A topic of one line, and one that only sends elsewhere.
  EXPECT_EQ(SubtopicCount(FindTopic("ABAGTHA")), 1);
  EXPECT_EQ(SubtopicOf("ABAGTHA", 0).text, "A Persian chamberlain");
  EXPECT_EQ(RangeText(SubtopicOf("ABAGTHA", 0).ranges[0]), "Es 1:10-1:10");
  const Subtopic see = SubtopicOf("ZUZIMS", 0);
  EXPECT_EQ(see.text, "See ZAMZUMMIMS");
  EXPECT_EQ(see.rangeCount, 0u);
  ASSERT_EQ(see.linkCount, 1u);
  EXPECT_EQ(TopicName(static_cast<int>(see.links[0])), "ZAMZUMMIMS");
  // A link whose name is not a topic's goes to the topic it starts ("See JESUS").
  Subtopic none;
  EXPECT_FALSE(GetSubtopic(FindTopic("ZUZIMS"), 1, &none));
  EXPECT_FALSE(GetSubtopic(NoTopic, 0, &none));
  EXPECT_EQ(TopicUseFault(), nullptr);
}

TEST_F(TopicData, CitedVersesAreInVerseOrderWithoutRepeats) {
  const int faith = FindTopic("FAITH");
  const std::vector<int> all = CitedVerses(faith);
  EXPECT_GT(all.size(), 500u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  // Every verse of every subtopic is there, and nothing else.
  std::vector<int> joined;
  for (int n = 0; n < SubtopicCount(faith); ++n) {
    const std::vector<int> part = CitedVerses(faith, n);
    EXPECT_TRUE(std::is_sorted(part.begin(), part.end()));
    joined.insert(joined.end(), part.begin(), part.end());
  }
  std::sort(joined.begin(), joined.end());
  joined.erase(std::unique(joined.begin(), joined.end()), joined.end());
  EXPECT_EQ(joined, all);
  // Hebrews 11:1-39 is one range of the first subtopic.
  const std::vector<int> first = CitedVerses(faith, 0);
  const int heb = FindVerse(58, 11, 1);
  for (int v = heb; v < heb + 39; ++v)
    EXPECT_TRUE(std::binary_search(first.begin(), first.end(), v)) << realdata::Where(v);
  EXPECT_TRUE(CitedVerses(faith, SubtopicCount(faith)).empty());
  EXPECT_TRUE(CitedVerses(NoTopic).empty());
}

TEST_F(TopicData, AVersesCitationsAreTheSubtopicsCitingIt) {
  const int esther = FindVerse(17, 1, 10);
  const std::vector<Citation> citations = VerseCitations(esther);
  const auto abagtha = std::find_if(citations.begin(), citations.end(), [](const Citation& c) {
    return TopicName(c.topic) == "ABAGTHA";
  });
  ASSERT_NE(abagtha, citations.end());
  EXPECT_EQ(abagtha->subtopic, 0);
  // Each citation's subtopic cites the verse, for verses across the Bible.
  for (int v : {0, esther, FindVerse(58, 11, 1), LastVerse}) {
    for (const Citation& c : VerseCitations(v)) {
      const std::vector<int> verses = CitedVerses(c.topic, c.subtopic);
      EXPECT_TRUE(std::binary_search(verses.begin(), verses.end(), v))
          << TopicName(c.topic) << " " << c.subtopic;
    }
  }
  EXPECT_TRUE(VerseCitations(-1).empty());
  EXPECT_TRUE(VerseCitations(VerseCount).empty());
}

TEST_F(TopicData, NearestNamesComeByEditDistanceWithEndsDropped) {
  const std::vector<int> nearest = NearestTopics("faithh", 3);
  ASSERT_EQ(nearest.size(), 3u);
  EXPECT_EQ(TopicName(nearest[0]), "FAITH");
  EXPECT_EQ(TopicName(NearestTopics("AARONN", 1)[0]), "AARON");
  // A name that starts what was typed, or starts with it, comes near.
  EXPECT_EQ(TopicName(NearestTopics("faith in christ", 1)[0]), "FAITH");
  EXPECT_EQ(TopicName(nearest[1]), "FAITHFULNESS");
  EXPECT_TRUE(NearestTopics("x", 0).empty());
}

// A damaged copy: the load fails naming the file (again on a second try), or,
// for damage inside the ranges, links, citations and texts, which are checked
// where they are used, the first use of the damaged part names it; the verse
// texts stay readable.
struct Damage {
  const char* problem;  // what the message says after the name
  void (*spoil)(std::string* bytes);
};

// Where the parts of an image start, from its header.
uint32_t Count(const std::string& b, int field) {
  uint32_t value;
  std::memcpy(&value, b.data() + 8 + 4 * field, 4);
  return value;
}
size_t RangesAt(const std::string& b) {
  return 32 + 12 * Count(b, 0) + 16 * Count(b, 1);
}
size_t LinksAt(const std::string& b) {
  return RangesAt(b) + 4 * Count(b, 2);
}
size_t StartsAt(const std::string& b) {
  return LinksAt(b) + 4 * Count(b, 3);
}
size_t CitationsAt(const std::string& b) {
  return StartsAt(b) + 4 * (VerseCount + 1);
}
void Put(std::string* b, size_t at, uint32_t value) {
  std::memcpy(b->data() + at, &value, 4);
}

const Damage Damages[] = {
    {"is not a topic file", [](std::string* b) { (*b)[0] = 'X'; }},
    {"has an unknown version", [](std::string* b) { (*b)[4] = 9; }},
    {"has an odd size", [](std::string* b) { b->pop_back(); }},
    {"has a bad topic name", [](std::string* b) { Put(b, 32, 0xFFFFFF00); }},
    {"has topics out of order", [](std::string* b) { Put(b, 32 + 12 + 4, 1); }},  // AARON's "A"
    {"has a bad subtopic run", [](std::string* b) { Put(b, 32 + 12 + 8, 0xFFFFFF); }},
    {"has a bad subtopic text", [](std::string* b) { Put(b, 32 + 12 * Count(*b, 0), 0xFFFFFF00); }},
    {"has a bad range run",
     [](std::string* b) { Put(b, 32 + 12 * Count(*b, 0) + 16 + 8, 0xFFFFFF); }},
    {"has a bad verse start", [](std::string* b) { Put(b, StartsAt(*b) + 4, 0xFFFFFFF); }},
    {"has a bad range", [](std::string* b) { Put(b, RangesAt(*b), 0x0000FFFF); }},
    {"has a bad link", [](std::string* b) { Put(b, LinksAt(*b), 0xFFFFFF); }},
    {"has a bad citation", [](std::string* b) { Put(b, CitationsAt(*b), 0xFFFFFFF); }},
    {"has a bad subtopic text",
     [](std::string* b) { (*b)[b->size() - 1] = '\n'; }},  // in ZUZIMS's "See ZAMZUMMIMS"
    {"is empty", [](std::string* b) { b->clear(); }},
};

// Loads the file and uses every part of it. Returns what was said of the first
// damage, if any.
std::string LoadAndUseAll() {
  std::string message;
  if (!LoadTopicData(&message)) return message;
  for (int t = 0; t < TopicCount(); ++t) {
    Subtopic sub;
    for (int n = 0; n < SubtopicCount(t); ++n) GetSubtopic(t, n, &sub);
  }
  for (int v = 0; v < VerseCount; ++v) VerseCitationRun(v);
  return TopicUseFault() ? TopicUseFault() : "";
}

TEST_F(TopicData, DamagedCopiesAreRefusedByName) {
  EXPECT_EQ(LoadAndUseAll(), "");
  ReleaseTopicData();
  for (const Damage& damage : Damages) {
    testsupport::TempFolder folder;
    testsupport::CopyDataFiles(folder.path());
    std::string bytes = testsupport::ReadFile(fs::path(QUILL_TEST_DATA) / "_avtopic.dat");
    damage.spoil(&bytes);
    testsupport::WriteFile(folder.file("_avtopic.dat"), bytes);
    testsupport::ChangeFolder in(folder.path());
    const std::string said = std::string("_avtopic.dat ") + damage.problem;
    EXPECT_EQ(LoadAndUseAll(), said);
    std::string message;
    if (!LoadTopicData(&message)) {
      EXPECT_EQ(message, said);
      EXPECT_EQ(TopicCount(), 0);
      EXPECT_EQ(FindTopic("FAITH"), NoTopic);
      EXPECT_TRUE(CitedVerses(0).empty());
    }
    EXPECT_EQ(std::strncmp(VerseText(0), "In the beginning", 16), 0);
    ReleaseTopicData();
  }
  testsupport::TempFolder empty;
  testsupport::CopyDataFiles(empty.path());
  testsupport::ChangeFolder in(empty.path());
  std::string message;
  EXPECT_FALSE(LoadTopicData(&message));
  EXPECT_EQ(message, "_avtopic.dat is missing");
}

}  // namespace
