// The searches with the selected text of the passage and the verse list.
#include "views/selection_search.h"

#include <algorithm>

#include "res/commands.h"
#include "search/search_state.h"
#include "views/passage_links.h"
#include "views/passage_text.h"
#include "views/shell_links.h"

namespace {
constexpr int NoteSearchScan = 149;
}

void SearchWithSelectedText(int id, const char* selection) {
  if (id == CmdSearchNotes) {
    if (PassageLinks.noteSearchText && PassageLinks.noteSearchSize > 0) {
      // One byte stays free for the closing zero: a size of 100 scans 99 bytes, a size of 200
      // stops at 149.
      int scan = std::min(NoteSearchScan, PassageLinks.noteSearchSize - 1);
      KeepSearchLetters(selection, scan, PassageLinks.noteSearchText);
    }
  } else {
    KeepSearchLetters(selection, SearchTextSize - 1, SearchText);
  }
  // Sent last, so the text is in place when the dialog opens; it goes out even without a note
  // search buffer.
  SendToMain(id);
}
