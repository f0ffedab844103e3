// The program's run: start-up up to the shown main window, the start-up failure
// message, and the message loop.
#include <string>

#include "app/data_start.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/termination.h"
#include "text/reference.h"
#include "text/verse_records.h"
#include "views/passage_window.h"

const char* const StartupFailureText =
    "Initialization of Quillmere97 incomplete.\n\nOne of the following errors occurred:\n1. "
    "You are out of drive space. This is the most likely error. You need to free up some "
    "space on your hard drive.\n2. A required file is missing from your Quillmere97 folder. "
    "You need to reinstall Quillmere97.\n3. \"RICHED32.DLL\" is missing from your "
    "\\WINDOWS\\SYSTEM folder. You need to reinstall Windows or obtain this file.";

namespace {

// The splash window lives only while the main window is being created.
void CloseSplash() {
  if (SplashWnd != nullptr && plat::IsWindowAlive(SplashWnd)) plat::RemoveWindow(SplashWnd);
  SplashWnd = nullptr;
}

// Moves the passage to the first verse of a reference given on the command line;
// one that does not parse is reported as Go To Verse reports it.
void OpenReference(plat::Window w, const std::string& reference) {
  char text[MaxReferenceLength + 1] = {};
  reference.copy(text, MaxReferenceLength);
  int first = NoVerse;
  if (ParseReference(text, &first, nullptr)) return SetCurrentVerse(first);
  plat::ShowMessage(w, "Unrecognized Refrence", "Error", plat::MessageIcon::Stop,
                    plat::MessageButtons::Ok);
}

}  // namespace

// The text of the start-up failure box: StartupFailureText, and after it a line
// naming the data file that could not be loaded and what is wrong with it, when
// that was the failure, and the folders looked in when none held the data.
std::string StartupFailureMessage() {
  std::string text = StartupFailureText;
  if (StartupFaultFile != nullptr)
    text = text + "\n\n" + StartupFaultFile + " " + StartupFaultProblem + ".";
  if (StartupFaultFile != nullptr && !DataNotFoundText.empty()) text += "\n\n" + DataNotFoundText;
  return text;
}

// Registers the classes and creates and shows the main window. Returns it, or null
// when start-up failed; a failed creation has been reported to the user in the
// "Initialization failure" box by then (a failed registration is silent).
plat::Window StartQuillmere(plat::ShowMode show) {
  if (!RegisterWindowClasses()) return nullptr;
  plat::Window w = CreateMainWindow(show);
  CloseSplash();
  if (w == nullptr) {
    plat::ShowMessage(nullptr, StartupFailureMessage(), "Initialization failure",
                      plat::MessageIcon::Stop, plat::MessageButtons::Ok);
    return nullptr;
  }
  return w;
}

// Starts the program, opens the reference when one is given, and runs its message
// loop until the main window is gone. Returns the exit code: ExitOk after a normal
// run, ExitStartupFailed when the program could not start.
int RunQuillmere(plat::ShowMode show, const std::string& reference) {
  plat::Window w = StartQuillmere(show);
  if (w == nullptr) return ExitStartupFailed;
  if (!reference.empty()) OpenReference(w, reference);
  plat::SetFocusTo(w);
  // A logout, kill or Ctrl+C closes the window as its close button does, so the
  // settings are written as after any other ending.
  plat::CloseOnTerminationSignals(w);
  const int code = plat::RunMessageLoop();
  plat::StopTerminationSignals();
  return code;
}
