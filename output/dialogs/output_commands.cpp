// The Edit and File menu commands of copying, saving and printing.
#include "output/dialogs/output_commands.h"

#include "output/dialogs/clipboard_copy.h"
#include "output/dialogs/copy_dialogs.h"
#include "output/dialogs/file_save.h"
#include "output/dialogs/format_dialog.h"
#include "output/dialogs/output_links.h"
#include "output/dialogs/print_dialog.h"
#include "output/dialogs/print_output.h"
#include "output/dialogs/save_dialog.h"
#include "platform/printing.h"
#include "res/output_dialogs.h"
#include "search/search_state.h"
#include "views/shell_links.h"

// Edit, Copy Verse (F5): the Copy Verse dialog.
void CopyVerseCommand(int) {
  plat::RunModalDialog(CopyVerseTemplate, ShellLinks.mainWindow, CopyVerseProc);
}

// Edit, Copy Range (F6): the Copy Range dialog.
void CopyRangeCommand(int) {
  plat::RunModalDialog(CopyRangeTemplate, ShellLinks.mainWindow, CopyRangeProc);
}

// Edit, Copy Verse List (F7): the results with their references, when there are any.
void CopyVerseListCommand(int) {
  if (VerseListCount == 0) return;
  BeginBusy();
  CopyVerseList();
  EndBusy();
}

// Edit, Copy Verse References (F8): the "#" line, also of an empty list.
void CopyVerseReferencesCommand(int) {
  CopyVerseReferences();
}

// Edit, Format: the Copy/Save Format dialog.
void FormatCommand(int) {
  RunFormatDialog(ShellLinks.mainWindow);
}

// File, Page Setup: the page-setup dialog from the kept margins; the record keeps
// the printer and the margins chosen.
void PageSetupCommand(int) {
  if (!OutputLinks.pageSetup) return;
  OutputLinks.pageSetup->owner = ShellLinks.mainWindow;
  plat::ShowPageSetup(*OutputLinks.pageSetup);
}

// File, Print Range: the Print Range dialog.
void PrintRangeCommand(int) {
  plat::RunModalDialog(PrintRangeTemplate, ShellLinks.mainWindow, PrintRangeProc);
}

// File, Print Verse List: the verse list, one empty page when it has no entries.
void PrintVerseListCommand(int) {
  PrintVerseList();
}

// File, Save Range: the Save Range dialog.
void SaveRangeCommand(int) {
  plat::RunModalDialog(SaveRangeTemplate, ShellLinks.mainWindow, SaveRangeProc);
}

// File, Save Verse List: a file name, starting empty, then the results with their
// references, when there are any.
void SaveVerseListCommand(int) {
  if (VerseListCount == 0) return;
  std::string name;
  if (!AskSaveFileName(&name, ShellLinks.mainWindow)) return;
  BeginBusy();
  SaveVerseList(name.c_str());
  EndBusy();
}
