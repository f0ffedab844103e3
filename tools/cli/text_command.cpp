// The companion's text command: verse texts by index.
#include <cstdio>
#include <cstring>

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

// text FIRST [LAST]: prints each verse from FIRST to LAST (or FIRST alone) as
// "INDEX<tab>ABBREV C:V<tab>TEXT", the text bytes as stored. A bad index, LAST
// before FIRST or a wrong number of arguments returns ExitUsage.
int RunText(int argc, char** argv) {
  int start = OperandsStart(argc, argv, "text");
  if (start < 0) return ExitUsage;
  argc -= start;
  argv += start;
  if (argc < 1 || argc > 2) return PrintUsage("text");
  int first = ReadVerseIndex(argv[0]);
  int last = argc == 2 ? ReadVerseIndex(argv[1]) : first;
  if (first == NoVerse || last == NoVerse || last < first) return PrintUsage("text");
  if (!LoadCliData()) return ExitNoData;
  for (int v = first; v <= last; ++v) {
    char reference[32];
    FormatVerseReference(v, reference, sizeof(reference));
    std::printf("%d\t%s\t", v, reference);
    WriteOut(VerseText(v));
    std::putchar('\n');
  }
  return 0;
}
