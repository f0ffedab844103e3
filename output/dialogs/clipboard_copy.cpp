// The clipboard copies: open and empty the clipboard, allocate the estimated
// block, build the text into it, and hand it over as plain text.
#include "output/dialogs/clipboard_copy.h"

#include <string_view>

#include "output/range_text.h"
#include "output/verse_list_text.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/memory_blocks.h"
#include "search/search_state.h"
#include "views/shell_links.h"

namespace {

constexpr const char* NoMemoryForRange = "Could not allocate memory for text";
constexpr const char* NoMemoryForList = "Could not allocate memory for copy text";

void CopyError(const char* text) {
  plat::ShowMessage(ShellLinks.mainWindow, text, "Copy Error", plat::MessageIcon::Stop,
                    plat::MessageButtons::Ok);
}

// Empties the clipboard, allocates size bytes, lets build fill them (build
// returns the length and sets *incomplete when a line did not fit) and puts the
// text on the clipboard. A clipboard that cannot be opened changes nothing; a
// block that cannot be had leaves the clipboard empty; a text that did not fit is
// told and its part that fitted is still copied.
template <typename Build>
bool CopyBuiltText(size_t size, const char* noMemory, Build build) {
  if (!plat::ClipboardEmpty()) {
    CopyError("Could not open Clipboard");
    return false;
  }
  char* block = plat::AllocateBlock(size);
  if (block == nullptr) {
    CopyError(noMemory);
    return false;
  }
  bool incomplete = false;
  size_t length = build(block, size, &incomplete);
  if (incomplete) CopyError("Copy incomplete: insufficient memory allocation.");
  bool put = plat::ClipboardPutText(std::string_view(block, length));
  plat::FreeBlock(block);
  if (!put) CopyError("Could not open Clipboard");
  return put;
}

}  // namespace

bool CopyRangeInBlock(int first, int last, size_t size) {
  return CopyBuiltText(size, NoMemoryForRange, [&](char* block, size_t n, bool* incomplete) {
    return BuildRangeText(first, last, block, n, incomplete);
  });
}

// The range first..last in the copy/save format; 900 bytes are asked for each verse.
bool CopyRangeToClipboard(int first, int last) {
  return CopyRangeInBlock(first, last, RangeTextEstimate(first, last));
}

bool CopyVerseListInBlock(size_t size) {
  return CopyBuiltText(size, NoMemoryForList, [](char* block, size_t n, bool* incomplete) {
    return BuildVerseListText(VerseList, VerseListCount, block, n, incomplete);
  });
}

// The verse list, one line per result with its reference.
bool CopyVerseList() {
  return CopyVerseListInBlock(VerseListTextEstimate(VerseList, VerseListCount));
}

// The results as one "#" line of references; "#" alone when there are none.
bool CopyVerseReferences() {
  return CopyBuiltText(VerseReferencesEstimate(VerseListCount), NoMemoryForList,
                       [](char* block, size_t n, bool* incomplete) {
                         *incomplete = false;
                         return BuildVerseReferences(VerseList, VerseListCount, block, n);
                       });
}
