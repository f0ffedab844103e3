// The companion's list command: the Copy Verse List lines of verse indexes.
#include <cstdio>
#include <cstring>
#include <vector>

#include "output/format_options.h"
#include "output/verse_list_text.h"
#include "tools/cli/cli.h"
#include "tools/cli/cmd_search.h"

// list [--brackets] INDEX...: writes the Copy Verse List lines of those verses,
// in the order given, with the brackets deleted unless --brackets is given.
int RunList(int argc, char** argv) {
  const option longs[] = {{"brackets", no_argument, nullptr, 1}, {nullptr, 0, nullptr, 0}};
  CliOptions options{argc, argv, "list", longs};
  bool brackets = false;
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return ExitUsage;
    brackets = true;
  }
  int first = options.operand;
  std::vector<int> list;
  if (!ReadVerseIndexes(argc - first, argv + first, &list)) return PrintUsage("list");
  if (!LoadCliData()) return ExitNoData;
  Brackets = brackets ? 1 : 0;
  int count = static_cast<int>(list.size());
  std::vector<char> block(VerseListTextEstimate(list.data(), count));
  bool incomplete = false;
  size_t length = BuildVerseListText(list.data(), count, block.data(), block.size(), &incomplete);
  WriteOut(block.data(), length);
  if (incomplete) std::fputs("Copy incomplete: insufficient memory allocation.\n", stderr);
  return 0;
}
