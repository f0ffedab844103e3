// The companion's ref command: a reference parsed into verse indexes.
#include <cstdio>
#include <cstring>

#include "text/reference.h"
#include "tools/cli/cli.h"

// ref [--one] TEXT: parses TEXT (its words joined by single spaces, cut to 99
// characters, as a dialog's field holds it) as a range, or with --one as a single
// verse, and prints "FIRST LAST" (or "FIRST") as verse indexes. A text that is
// no reference prints "Unrecognized Refrence" on standard error and returns
// ExitFailure; no TEXT returns ExitUsage.
int RunRef(int argc, char** argv) {
  const option longs[] = {{"one", no_argument, nullptr, 1}, {nullptr, 0, nullptr, 0}};
  CliOptions options{argc, argv, "ref", longs};
  bool one = false;
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return ExitUsage;
    one = true;
  }
  int i = options.operand;
  if (i >= argc) return PrintUsage("ref");
  char text[MaxReferenceLength + 1] = "";
  for (size_t used = 0; i < argc && used < MaxReferenceLength; ++i) {
    std::snprintf(text + used, sizeof(text) - used, used ? " %s" : "%s", argv[i]);
    used = std::strlen(text);
  }
  if (!LoadCliData()) return ExitNoData;
  int first = 0;
  int last = 0;
  if (!ParseReference(text, &first, one ? nullptr : &last)) {
    std::fputs("Unrecognized Refrence\n", stderr);
    return ExitFailure;
  }
  if (one) std::printf("%d\n", first);
  if (!one) std::printf("%d %d\n", first, last);
  return 0;
}
