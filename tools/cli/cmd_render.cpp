// The companion's render command: the text Copy Range would copy, in a chosen
// format.
#include <cstdio>
#include <cstring>
#include <memory>

#include "output/format_options.h"
#include "output/range_text.h"
#include "text/reference.h"
#include "tools/cli/cli.h"

// Reads a label style: full, partial or none. Returns false for anything else.
static bool ReadStyle(const char* value, uint8_t* style) {
  const char* const names[] = {"full", "partial", "none"};
  for (uint8_t s = 0; s < 3; ++s) {
    if (std::strcmp(value, names[s]) != 0) continue;
    *style = s;
    return true;
  }
  return false;
}

// Reads the format options before the range into the FORMAT settings, which start
// at their defaults. Returns the index of the first range argument, or -1 after
// printing the usage and what was wrong (an unknown option, a bad style).
static int ReadFormatArguments(int argc, char** argv) {
  ResetFormatOptions();
  enum { After = 1, NoLineBreaks, NoParagraphMarks, WithBrackets, First, Subsequent };
  const option longs[] = {{"after", no_argument, nullptr, After},
                          {"no-line-breaks", no_argument, nullptr, NoLineBreaks},
                          {"no-paragraph-marks", no_argument, nullptr, NoParagraphMarks},
                          {"brackets", no_argument, nullptr, WithBrackets},
                          {"first", required_argument, nullptr, First},
                          {"subsequent", required_argument, nullptr, Subsequent},
                          {nullptr, 0, nullptr, 0}};
  CliOptions options{argc, argv, "render", longs};
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return -1;
    if (c == After) Location = LabelAfter;
    if (c == NoLineBreaks) LineBreaks = 0;
    if (c == NoParagraphMarks) ParagraphMarks = 0;
    if (c == WithBrackets) Brackets = 1;
    if (c == First && !ReadStyle(options.value, &FirstVerseStyle))
      return BadValue("render", "--first", options.value), -1;
    if (c == Subsequent && !ReadStyle(options.value, &SubsequentVerseStyle))
      return BadValue("render", "--subsequent", options.value), -1;
  }
  return options.operand;
}

// render [--first S] [--subsequent S] [--after] [--no-line-breaks]
// [--no-paragraph-marks] [--brackets] RANGE: writes the bytes Copy Range puts on
// the clipboard for RANGE (its words joined by single spaces, at most 99
// characters), without the closing zero byte. A range that does not parse prints
// "Unrecognized Refrence" on standard error and returns ExitFailure.
int RunRender(int argc, char** argv) {
  int i = ReadFormatArguments(argc, argv);
  if (i < 0) return ExitUsage;
  if (i >= argc) return PrintUsage("render");
  char text[MaxReferenceLength + 1] = "";
  for (size_t used = 0; i < argc && used < MaxReferenceLength; ++i) {
    std::snprintf(text + used, sizeof text - used, used ? " %s" : "%s", argv[i]);
    used = std::strlen(text);
  }
  if (!LoadCliData()) return ExitNoData;
  int first = 0;
  int last = 0;
  if (!ParseReference(text, &first, &last)) {
    std::fputs("Unrecognized Refrence\n", stderr);
    return ExitFailure;
  }
  // One block of the estimated size, as Copy Range allocates it; left unfilled, so
  // that only the pages the text reaches are ever touched.
  size_t size = RangeTextEstimate(first, last);
  std::unique_ptr<char[]> block(new char[size]);
  bool incomplete = false;
  size_t length = BuildRangeText(first, last, block.get(), size, &incomplete);
  WriteOut(block.get(), length);
  if (incomplete) std::fputs("Copy incomplete: insufficient memory allocation.\n", stderr);
  return 0;
}
