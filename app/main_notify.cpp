// The main window's notifications: tab selection changes and toolbar tooltips.
#include "app/shell.h"
#include "app/shell_state.h"
#include "app/tooltips.h"
#include "notes/window/notes_pane.h"
#include "platform/bars.h"

namespace {

// The window of page 0 (the verse list) or 1 (the Reference List) of tab control 1.
plat::Window PageWindow(int page) {
  return page == 0 ? VerseListView : ReferenceListBox;
}

// Tab control 1: hides the page that was shown (leaving the verse list also empties
// status part 1, its current entry) and shows the newly selected one.
void VerseListTabChanged() {
  const int selected = plat::TabSelected(VerseListTabs);
  if (selected < 0 || selected == VerseListPage) return;
  plat::ShowWindow(PageWindow(VerseListPage), plat::ShowMode::Hide);
  if (VerseListPage == 0) plat::SetStatusText(StatusBarWnd, 1, "");
  VerseListPage = selected;
  plat::ShowWindow(PageWindow(VerseListPage), plat::ShowMode::Normal);
}

}  // namespace

// Handles the toolbar's requests for tooltip texts and the tab controls' selection
// changes (tab control 7 switches the note set); other notifications are left to the
// default processing. Tab control 2 has one tab, so nothing changes there.
void OnMainNotify(int id, const plat::NotifyHeader* header) {
  if (header == nullptr) return;
  if (header->code == plat::NotifyCode::TooltipText) {
    // The toolbar hands over a TooltipRequest, whose text it shows.
    auto* request =
        const_cast<plat::TooltipRequest*>(reinterpret_cast<const plat::TooltipRequest*>(header));
    ToolTipText(request->command, request->text, sizeof request->text);
    return;
  }
  if (header->code == plat::NotifyCode::TabSelectionChanged && id == 1) VerseListTabChanged();
  if (header->code == plat::NotifyCode::TabSelectionChanged && id == 7) NoteSetTabChanged();
}
