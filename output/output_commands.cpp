// The Edit and File menu commands of copying, saving and printing.
#include "output/output_commands.h"

#include "output/clipboard_copy.h"
#include "output/copy_dialogs.h"
#include "output/format_dialog.h"
#include "output/output_links.h"
#include "res/output_dialogs.h"
#include "search/search_state.h"

// Edit, Copy Verse (F5): the Copy Verse dialog.
void CopyVerseCommand(int) {
  plat::RunModalDialog(CopyVerseTemplate, OutputLinks.mainWindow, CopyVerseProc);
}

// Edit, Copy Range (F6): the Copy Range dialog.
void CopyRangeCommand(int) {
  plat::RunModalDialog(CopyRangeTemplate, OutputLinks.mainWindow, CopyRangeProc);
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
  RunFormatDialog(OutputLinks.mainWindow);
}
