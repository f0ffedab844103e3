// View > Strong's Numbers: the option's command, and the Strong's files the
// passage's walks take the spans from.
#include "views/passage_numbers.h"

#include <string>

#include "platform/dialog.h"
#include "platform/window.h"
#include "res/commands.h"
#include "strongs/strongs_data.h"
#include "views/passage_commands.h"
#include "views/passage_window.h"
#include "views/shell_links.h"
#include "views/strongs_files.h"
#include "views/view_options.h"

namespace {

// True when the Strong's files are loaded (loading them on the first call) and no
// damage has been met in them; otherwise false with "NAME PROBLEM" in *problem.
bool StrongsUsable(std::string* problem) {
  if (!LoadStrongsData(problem)) return false;
  const char* fault = StrongsUseFault();
  if (fault == nullptr) return true;
  *problem = fault;
  return false;
}

// The option off, its check mark cleared, and the reason told once the message at
// hand is done: the posted command tries to turn the numbers on again, which fails
// the same way (a failed load is not retried) and shows its box.
void TurnOffAndTell() {
  StrongsNumbers = 0;
  CheckCommand(CmdViewStrongsNumbers, false);
  if (ShellLinks.mainWindow) {
    plat::PostTo(ShellLinks.mainWindow, plat::Message::Command,
                 plat::PackWords(CmdViewStrongsNumbers, 0), 0);
  }
}

}  // namespace

VerseSpansFunction ShownStrongsSpans() {
  if (!StrongsNumbers) return nullptr;
  std::string problem;
  if (StrongsUsable(&problem)) return VerseSpans;
  TurnOffAndTell();
  return nullptr;
}

void NoticeStrongsDamage() {
  if (StrongsUseFault() == nullptr || !StrongsNumbers) return;
  TurnOffAndTell();
  if (PassageWindow) plat::Invalidate(PassageWindow, true);
}

// CmdViewStrongsNumbers: turns the numbers on, loading the Strong's files on first
// use, or off; the check mark follows and the passage is laid out again. When the
// files are missing or damaged, an Error box names the file and its problem, and
// the numbers stay off; the text is read and searched as before.
void StrongsNumbersCommand(int) {
  if (!StrongsNumbers) {
    std::string problem;
    if (!StrongsUsable(&problem)) {
      CheckCommand(CmdViewStrongsNumbers, false);
      TellStrongsFault(problem);
      return;
    }
  }
  StrongsNumbers = !StrongsNumbers;
  CheckCommand(CmdViewStrongsNumbers, StrongsNumbers != 0);
  SetCurrentVerse(CurrentVerse);
}
