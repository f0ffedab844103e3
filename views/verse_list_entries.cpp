// Filling and emptying the verse list and its Reference List box, and Delete from
// list.
#include <algorithm>
#include <vector>

#include "platform/bars.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "res/commands.h"
#include "res/window_ids.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "views/passage_links.h"
#include "views/shell_links.h"
#include "views/verse_list_window.h"

namespace {

constexpr int ListCommands[] = {CmdPrintVerseList, CmdCopyVerseList,    CmdCopyVerseReferences,
                                CmdSaveVerseList,  CmdNoteForVerseList, CmdReadContext};

void SetScrollEntries() {
  if (VerseListView) plat::SetScrollRange(VerseListView, 0, std::max(0, VerseListCount - 1));
}

// The Reference List rows into the list box in one batch: a search for a common
// word has tens of thousands of them.
void FillReferenceBox() {
  plat::Window box = PassageLinks.referenceList;
  if (!box) return;
  plat::ListClear(box);
  static std::vector<const char*> rows;
  rows.resize(static_cast<size_t>(ReferenceListCount));
  for (int i = 0; i < ReferenceListCount; ++i) rows[static_cast<size_t>(i)] = ReferenceList[i];
  plat::ListAddItems(box, rows);
}

}  // namespace

void EnableListCommands(bool enabled) {
  for (int id : ListCommands) EnableCommand(id, enabled);
}

// The Reference List box holds the Reference List rows again, the scroll bar counts
// the entries and the first entry is at the top.
void ShowVerseListEntries() {
  FillReferenceBox();
  SetScrollEntries();
  SetVerseListTop(0);
}

// An empty list: no entry, no Reference List line, scroll range 0..0, top 0.
void ClearVerseListEntries() {
  if (PassageLinks.referenceList) plat::ListClear(PassageLinks.referenceList);
  if (VerseListView) plat::SetScrollRange(VerseListView, 0, 0);
  SetVerseListTop(0);
}

// The page of the verse-list tabs that is shown gets the focus.
void FocusVerseListPage() {
  bool references =
      PassageLinks.verseListTabs && plat::TabSelected(PassageLinks.verseListTabs) == 1;
  plat::Window page = references ? PassageLinks.referenceList : VerseListView;
  if (page) plat::SetFocusTo(page);
}

// Removes the target entry from VerseList and its line from the Reference List box.
// The search summary no longer holds and is cleared, as is the selection (Copy
// greys). When the top entry was the last, the top moves up one; when the list is
// empty, the entry's status part is cleared and the commands that need entries grey.
void DeleteFromVerseList() {
  int target = VerseListTargetEntry();
  if (!RemoveResult(target)) return;
  if (PassageLinks.referenceList) plat::ListDelete(PassageLinks.referenceList, target);
  OccurrenceCount = 0;
  SetStatus(StatusPartSummary, "");
  SelectionOwner = SelectNone;
  EnableCommand(CmdCopy, false);
  if (VerseListCount == VerseListTop) --VerseListTop;
  if (VerseListCount == 0) {
    VerseListTop = 0;
    VerseList[0] = NoVerse;
    SetStatus(StatusPartEntry, "");
    EnableListCommands(false);
  }
  SetScrollEntries();
  SetVerseListTop(VerseListTop);
}
