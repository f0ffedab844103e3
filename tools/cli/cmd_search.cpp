// The companion's search command and the search options and output it shares with
// phrase.
#include "tools/cli/cmd_search.h"

#include <cstdio>
#include <cstring>

#include "search/key_words.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "text/verse_text.h"
#include "tools/cli/cli.h"

// Reads one --mode value: all, any or one. Returns false for anything else.
static bool ReadMode(const char* value) {
  const char* const names[] = {"all", "any", "one"};
  for (int mode = 0; mode < 3; ++mode) {
    if (std::strcmp(value, names[mode]) != 0) continue;
    BooleanType = mode;
    return true;
  }
  return false;
}

// Reads the options before the text into the search settings (--mode only for the
// word search) and joins the remaining arguments with single spaces into
// SearchText, cut to its 199 characters, as the dialog's field holds it. The range
// text is returned, not applied. Returns false for an unknown option, a missing
// value or no text at all, after printing the usage and what was wrong.
bool ReadSearchArguments(int argc, char** argv, bool phrase, const char** range, bool* marked) {
  enum { Case = 1, Substring, Marked, Range, Mode };
  const option longs[] = {
      {"case", no_argument, nullptr, Case},
      {"substring", no_argument, nullptr, Substring},
      {"marked", no_argument, nullptr, Marked},
      {"range", required_argument, nullptr, Range},
      {phrase ? nullptr : "mode", required_argument, nullptr, Mode},  // ends phrase's
      {nullptr, 0, nullptr, 0}};
  const char* command = phrase ? "phrase" : "search";
  CliOptions options{argc, argv, command, longs};
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return false;
    if (c == Case) CaseSensitive = 1;
    if (c == Substring) SubString = 1;
    if (c == Marked) *marked = true;
    if (c == Range) *range = options.value;
    if (c == Mode && !ReadMode(options.value))
      return BadValue(command, "--mode", options.value), false;
  }
  int i = options.operand;
  if (i >= argc) return PrintUsage(command), false;
  char text[SearchTextSize] = "";
  for (size_t used = 0; i < argc && used < SearchTextSize - 1; ++i) {
    std::snprintf(text + used, sizeof text - used, used ? " %s" : "%s", argv[i]);
    used = std::strlen(text);
  }
  SetSearchText(text);
  return true;
}

// Sets the search range from a range text (SetSearchRangeText). Returns false
// after "Unrecognized Refrence" on standard error when it does not parse.
bool ApplySearchRange(const char* range) {
  if (SetSearchRangeText(range)) return true;
  std::fputs("Unrecognized Refrence\n", stderr);
  return false;
}

// The result lines on their way to standard output, written a large piece at a
// time: a search for a common word prints tens of thousands of short lines.
struct ResultOutput {
  char bytes[1 << 16];
  size_t used;
};

// Writes what output holds to standard output and empties it.
static void FlushResults(ResultOutput* output) {
  WriteOut(output->bytes, output->used);
  output->used = 0;
}

// Appends the zero-terminated text to output, flushing it first when the text
// would not fit.
static void AppendResultText(ResultOutput* output, const char* text) {
  size_t length = std::strlen(text);
  if (output->used + length > sizeof output->bytes) FlushResults(output);
  if (length > sizeof output->bytes) {
    WriteOut(text, length);
    return;
  }
  std::memcpy(output->bytes + output->used, text, length);
  output->used += length;
}

// Appends one result: its Reference List line and, with a marker, a tab and the
// verse text as the marker marks it.
static void AppendResult(ResultOutput* output, int i, const ResultMarker* mark) {
  AppendResultText(output, ReferenceList[i]);
  if (mark != nullptr) {
    char text[1 + MarkBufferSize];  // the tab, then the marked copy
    text[0] = '\t';
    (*mark)(VerseList[i], text + 1, MarkBufferSize);
    AppendResultText(output, text);
  }
  AppendResultText(output, "\n");
}

// Prints the gathered results, each line marked by mark when it is given, and the
// summary line: the search's, or summary when it is given.
void PrintGatheredResults(const ResultMarker* mark, const char* summary) {
  static ResultOutput output;
  output.used = 0;
  for (int i = 0; i < ReferenceListCount; ++i) AppendResult(&output, i, mark);
  char searchSummary[64];
  FormatSearchSummary(searchSummary, sizeof searchSummary);
  AppendResultText(&output, summary ? summary : searchSummary);
  AppendResultText(&output, "\n");
  FlushResults(&output);
}

// Runs the search as a confirmed dialog does and prints the results and the
// summary. Without results prints "No verses matching search criteria." on
// standard error and returns ExitFailure.
int RunCliSearch(bool phrase, bool marked) {
  PushSearchHistory();
  if (!RunSearchAndGather(phrase ? PhraseSearchEngine : WordSearchEngine)) {
    std::fputs("No verses matching search criteria.\n", stderr);
    return ExitFailure;
  }
  // The verse text marked as the verse list marks it, which leaves OccurrenceCount
  // alone.
  const ResultMarker markKeyWords = [](int v, char* out, size_t capacity) {
    std::snprintf(out, capacity, "%s", VerseText(v));
    int occurrences = OccurrenceCount;
    MarkKeyWords(out, capacity);
    OccurrenceCount = occurrences;
  };
  PrintGatheredResults(marked ? &markKeyWords : nullptr);
  return 0;
}

// search [--mode all|any|one] [--case] [--substring] [--range TEXT] [--marked] TEXT:
// the word search on TEXT over the whole text or the range. ExitUsage for bad
// arguments, ExitFailure for a range that does not parse or no results.
int RunSearch(int argc, char** argv) {
  const char* range = nullptr;
  bool marked = false;
  if (!ReadSearchArguments(argc, argv, false, &range, &marked)) return ExitUsage;
  if (!LoadCliData()) return ExitNoData;
  if (!ApplySearchRange(range)) return ExitFailure;
  return RunCliSearch(false, marked);
}
