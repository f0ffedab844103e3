// The companion's text command: verse texts by index.
#include <cstdio>
#include <cstring>
#include <string>

#include "strongs/strongs_data.h"
#include "strongs/strongs_lookup.h"
#include "text/reference.h"
#include "text/verse_text.h"
#include "tools/cli/cli.h"

// Reads a verse index: digits only, 0..31101. Returns -1 for anything else.
static int ReadVerseIndex(const char* arg) {
  size_t length = std::strlen(arg);
  if (length == 0 || length > 5 || std::strspn(arg, "0123456789") != length) return NoVerse;
  int v = 0;
  for (const char* at = arg; *at; ++at) v = v * 10 + (*at - '0');
  return v <= LastVerse ? v : NoVerse;
}

// text [--strongs] FIRST [LAST]: prints each verse from FIRST to LAST (or FIRST
// alone) as "INDEX<tab>ABBREV C:V<tab>TEXT", the text bytes as stored; with
// --strongs each span's number follows it in angle brackets. A bad index, LAST
// before FIRST or a wrong number of arguments returns ExitUsage; Strong's files
// that cannot be used, ExitNoData.
int RunText(int argc, char** argv) {
  const option longs[] = {{"strongs", no_argument, nullptr, 1}, {nullptr, 0, nullptr, 0}};
  CliOptions options{argc, argv, "text", longs};
  bool strongs = false;
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return ExitUsage;
    strongs = true;
  }
  argc -= options.operand;
  argv += options.operand;
  if (argc < 1 || argc > 2) return PrintUsage("text");
  int first = ReadVerseIndex(argv[0]);
  int last = argc == 2 ? ReadVerseIndex(argv[1]) : first;
  if (first == NoVerse || last == NoVerse || last < first) return PrintUsage("text");
  if (!LoadCliData()) return ExitNoData;
  if (strongs && !LoadCliStrongs()) return ExitNoData;
  for (int v = first; v <= last; ++v) {
    char reference[32];
    FormatVerseReference(v, reference, sizeof(reference));
    std::printf("%d\t%s\t", v, reference);
    WriteOut(strongs ? TextWithNumbers(v).c_str() : VerseText(v));
    std::putchar('\n');
  }
  return 0;
}
