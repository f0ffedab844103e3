// Printing over QPrinter: the kept printer choice, the print and page-setup
// dialogs, and document and page calls on a printer context. A machine without
// printers prints into a PDF file.
#include "platform/printing.h"

#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/file_faults.h"
#include "platform/file_folders.h"
#include "platform/files.h"
#include "platform/keyboard_return.h"
#include "platform/native.h"

namespace plat {

struct PrinterObject {
  QPrinter printer{QPrinter::HighResolution};
};

namespace {

QWidget* OwnerWidget(Window owner) {
  QWidget* o = OuterOf(owner);
  return o ? o->window() : nullptr;
}

// The PDF a printer without a file writes: Quillmere.pdf in the dialogs' start
// folder (never the program's data folder, which is the current one).
QString DefaultOutputFile() {
  return QDir(QFile::decodeName(QByteArray::fromStdString(DialogStartFolder())))
      .filePath(QStringLiteral("Quillmere.pdf"));
}

void EnsureOutputFile(QPrinter& p) {
  if (p.outputFormat() == QPrinter::PdfFormat && p.outputFileName().isEmpty()) {
    p.setOutputFileName(DefaultOutputFile());
  }
}

// Without a printer the dialog can only print to a file: it starts with the
// default one, since its own default lies in the current folder.
void OfferOutputFile(QPrinter& p) {
  if (p.outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
    p.setOutputFileName(DefaultOutputFile());
}

void ApplyMargins(QPrinter& p, const PageSetupRecord& r) {
  QMarginsF m(r.marginLeft / 1000.0, r.marginTop / 1000.0, r.marginRight / 1000.0,
              r.marginBottom / 1000.0);
  p.setPageMargins(m, QPageLayout::Inch);
}

void ReadMargins(const QPrinter& p, PageSetupRecord& r) {
  QMarginsF m = p.pageLayout().margins(QPageLayout::Inch);
  r.marginLeft = static_cast<int>(m.left() * 1000 + 0.5);
  r.marginTop = static_cast<int>(m.top() * 1000 + 0.5);
  r.marginRight = static_cast<int>(m.right() * 1000 + 0.5);
  r.marginBottom = static_cast<int>(m.bottom() * 1000 + 0.5);
}

bool IsPrinterDc(Dc dc) {
  return dc && dc->kind == DcKind::Print && dc->printer;
}

// The program measures its margins from the edges of the printable area, so the
// printer's own margins are kept to what the device cannot print on.
void UsePrintableArea(QPrinter& p) {
  QPageLayout layout = p.pageLayout();
  p.setPageMargins(layout.minimumMargins(), layout.units());
}

}  // namespace

void FetchDefaultPrinter(PageSetupRecord& record) {
  if (!record.printer) record.printer = new PrinterObject;
}

bool ShowPageSetup(PageSetupRecord& record) {
  FetchDefaultPrinter(record);
  if (TestModeOn()) {
    std::optional<PageMargins> m = TakePageSetupAnswer();
    if (!m) return false;
    record.marginLeft = m->left;
    record.marginTop = m->top;
    record.marginRight = m->right;
    record.marginBottom = m->bottom;
    return true;
  }
  QPrinter& p = record.printer->printer;
  ApplyMargins(p, record);
  KeyboardReturn back;
  QPageSetupDialog dialog(&p, OwnerWidget(record.owner));
  if (dialog.exec() != QDialog::Accepted) return false;
  ReadMargins(p, record);
  return true;
}

// The context starts with no document; StartDocument begins painting.
Dc ChoosePrinter(Window owner, Printer* printer) {
  if (!printer) return nullptr;
  if (!*printer) *printer = new PrinterObject;
  QPrinter& p = (*printer)->printer;
  if (TestModeOn()) {
    std::optional<std::string> pdf = TakePrintAnswer();
    if (!pdf) return nullptr;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(*pdf));
  } else {
    KeyboardReturn back;
    OfferOutputFile(p);
    QPrintDialog dialog(&p, OwnerWidget(owner));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    EnsureOutputFile(p);
    if (p.outputFormat() == QPrinter::PdfFormat)
      RememberChosenFile(QFile::encodeName(p.outputFileName()).toStdString());
  }
  auto* dc = new DcObject;
  dc->kind = DcKind::Print;
  dc->printer = &p;
  dc->text = 0;
  dc->back = MakeColour(255, 255, 255);
  dc->mode = BackMode::Transparent;
  dc->outputFile = p.outputFormat() == QPrinter::PdfFormat ? p.outputFileName().toStdString() : "";
  return dc;
}

void DeletePrinter(Printer p) {
  delete p;
}

// Gives a printer context the procedure its page calls ask whether to go on; null removes it.
void SetAbortProc(Dc printerDc, AbortProc proc) {
  if (printerDc) printerDc->abort = proc;
}

namespace {

// A document printed to a file is written under the file's name followed by
// ".temp" and renamed over the chosen file once it is whole, so that a print that
// fails or stops midway leaves the user's old file as it was.
std::string TemporaryOutput(Dc printerDc) {
  return printerDc->outputFile + ".temp";
}

// Qt's PDF writer reports no failed write (a full disk, a file size limit): it ends
// the document as if all went well and leaves a file that is short or lacks what the
// failed writes held. A whole file ends with the trailer Qt writes last: "startxref",
// the offset of the cross-reference table as Qt counted the bytes it wrote, and
// "%%EOF"; and at that offset in the file the table begins. True when it is so.
bool IsWholeDocument(FileHandle file) {
  constexpr int64_t TailSize = 64;
  const int64_t size = FileSize(file);
  char tail[TailSize];
  if (size < TailSize || !SeekFile(file, size - TailSize) || !ReadExact(file, tail, TailSize))
    return false;
  const std::string_view text(tail, TailSize);
  const size_t mark = text.rfind("startxref\n");
  if (mark == std::string_view::npos) return false;
  const char* digits = tail + mark + std::strlen("startxref\n");
  int64_t table = 0;
  auto [end, error] = std::from_chars(digits, tail + TailSize, table);
  if (error != std::errc() || end == digits) return false;
  std::string_view rest(end, static_cast<size_t>(tail + TailSize - end));
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  char head[4];
  return rest == "\n%%EOF\n" && table < size - TailSize && SeekFile(file, table) &&
         ReadExact(file, head, sizeof head) && std::memcmp(head, "xref", sizeof head) == 0;
}

// Puts a finished temporary file on disk and in place of the chosen one; false,
// with the temporary file removed and the old one kept, when it cannot or the file
// is not a whole document.
bool PutOutputInPlace(Dc printerDc) {
  const std::string temp = TemporaryOutput(printerDc);
  FileHandle file = OpenFile(temp.c_str(), FileAccess::Read, FileShare::Read,
                             FileCreate::OpenExisting, FileHint::None);
  bool kept = file != NoFile && IsWholeDocument(file) && FlushFile(file);
  CloseFile(file);
  if (kept && RenameFile(temp.c_str(), printerDc->outputFile.c_str())) return true;
  DeleteFileNamed(temp.c_str());
  return false;
}

// Qt writes a document printed to a file itself: it makes the temporary file as the
// painter begins, writes each page out as the next one begins, and the last page
// with the document's end. Those steps pass the file seam as an open and as
// writes, so that a test can fail them or stop the program there as at any file
// call. A refused write marks the document, whose file then is not put in place.
bool OutputWriteAllowed(Dc printerDc) {
  if (printerDc->outputFile.empty() || testing::FileCallAllowed(testing::FileCall::Write))
    return true;
  printerDc->outputWriteFailed = true;
  return false;
}

}  // namespace

// A document printed to a file named by a symbolic link goes to the file the link
// leads to, and a FIFO or a device is refused, as any file the user names is.
bool StartDocument(Dc printerDc, const char* name) {
  if (!IsPrinterDc(printerDc) || printerDc->documentOpen) return false;
  if (!printerDc->outputFile.empty()) {
    if (!testing::FileCallAllowed(testing::FileCall::Open)) return false;
    std::string target;
    if (!PlaceForReplacement(printerDc->outputFile.c_str(), &target)) return false;
    printerDc->outputFile = target;
    printerDc->printer->setOutputFileName(QString::fromStdString(TemporaryOutput(printerDc)));
  }
  printerDc->outputWriteFailed = false;
  UsePrintableArea(*printerDc->printer);
  printerDc->printer->setDocName(QString::fromLatin1(name ? name : ""));
  printerDc->painter = new QPainter;
  if (!printerDc->painter->begin(printerDc->printer)) {
    delete printerDc->painter;
    printerDc->painter = nullptr;
    if (!printerDc->outputFile.empty())
      printerDc->printer->setOutputFileName(QString::fromStdString(printerDc->outputFile));
    return false;
  }
  printerDc->documentOpen = true;
  printerDc->pagesStarted = 0;
  return true;
}

// The first page comes with the document; each later one is a new sheet.
bool StartPage(Dc printerDc) {
  if (!IsPrinterDc(printerDc) || !printerDc->documentOpen || printerDc->pageOpen) return false;
  if (FailingPage() > 0 && printerDc->pagesStarted + 1 >= FailingPage()) return false;
  if (printerDc->pagesStarted > 0 && !OutputWriteAllowed(printerDc)) return false;
  if (printerDc->pagesStarted > 0 && !printerDc->printer->newPage()) return false;
  ++printerDc->pagesStarted;
  printerDc->pageOpen = true;
  return true;
}

// Ending a page gives the abort procedure its turn, as spooling does.
bool EndPage(Dc printerDc) {
  if (!IsPrinterDc(printerDc) || !printerDc->pageOpen) return false;
  printerDc->pageOpen = false;
  if (printerDc->abort) printerDc->abort(printerDc);
  return true;
}

// Ends the document of a printer context and sends it to the printer or file; false when no
// document is open, a write of its file was refused, the file written is not a whole
// document, or the output fails.
bool EndDocument(Dc printerDc) {
  if (!IsPrinterDc(printerDc) || !printerDc->documentOpen) return false;
  printerDc->pageOpen = false;
  printerDc->documentOpen = false;
  OutputWriteAllowed(printerDc);
  bool ended = printerDc->painter->end();
  delete printerDc->painter;
  printerDc->painter = nullptr;
  if (printerDc->outputFile.empty()) return ended;
  printerDc->printer->setOutputFileName(QString::fromStdString(printerDc->outputFile));
  if (ended && !printerDc->outputWriteFailed) return PutOutputInPlace(printerDc);
  DeleteFileNamed(TemporaryOutput(printerDc).c_str());
  return false;
}

void AbandonDocument(Dc printerDc) {
  if (!IsPrinterDc(printerDc) || !printerDc->documentOpen) return;
  if (printerDc->outputFile.empty()) {
    EndDocument(printerDc);
    return;
  }
  printerDc->pageOpen = false;
  printerDc->documentOpen = false;
  printerDc->painter->end();
  delete printerDc->painter;
  printerDc->painter = nullptr;
  printerDc->printer->setOutputFileName(QString::fromStdString(printerDc->outputFile));
  DeleteFileNamed(TemporaryOutput(printerDc).c_str());
}

std::string OutputFileOf(Dc printerDc) {
  return printerDc ? printerDc->outputFile : std::string();
}

}  // namespace plat
