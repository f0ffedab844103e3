// The companion's strongs command: the verses of a Strong's number, its
// renderings, its lexicon entry.
#include <cstdio>
#include <cstring>
#include <string>

#include "search/key_words.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/strongs_search.h"
#include "strongs/strongs_data.h"
#include "strongs/strongs_lookup.h"
#include "strongs/strongs_number.h"
#include "tools/cli/cli.h"
#include "tools/cli/cmd_search.h"

namespace {

enum class StrongsMode { Verses, Renderings, Entry };

struct StrongsArguments {
  StrongsMode mode = StrongsMode::Verses;
  const char* range = nullptr;
  bool marked = false;
  uint16_t code = NoStrongs;
};

// Reads the options and the one number. False after the usage and what was
// wrong: an unknown option, two modes, --range or --marked with a mode, no number,
// more than one, or one that is not a letter G or H and digits.
bool ReadStrongsArguments(int argc, char** argv, StrongsArguments* a) {
  enum { Range = 1, Marked, Renderings, Entry };
  const option longs[] = {{"range", required_argument, nullptr, Range},
                          {"marked", no_argument, nullptr, Marked},
                          {"renderings", no_argument, nullptr, Renderings},
                          {"entry", no_argument, nullptr, Entry},
                          {nullptr, 0, nullptr, 0}};
  CliOptions options{argc, argv, "strongs", longs};
  int modes = 0;
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return false;
    if (c == Range) a->range = options.value;
    if (c == Marked) a->marked = true;
    if (c == Renderings) a->mode = StrongsMode::Renderings, modes++;
    if (c == Entry) a->mode = StrongsMode::Entry, modes++;
  }
  const bool searchOptions = a->range != nullptr || a->marked;
  if (modes > 1 || (modes == 1 && searchOptions) || options.operand != argc - 1)
    return PrintUsage("strongs"), false;
  a->code = ParseStrongsNumber(argv[options.operand]);
  if (a->code == NoStrongs) {
    PrintUsage("strongs");
    std::fprintf(stderr, "quillmere-cli: \"%s\" is not a Strong's number\n", argv[options.operand]);
    return false;
  }
  return true;
}

// Writes UTF-8 text as it is.
void WriteUtf8(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// The verses of the number, printed as the search command prints its results.
int PrintVerses(const StrongsArguments& a) {
  if (!ApplySearchRange(a.range)) return ExitFailure;
  if (!RunStrongsSearchAndGather(a.code)) {
    if (StrongsUseFault()) return ExitNoData;  // said by the companion's run
    std::fputs("No verses matching search criteria.\n", stderr);
    return ExitFailure;
  }
  const ResultMarker markSpans = [&a](int v, char* out, size_t capacity) {
    MarkStrongsSpans(v, a.code, out, capacity);
  };
  PrintGatheredResults(a.marked ? &markSpans : nullptr);
  return 0;
}

int PrintRenderings(uint16_t code) {
  std::string out;
  for (const Rendering& r : StrongsRenderings(code)) {
    out += std::to_string(r.count);
    out += '\t';
    out += r.text;
    out += '\n';
  }
  WriteOut(out.c_str(), out.size());
  return 0;
}

int PrintEntry(const LexiconEntry& e) {
  std::string out(e.number);
  for (std::string_view field : {e.lemma, e.transliteration, e.pronunciation}) {
    out += '\t';
    out += field;
  }
  for (std::string_view line : {e.definition, e.usage}) {
    out += '\n';
    out += line;
  }
  out += '\n';
  WriteUtf8(out);
  return 0;
}

}  // namespace

// strongs [--range TEXT] [--marked] NUMBER | strongs --renderings NUMBER |
// strongs --entry NUMBER: the verses holding a span of NUMBER as the search
// command prints them, its renderings as "COUNT<tab>TEXT" lines, or its lexicon
// entry. ExitUsage for bad arguments, ExitNoData when the data or the Strong's
// files cannot be used, ExitFailure for a number the lexicon lacks, a range that
// does not parse or no verse.
int RunStrongs(int argc, char** argv) {
  StrongsArguments a;
  if (!ReadStrongsArguments(argc, argv, &a)) return ExitUsage;
  if (!LoadCliData()) return ExitNoData;
  if (!LoadCliStrongs()) return ExitNoData;
  LexiconEntry entry;
  if (!FindLexiconEntry(a.code, &entry)) {
    if (StrongsUseFault()) return ExitNoData;  // said by the companion's run
    std::fprintf(stderr, "quillmere-cli: %s is not in the lexicon\n",
                 FormatStrongsNumber(a.code).c_str());
    return ExitFailure;
  }
  if (a.mode == StrongsMode::Entry) return PrintEntry(entry);
  if (a.mode == StrongsMode::Renderings) return PrintRenderings(a.code);
  return PrintVerses(a);
}
