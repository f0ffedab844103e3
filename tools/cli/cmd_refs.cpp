// The companion's refs command: the Copy Verse References line of verse indexes.
#include <cstdio>
#include <cstring>
#include <vector>

#include "output/verse_list_text.h"
#include "text/verse_records.h"
#include "tools/cli/cli.h"
#include "tools/cli/cmd_search.h"

// Reads verse indexes (digits only, 0..31101), one per argument, into list.
// Returns false for an empty list or any argument that is no verse index.
bool ReadVerseIndexes(int argc, char** argv, std::vector<int>* list) {
  for (int i = 0; i < argc; ++i) {
    size_t length = std::strlen(argv[i]);
    if (length == 0 || length > 5 || std::strspn(argv[i], "0123456789") != length) return false;
    int v = 0;
    for (const char* at = argv[i]; *at; ++at) v = v * 10 + (*at - '0');
    if (v > LastVerse) return false;
    list->push_back(v);
  }
  return !list->empty();
}

// refs INDEX...: writes the Copy Verse References text for those verses, in the
// order given ("#", then the references), without a line end.
int RunRefs(int argc, char** argv) {
  int start = OperandsStart(argc, argv, "refs");
  if (start < 0) return ExitUsage;
  argc -= start;
  argv += start;
  std::vector<int> list;
  if (!ReadVerseIndexes(argc, argv, &list)) return PrintUsage("refs");
  if (!LoadCliData()) return ExitNoData;
  const std::string line = VerseReferencesLine(list.data(), static_cast<int>(list.size()));
  WriteOut(line.data(), line.size());
  return 0;
}
