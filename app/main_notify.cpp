// The main window's notifications: tab selection changes and toolbar tooltips.
#include "app/shell.h"
#include "app/shell_state.h"
#include "app/tooltips.h"
#include "notes/window/notes_pane.h"
#include "platform/bars.h"
#include "res/window_ids.h"

namespace {

// The window of page 0 (the verse list) or 1 (the Reference List) of the verse-list tabs.
plat::Window PageWindow(int page) {
  return page == 0 ? VerseListView : ReferenceListBox;
}

// The verse-list tabs: hides the page that was shown (leaving the verse list also
// empties the status part of its current entry) and shows the newly selected one.
void VerseListTabChanged() {
  const int selected = plat::TabSelected(VerseListTabs);
  if (selected < 0 || selected == VerseListPage) return;
  plat::ShowWindow(PageWindow(VerseListPage), plat::ShowMode::Hide);
  if (VerseListPage == 0) plat::SetStatusText(StatusBarWnd, StatusPartEntry, "");
  VerseListPage = selected;
  plat::ShowWindow(PageWindow(VerseListPage), plat::ShowMode::Normal);
}

}  // namespace

// Handles the toolbar's requests for tooltip texts and the tab controls' selection
// changes (the note-set tabs switch the note set); other notifications are left to the
// default processing. The passage tabs have one tab, so nothing changes there.
void OnMainNotify(int id, const plat::NotifyHeader* header) {
  if (header == nullptr) return;
  if (header->code == plat::NotifyCode::TooltipText) {
    // The toolbar hands over a TooltipRequest, whose text it shows.
    auto* request =
        const_cast<plat::TooltipRequest*>(reinterpret_cast<const plat::TooltipRequest*>(header));
    ToolTipText(request->command, request->text, sizeof request->text);
    return;
  }
  if (header->code == plat::NotifyCode::TabSelectionChanged && id == VerseListTabsId)
    VerseListTabChanged();
  if (header->code == plat::NotifyCode::TabSelectionChanged && id == NotesTabsId)
    NoteSetTabChanged();
}
