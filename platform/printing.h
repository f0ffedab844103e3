#pragma once
// Printing: the kept printer choice, the print and page-setup dialogs, the
// document and page calls, and the abort procedure. Without a printer the output
// goes to a PDF file.
#include <string>

#include "platform/dc.h"

namespace plat {

// The printer and its settings as last chosen; kept by the caller between jobs.
struct PrinterObject;
using Printer = PrinterObject*;

struct PageSetupRecord {
  Window owner = nullptr;
  int marginLeft = 1000;  // thousandths of an inch
  int marginTop = 1000;
  int marginRight = 1000;
  int marginBottom = 1000;
  Printer printer = nullptr;  // filled by the first call
};

// Fills record.printer with the default printer without showing anything.
void FetchDefaultPrinter(PageSetupRecord& record);
// Shows the page-setup dialog starting from the record's margins; true on OK, when
// the record holds the chosen printer and margins.
bool ShowPageSetup(PageSetupRecord& record);
// Shows the print dialog for the kept choice (created when null); on OK keeps the
// choice in *printer and returns a printer context, null on Cancel.
Dc ChoosePrinter(Window owner, Printer* printer);
// Frees a kept printer choice.
void DeletePrinter(Printer p);

// Called by the printer context between pages; false cancels the job.
using AbortProc = bool (*)(Dc);
void SetAbortProc(Dc printerDc, AbortProc proc);

// Document and page calls; false on failure (nothing started). A document printed
// to a file replaces the file only when EndDocument succeeds, which it does only for
// a whole file.
bool StartDocument(Dc printerDc, const char* name);
bool StartPage(Dc printerDc);
bool EndPage(Dc printerDc);
bool EndDocument(Dc printerDc);
// Ends a document printed to a file without putting it in place: the file the
// user chose stays as it was. A document for a printer is ended as EndDocument
// ends it. Nothing without an open document.
void AbandonDocument(Dc printerDc);
// The file a PDF-printing context writes, or empty for a real printer.
std::string OutputFileOf(Dc printerDc);

}  // namespace plat
