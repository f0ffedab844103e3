// Starting and ending a print job, its pages, fonts and the abort box.
#include "output/dialogs/print_job.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "notes/note_sets.h"
#include "notes/own_files.h"
#include "output/dialogs/output_links.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/printing.h"
#include "platform/window.h"
#include "res/output_dialogs.h"
#include "views/shell_links.h"

bool PrintContinue = false;
plat::Window AbortBox = nullptr;

namespace {

void PrintError(const char* text) {
  plat::ShowMessage(ShellLinks.mainWindow, text, "Print Error", plat::MessageIcon::Stop,
                    plat::MessageButtons::Ok);
}

// Any command of the abort box (its Cancel button, Esc) cancels the job; the
// button's focus notices are no commands.
plat::Result AbortBoxProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    CenterDialog(dialog);
    return 1;
  }
  if (m != plat::Message::Command) return 0;
  if (plat::HighWord(first) != static_cast<int>(plat::CommandCode::Clicked)) return 0;
  PrintContinue = false;
  return 1;
}

// Handles every waiting message, the abort box's among them, while pages spool.
bool PrintAbortProc(plat::Dc) {
  plat::PumpWaitingMessages();
  return PrintContinue;
}

void SetMainEnabled(bool enabled) {
  if (ShellLinks.mainWindow) plat::SetEnabled(ShellLinks.mainWindow, enabled);
}

void CloseAbortBox() {
  if (AbortBox) plat::EndDialog(AbortBox, DialogCancel);
  AbortBox = nullptr;
}

// Disabling the main window took the keyboard from the pane that had it; once the
// main window is enabled again, that pane takes the keys again.
void GiveBackKeyboard(PrintJob* job) {
  plat::Window to = std::exchange(job->focusBefore, nullptr);
  if (to && plat::IsWindowAlive(to)) plat::SetFocusTo(to);
}

// Pixels of a margin in thousandths of an inch at dpi pixels per inch, truncated.
int MarginPixels(int dpi, int thousandths) {
  return static_cast<int>(int64_t{dpi} * thousandths / 1000);
}

void SetPageBox(PrintJob* job) {
  plat::PageSetupRecord margins;
  if (OutputLinks.pageSetup) margins = *OutputLinks.pageSetup;
  plat::DeviceSize page = plat::SizeOf(job->dc);
  job->left = MarginPixels(page.dpiX, margins.marginLeft);
  job->top = MarginPixels(page.dpiY, margins.marginTop);
  job->right = page.width - MarginPixels(page.dpiX, margins.marginRight);
  job->bottom = page.height - MarginPixels(page.dpiY, margins.marginBottom);
}

// A screen font description in the printer's size: its points at the screen's
// resolution, then those points at the printer's, both divisions truncated.
plat::FontSpec PrinterSpec(const ViewFont& font, int printerDpiY) {
  int points = std::abs(font.height) * 72 / plat::ScreenDpiY();
  return plat::FontSpec{-(points * printerDpiY / 72), font.weight, false, font.name};
}

int CellHeight(plat::Dc dc, plat::Font f) {
  plat::Font previous = plat::SelectFont(dc, f);
  int height = plat::MetricsOf(dc).height;
  plat::SelectFont(dc, previous);
  return height;
}

}  // namespace

// The notes file is opened before the document starts, so that a set that cannot
// be read leaves no empty printout behind.
bool StartPrintJob(const char* docName, int notesSet, PrintJob* job) {
  *job = PrintJob{};
  job->focusBefore = plat::FocusedWindow();
  // The print dialog and the abort box must get the mouse (a click on Cancel),
  // which the capture of the busy main window would take.
  if (plat::MouseCaptor()) plat::ReleaseMouse();
  plat::Printer* choice = OutputLinks.pageSetup ? &OutputLinks.pageSetup->printer : nullptr;
  job->dc = plat::ChoosePrinter(ShellLinks.mainWindow, choice);
  if (job->dc == nullptr) return false;
  job->notesSet = notesSet;
  if (notesSet >= 0) {
    job->notesFile = OpenSetNotes(notesSet, plat::FileHint::Sequential);
    if (job->notesFile == plat::NoFile) {
      PrintError("Could not open notes file");
      plat::ReleaseDc(job->dc);
      job->dc = nullptr;
      return false;
    }
  }
  PrintContinue = true;
  plat::SetAbortProc(job->dc, PrintAbortProc);
  AbortBox = plat::OpenModelessDialog(AbortTemplate, ShellLinks.mainWindow, AbortBoxProc);
  SetMainEnabled(false);
  // A printout to a file named as a data file or a note set's file would take its
  // place: it is refused as a document that cannot be started.
  std::string file = plat::OutputFileOf(job->dc);
  if ((!file.empty() && IsOwnFile(file.c_str())) || !plat::StartDocument(job->dc, docName)) {
    PrintError("StartDoc failure");
    plat::ReleaseDc(job->dc);
    job->dc = nullptr;
    CloseAbortBox();
    SetMainEnabled(true);
    GiveBackKeyboard(job);
    if (job->notesFile != plat::NoFile) plat::CloseFile(job->notesFile);
    job->notesFile = plat::NoFile;
    return false;
  }
  SetPageBox(job);
  return true;
}

bool StartPrintFonts(PrintJob* job, const ViewFont& textFont, const ViewFont* notesFont) {
  int dpi = plat::SizeOf(job->dc).dpiY;
  plat::FontSpec printerFont = PrinterSpec(textFont, dpi);
  job->normal = plat::MakeFont(printerFont);
  job->bold = plat::MakeFont({printerFont.height, 700, false, printerFont.face});
  job->italic = plat::MakeFont({printerFont.height, 400, true, printerFont.face});
  if (notesFont) job->notes = plat::MakeFont(PrinterSpec(*notesFont, dpi));
  job->lineHeight = CellHeight(job->dc, job->bold);
  job->notesLineHeight = job->notes ? CellHeight(job->dc, job->notes) : job->lineHeight;
  job->x = job->left;
  job->y = job->top;
  if (plat::StartPage(job->dc)) return true;
  PrintError("StartPage failure");
  job->failed = true;
  EndPrintJob(job);
  return false;
}

bool NextPrintPage(PrintJob* job) {
  plat::EndPage(job->dc);
  job->y = job->top;
  if (plat::StartPage(job->dc)) return true;
  PrintError("StartPage failure");
  job->failed = true;
  return false;
}

bool PrintGoesOn(const PrintJob& job) {
  return PrintContinue && !job.failed;
}

void EndPrintJob(PrintJob* job) {
  if (job->dc == nullptr) return;
  plat::SelectFont(job->dc, nullptr);
  for (plat::Font* f : {&job->normal, &job->bold, &job->italic, &job->notes}) {
    plat::DeleteFont(*f);
    *f = nullptr;
  }
  plat::EndPage(job->dc);
  // A document printed to a file that could not be finished leaves the old file;
  // the user hears of it as of a document that could not start. One cancelled in
  // the abort box leaves it too, as the user asked, and nothing is said; a printer
  // prints the pages laid out before the cancel.
  bool ended = true;
  if (!PrintContinue && !job->failed) {
    plat::AbandonDocument(job->dc);
  } else {
    ended = plat::EndDocument(job->dc);
  }
  SetMainEnabled(true);
  CloseAbortBox();
  GiveBackKeyboard(job);
  if (!ended && !job->failed) PrintError("EndDoc failure");
  plat::ReleaseDc(job->dc);
  job->dc = nullptr;
  if (job->notesFile != plat::NoFile) plat::CloseFile(job->notesFile);
  job->notesFile = plat::NoFile;
}
