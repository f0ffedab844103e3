// The companion's xrefs command: the verses a "#" line of a note lists, as a double
// click on it in the notes window would list them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "notes/cross_refs.h"
#include "search/search_state.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "tools/cli/cli.h"

namespace {

// A whole decimal number of at most nine digits; false for anything else.
bool ReadCount(const char* text, long* value) {
  size_t length = std::strlen(text);
  if (length == 0 || length > 9 || std::strspn(text, "0123456789") != length) return false;
  *value = std::atol(text);
  return true;
}

}  // namespace

// xrefs --note-verse INDEX [--at N] TEXT: TEXT (bytes as a note holds them) is the
// note on verse INDEX; prints "%s %d:%d" with the full book name for every verse
// that a double click at byte N lists, in list order, at most as many as the verse
// list holds. Without --at the click is just after the first "#". Nothing is
// printed when the position is on no reference line.
int RunXrefs(int argc, char** argv) {
  long noteVerse = -1, at = -1;
  enum { NoteVerse = 1, At };
  const option longs[] = {{"note-verse", required_argument, nullptr, NoteVerse},
                          {"at", required_argument, nullptr, At},
                          {nullptr, 0, nullptr, 0}};
  CliOptions options{argc, argv, "xrefs", longs};
  for (int c; (c = NextOption(&options)) != -1;) {
    if (c == '?') return ExitUsage;
    const char* name = c == NoteVerse ? "--note-verse" : "--at";
    if (!ReadCount(options.value, c == NoteVerse ? &noteVerse : &at))
      return BadValue("xrefs", name, options.value);
  }
  int i = options.operand;
  if (i + 1 != argc || noteVerse < 0 || noteVerse > LastVerse) return PrintUsage("xrefs");
  if (!LoadCliData()) return ExitNoData;
  const char* text = argv[i];
  size_t length = std::strlen(text);
  if (at < 0) {
    const char* mark = std::strchr(text, '#');
    if (!mark) return 0;
    at = long(mark - text) + 1;
  }
  std::vector<int> list(VerseListCapacity - 1);
  int count =
      BuildCrossReferences(text, length, size_t(at), int(noteVerse), list.data(), int(list.size()));
  for (int k = 0; k < count; ++k) {
    char line[ReferenceTextSize + 1];
    FormatFullReference(list[k], line, sizeof line - 1);
    std::strcat(line, "\n");
    WriteOut(line);
  }
  return 0;
}
