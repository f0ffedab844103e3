// The companion's phrase command: a phrase search with its results.
#include "tools/cli/cli.h"
#include "tools/cli/cmd_search.h"

// phrase [--case] [--substring] [--range TEXT] [--marked] TEXT: the phrase search
// on TEXT. A single word is gathered and marked word by word, with --substring
// setting SubString for that marking. Exit codes as for search.
int RunPhrase(int argc, char** argv) {
  const char* range = nullptr;
  bool marked = false;
  if (!ReadSearchArguments(argc, argv, true, &range, &marked)) return ExitUsage;
  if (!LoadCliData()) return ExitNoData;
  if (!ApplySearchRange(range)) return ExitFailure;
  return RunCliSearch(true, marked);
}
