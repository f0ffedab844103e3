#pragma once
// A print job: the print dialog, the abort box and its procedure, the document and
// its pages, the page box from the page-setup margins, and the print fonts. Every
// position is in printer pixels of the printable area.
#include "platform/dc.h"
#include "platform/files.h"
#include "views/view_options.h"

struct PrintJob {
  plat::Dc dc = nullptr;
  int left = 0, top = 0, right = 0, bottom = 0;  // the page box: left, top, limits
  plat::Font normal = nullptr, bold = nullptr, italic = nullptr, notes = nullptr;
  int lineHeight = 0;       // the cell height of the bold font
  int notesLineHeight = 0;  // the cell height of the notes font
  int x = 0, y = 0;         // where the next piece is drawn
  bool italicRun = false;   // between a "[" and its "]" in italic mode
  bool failed = false;      // a page could not be started; the job stops
  int notesSet = -1;        // the set whose notes follow their verses, or -1
  plat::FileHandle notesFile = plat::NoFile;
  plat::Window focusBefore = nullptr;  // had the keyboard before; gets it back at the end
};

// Cleared by the abort box; the print loops stop when it is clear. Set when a job
// starts.
extern bool PrintContinue;

// Shows the print dialog (Cancel: false, nothing said); with notesSet not -1 opens
// that set's notes file (one that cannot be opened is told, "Could not open notes
// file", before anything is printed; false); then installs the abort procedure,
// opens the abort box, disables the main window and starts the document called
// docName. A document that cannot start is told ("StartDoc failure") and undone;
// false. On true the page box is set from the margins.
bool StartPrintJob(const char* docName, int notesSet, PrintJob* job);
// Makes the normal, bold and italic fonts from textFont and the notes font from
// notesFont (when not null), in the printer's size, and starts the first page. A
// page that cannot start is told and the job ended; false.
bool StartPrintFonts(PrintJob* job, const ViewFont& textFont, const ViewFont* notesFont);
// Ends the page and starts the next one; y goes back to the top. A page that
// cannot start is told ("StartPage failure") and marks the job failed; false.
bool NextPrintPage(PrintJob* job);
// Releases the fonts, ends the page and the document (a cancelled one printed to a
// file is abandoned, so the file stays as it was), enables the main window,
// destroys the abort box, releases the printer context and closes the notes file.
void EndPrintJob(PrintJob* job);
// True while the job goes on: not cancelled and no page failed.
bool PrintGoesOn(const PrintJob& job);

// The abort box (template AbortDlg) while a job runs, else null.
extern plat::Window AbortBox;
