// Printing into a file with the dialogs answered.
#include "print_to_file.h"

#include "app/shell.h"
#include "platform/dialog.h"
#include "platform/testing.h"
#include "res/commands.h"
#include "res/output_dialogs.h"
#include "search/search_state.h"

void FillVerseListToPrint() {
  VerseList[0] = 0;
  VerseList[1] = 26136;
  VerseList[2] = 31101;
  // Must equal the number of entries set above. PrintToFile with an empty range relies on this
  // list, so fill it first.
  VerseListCount = 3;
}

void PrintToFile(const std::string& range, const std::string& pdf) {
  // Answers are set up before the command is sent, because the dialogs open while it runs.
  plat::testing::ScriptPrintAnswer(pdf);
  if (range.empty()) {
    SendCommand(CmdPrintVerseList);
    return;
  }
  // The handler holds its own copy of range.
  plat::testing::DriveNextDialog([range](plat::Window d) {
    plat::SetItemText(d, RangeField, range);
    plat::testing::PressButton(d, DialogOk);
  });
  SendCommand(CmdPrintRange);
}
