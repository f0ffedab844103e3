// The companion's topic command: the topics of the topic index, a topic's
// subtopics with their references, the verses of a topic or one subtopic.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "output/verse_list_text.h"
#include "search/search_state.h"
#include "search/topic_search.h"
#include "tools/cli/cli.h"
#include "tools/cli/cmd_search.h"
#include "topics/topics_data.h"
#include "topics/topics_lookup.h"

namespace {

enum class TopicMode { Show, List, Verses };

struct TopicArguments {
  TopicMode mode = TopicMode::Show;
  const char* name = "";        // the topic, or the prefix of --list
  int subtopic = AllSubtopics;  // 0-based, from the 1-based number given
};

constexpr int NearestCount = 5;

// Reads a subtopic number: 1 to 999999 in digits. Returns false for any other form.
bool ReadSubtopicNumber(const char* text, int* n) {
  const size_t length = std::strlen(text);
  if (length == 0 || length > 6 || std::strspn(text, "0123456789") != length) return false;
  *n = std::atoi(text) - 1;
  return *n >= 0;
}

// Reads the options and operands. False after the usage and what was wrong: an
// unknown option, both --list and --verses, too few or too many operands, or a
// subtopic number that is not a positive number.
bool ReadTopicArguments(int argc, char** argv, TopicArguments* a) {
  enum { List = 1, Verses };
  const option longs[] = {{"list", no_argument, nullptr, List},
                          {"verses", no_argument, nullptr, Verses},
                          {nullptr, 0, nullptr, 0}};
  CliOptions options{argc, argv, "topic", longs};
  int modes = 0;
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return false;
    if (c == List) a->mode = TopicMode::List, modes++;
    if (c == Verses) a->mode = TopicMode::Verses, modes++;
  }
  const int operands = argc - options.operand;
  const int least = a->mode == TopicMode::List ? 0 : 1;
  const int most = a->mode == TopicMode::Show ? 1 : 2 - (a->mode == TopicMode::List);
  if (modes > 1 || operands < least || operands > most) return PrintUsage("topic"), false;
  if (operands > 0) a->name = argv[options.operand];
  if (operands == 2 && !ReadSubtopicNumber(argv[options.operand + 1], &a->subtopic)) {
    PrintUsage("topic");
    std::fprintf(stderr, "quillmere-cli: \"%s\" is not a subtopic number\n",
                 argv[options.operand + 1]);
    return false;
  }
  return true;
}

// Writes UTF-8 text as it is: the topic file holds UTF-8.
void WriteUtf8(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// The topic named name, or NoTopic after naming it and the nearest names on
// standard error.
int TopicOrNearest(const char* name) {
  const int t = FindTopic(name);
  if (t != NoTopic || TopicUseFault()) return t;
  std::string nearest;
  for (int n : NearestTopics(name, NearestCount)) {
    if (!nearest.empty()) nearest += "; ";  // names hold commas
    nearest += TopicName(n);
  }
  std::fprintf(stderr, "quillmere-cli: no topic \"%s\"; the nearest: %s\n", name, nearest.c_str());
  return NoTopic;
}

int PrintList(const char* prefix) {
  const TopicRun run = TopicsWithPrefix(prefix);
  if (run.count == 0) {
    std::fprintf(stderr, "quillmere-cli: no topic starts with \"%s\"\n", prefix);
    return ExitFailure;
  }
  std::string out;
  for (int t = run.first; t < run.first + run.count; ++t) {
    out += TopicName(t);
    out += '\n';
  }
  WriteUtf8(out);
  return 0;
}

// The Copy Verse References line of subtopic n's verses; "" when it cites none.
std::string ReferencesLine(int t, int n) {
  const std::vector<int> verses = CitedVerses(t, n);
  if (verses.empty()) return "";
  return VerseReferencesLine(verses.data(), static_cast<int>(verses.size()));
}

// One line per subtopic: its number, its text (an item indented by two spaces),
// its references and the names of the topics it links to, split by tabs.
int PrintTopic(int t) {
  std::string out(TopicName(t));
  out += '\n';
  for (int n = 0; n < SubtopicCount(t); ++n) {
    Subtopic sub;
    if (!GetSubtopic(t, n, &sub)) return ExitNoData;  // said by the companion's run
    out += std::to_string(n + 1) + '\t' + (sub.level > 0 ? "  " : "");
    out += sub.text;
    out += '\t' + ReferencesLine(t, n);
    for (uint32_t k = 0; k < sub.linkCount; ++k) {
      out += k == 0 ? "\t" : "; ";
      out += TopicName(static_cast<int>(sub.links[k]));
    }
    out += '\n';
  }
  WriteUtf8(out);
  return TopicUseFault() ? ExitNoData : 0;
}

// The verses of the topic or its subtopic, as the search command prints its
// results, then "N verses".
int PrintVerses(int t, int n) {
  if (n != AllSubtopics && n >= SubtopicCount(t)) {
    std::fprintf(stderr, "quillmere-cli: %.*s has no subtopic %d (it has %d)\n",
                 static_cast<int>(TopicName(t).size()), TopicName(t).data(), n + 1,
                 SubtopicCount(t));
    return ExitFailure;
  }
  if (!GatherTopicResults(t, n)) {
    if (TopicUseFault()) return ExitNoData;  // said by the companion's run
    std::fputs("No verses matching search criteria.\n", stderr);
    return ExitFailure;
  }
  char summary[32];
  std::snprintf(summary, sizeof summary, VerseListCount == 1 ? "%d verse" : "%d verses",
                VerseListCount);
  PrintGatheredResults(nullptr, summary);
  return 0;
}

}  // namespace

// topic --list [PREFIX] | topic NAME | topic --verses NAME [SUBTOPIC-NUMBER]:
// the topic names starting with PREFIX (either case) one a line, a topic's
// subtopics with their references, or the verses a topic or its subtopic cites.
// ExitUsage for bad arguments, ExitNoData when the data or the topic file cannot
// be used, ExitFailure for an unknown topic, prefix or subtopic, or no verse.
int RunTopic(int argc, char** argv) {
  TopicArguments a;
  if (!ReadTopicArguments(argc, argv, &a)) return ExitUsage;
  if (!LoadCliData()) return ExitNoData;
  if (!LoadCliTopics()) return ExitNoData;
  if (a.mode == TopicMode::List) return PrintList(a.name);
  const int t = TopicOrNearest(a.name);
  if (t == NoTopic) return TopicUseFault() ? ExitNoData : ExitFailure;
  if (a.mode == TopicMode::Show) return PrintTopic(t);
  return PrintVerses(t, a.subtopic);
}
