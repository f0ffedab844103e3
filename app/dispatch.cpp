// The main window's command handler and the commands it sends to itself.
#include <algorithm>
#include <string>

#include "app/command_table.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "text/data_files.h"

namespace {

// The function of a command ID, or null when none carries it out.
CommandFunction FindCommand(int id) {
  for (const CommandRange& r : CommandRanges()) {
    if (id >= r.first && id <= r.last) return r.run;
  }
  const std::span<const CommandRow> rows = CommandRows();
  const auto row = std::lower_bound(rows.begin(), rows.end(), id,
                                    [](const CommandRow& r, int key) { return r.id < key; });
  return (row != rows.end() && row->id == id) ? row->run : nullptr;
}

}  // namespace

// Tells the user, once a run, of damage in a data file that a read met since
// start-up (a verse text without its zero byte, a word's run naming no verse):
// those reads gave an empty text or no hits instead of leaving the file.
void TellDataDamage() {
  if (UseFaultFile == nullptr || DataDamageTold || !plat::IsWindowAlive(MainWindow)) return;
  DataDamageTold = true;
  std::string text =
      std::string("A data file is damaged:\n\n") + UseFaultFile + " " + UseFaultProblem + ".";
  plat::ShowMessage(MainWindow, text, "Error", plat::MessageIcon::Stop, plat::MessageButtons::Ok);
}

// Posted, not sent: the box then opens after the paint that met the damage.
void PostDataDamageNotice() {
  if (UseFaultFile == nullptr || DataDamageTold || MainWindow == nullptr) return;
  plat::PostTo(MainWindow, DataDamageMessage);
}

// Carries out a command: devotional entries (CmdFirstDayItem and above), the books,
// the bookmarks, then the fixed commands of the table. IDs that no function
// carries out are ignored; the control and notification code are not needed by any.
// Damage in the data files that the command (or a paint before it) met is told.
void OnMainCommand(int id, plat::Window control, int code) {
  (void)control;
  (void)code;
  CommandFunction run = FindCommand(id);
  if (run != nullptr) run(id);
  TellDataDamage();
}

// Sends a command to the main window as a menu choice would.
void SendCommand(int id) {
  plat::SendTo(MainWindow, plat::Message::Command, plat::PackWords(id, 0), 0);
}

// Sends a command to the main window when its menu item exists and is neither checked
// nor greyed; for the View commands of the panes that means: show the pane if it is hidden. Returns
// true when it was sent.
bool SendCommandIfClear(int id) {
  const int state = plat::ItemState(MainMenu, id);
  if (state < 0 || (state & (plat::MenuChecked | plat::MenuGreyed)) != 0) return false;
  SendCommand(id);
  return true;
}
