// Printing a range and the verse list in the running program: the layout in
// printer pixels as drawn, the PDF that a machine without printers gets, the page
// setup margins, the abort box and every failure the user is told of.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../notes/note_folder.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "notes/note_discovery.h"
#include "notes/note_sets.h"
#include "output/dialogs/print_job.h"
#include "output/format_options.h"
#include "output_fixture.h"
#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/printing.h"
#include "res/commands.h"
#include "res/output_dialogs.h"
#include "support/hang_guard.h"
#include "support/temp_folder.h"
#include "views/view_options.h"

namespace {

namespace pt = plat::testing;

// A word of a PDF page as pdftotext finds it, in points from the page's top left.
struct PdfWord {
  int page;
  double xMin, yMin, xMax, yMax;
  std::string text;
};

struct PdfPages {
  double width = 0, height = 0;
  std::vector<PdfWord> words;
  int pages = 0;
};

// The text of a word in pdftotext's markup.
std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (size_t at; (at = text.find(entity)) != std::string::npos;) {
      text.replace(at, std::strlen(entity), plain);
    }
  }
  return text;
}

// Reads a PDF with pdftotext -bbox.
PdfPages ReadPdf(const std::string& pdf) {
  std::string html = pdf + ".html";
  std::string command = "pdftotext -bbox '" + pdf + "' '" + html + "' 2>/dev/null";
  PdfPages out;
  if (std::system(command.c_str()) != 0) return out;
  std::istringstream in(testsupport::ReadFile(html));
  std::string line;
  while (std::getline(in, line)) {
    double w, h;
    if (std::sscanf(line.c_str(), " <page width=\"%lf\" height=\"%lf\"", &w, &h) == 2) {
      out.width = w;
      out.height = h;
      ++out.pages;
      continue;
    }
    PdfWord word{out.pages, 0, 0, 0, 0, ""};
    char text[512];
    if (std::sscanf(line.c_str(),
                    " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%511[^<]</word>",
                    &word.xMin, &word.yMin, &word.xMax, &word.yMax, text) == 5) {
      word.text = Unescaped(text);
      out.words.push_back(word);
    }
  }
  return out;
}

constexpr int PrinterDpi = 1200;  // a PDF printer's resolution
// Fixed metrics of a sixth of an inch a line and a tenth of an inch a character.
constexpr int CharWidth = 120;
constexpr int CellHeight = 200;

// What the printout drew into the printer context, in order.
struct Printout {
  std::vector<pt::DrawnText> texts;
  std::string pdf;
};

class PrintTest : public OutputTest {
 protected:
  // Runs a print command with the print dialog answered by a PDF file; with a
  // range, the Print Range dialog gets it and OK.
  Printout Print(int command, const std::string& range = "") {
    if (!range.empty()) AnswerRangeDialog(range, DialogOk);
    return PrintNow(command);
  }

 public:
  // Runs a print command whose dialogs are already driven.
  Printout PrintNow(int command) {
    Printout out;
    out.pdf = folders->work() + "/printout" + std::to_string(++printouts) + ".pdf";
    pt::ScriptPrintAnswer(out.pdf);
    pt::ClearRecording();
    pt::StartRecording();
    SendCommand(command);
    pt::StopRecording();
    for (const pt::DrawnText& t : pt::RecordedTexts()) {
      if (t.printer) out.texts.push_back(t);
    }
    return out;
  }

 protected:
  static void SetMargins(int m) {
    PageSetup.marginLeft = PageSetup.marginTop = PageSetup.marginRight = PageSetup.marginBottom = m;
  }
  int printouts = 0;
};

// The drawn texts as words, line by line: pieces of one word of a verse are drawn
// side by side, so joining a line's pieces and cutting at spaces gives its words.
std::vector<std::string> DrawnWords(const std::vector<pt::DrawnText>& texts) {
  std::vector<std::string> words;
  std::string line;
  int y = -1;
  auto flush = [&] {
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    line.clear();
  };
  for (const pt::DrawnText& t : texts) {
    if (t.y != y) flush();
    y = t.y;
    line += t.text;
    // A note's words are drawn one by one, the spaces between them skipped.
    if (t.font.face != ReadWindowFont.name) line += ' ';
  }
  flush();
  return words;
}

std::string Utf8Words(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += plat::Cp1252ToUtf8(w) + " ";
  return out;
}

std::string Unspaced(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

std::string PdfText(const PdfPages& pages) {
  std::string out;
  for (const PdfWord& w : pages.words) out += w.text + " ";
  return out;
}

// Every text lies inside the page box of margin m: it starts at or after the left
// edge, ends by the right limit and the bottom limit, with fixed metrics.
void ExpectInsideBox(const Printout& p, int m, int pageWidth, int pageHeight) {
  const int edge = PrinterDpi * m / 1000;
  for (const pt::DrawnText& t : p.texts) {
    EXPECT_GE(t.x, edge) << t.text;
    EXPECT_GE(t.y, edge) << t.text;
    EXPECT_LE(t.x + static_cast<int>(t.text.size()) * CharWidth, pageWidth - edge) << t.text;
    EXPECT_LE(t.y + CellHeight, pageHeight - edge) << t.text;
  }
}

TEST_F(PrintTest, RangeLabelsFontsAndLineBreaks) {
  pt::UseFixedMetrics(CharWidth, CellHeight, 40);
  const int left = PrinterDpi;  // the default margins: one inch
  const struct {
    const char* range;
    int firstStyle, nextStyle, italics, marks;
    std::vector<std::string> texts;  // the first texts drawn
  } rows[] = {
      {"Eph 6:17", 1, 1, 0, 1, {" 6:17 ", "And ", "take "}},
      {"Eph 6:17", 2, 1, 0, 1, {"And ", "take ", "the "}},
      {"Eph 6:17", 0, 1, 0, 1, {" Eph 6:17 ", "And "}},
      {"Ge 1:6", 0, 1, 0, 1, {" Ge 1:6 ", "\xB6 ", "And "}},
      {"Ge 1:6", 0, 1, 0, 0, {" Ge 1:6 ", "And ", "God "}},
  };
  for (const auto& r : rows) {
    FirstVerseStyle = static_cast<uint8_t>(r.firstStyle);
    SubsequentVerseStyle = static_cast<uint8_t>(r.nextStyle);
    Italics = r.italics;
    ParagraphMarks = r.marks;
    Printout p = Print(CmdPrintRange, r.range);
    ASSERT_GE(p.texts.size(), r.texts.size()) << r.range;
    for (size_t i = 0; i < r.texts.size(); ++i) EXPECT_EQ(p.texts[i].text, r.texts[i]) << r.range;
    EXPECT_EQ(p.texts[0].x, left) << r.range;
    EXPECT_EQ(p.texts[0].y, left) << r.range;
    EXPECT_EQ(p.texts[0].font.weight, r.firstStyle == 2 ? 400 : 700) << r.range;
  }
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(PrintTest, ItalicsModesAndBooksCrossed) {
  pt::UseFixedMetrics(CharWidth, CellHeight, 40);
  struct Drawn {
    std::string text;
    bool italic;
  };
  const struct {
    int italics;
    std::vector<Drawn> around;  // what is drawn for "darkness [was] upon"
  } rows[] = {
      {0, {{"darkness ", false}, {"was", true}, {" ", false}, {"upon ", false}}},
      {1, {{"darkness ", false}, {"[", false}, {"was] ", false}, {"upon ", false}}},
      {2, {{"darkness ", false}, {"was ", false}, {"upon ", false}}},
  };
  for (const auto& r : rows) {
    Italics = r.italics;
    Printout p = Print(CmdPrintRange, "Ge 1:2");
    size_t at = 0;
    while (at < p.texts.size() && p.texts[at].text != "darkness ") ++at;
    ASSERT_LE(at + r.around.size(), p.texts.size()) << r.italics;
    for (size_t i = 0; i < r.around.size(); ++i) {
      EXPECT_EQ(p.texts[at + i].text, r.around[i].text) << r.italics;
      EXPECT_EQ(p.texts[at + i].font.italic, r.around[i].italic) << r.italics;
    }
  }
  // Into another book the first verse gets its full label whatever the style.
  FirstVerseStyle = LabelNone;
  SubsequentVerseStyle = LabelNone;
  LineBreaks = 1;
  Printout p = Print(CmdPrintRange, "Mal 4:6 - Mt 1:1");
  std::vector<std::string> labels;
  for (const pt::DrawnText& t : p.texts) {
    if (t.font.weight == 700) labels.push_back(t.text);
  }
  EXPECT_EQ(labels, std::vector<std::string>{" Mt 1:1 "});
}

// Long printouts wrap inside the page box and go on over pages, at both margins.
TEST_F(PrintTest, PagesKeepInsideTheMargins) {
  pt::UseFixedMetrics(CharWidth, CellHeight, 40);
  for (int m : {1000, 500}) {
    SetMargins(m);
    Printout p = Print(CmdPrintRange, "Ps 119:1 - 119:176");
    ASSERT_FALSE(p.texts.empty());
    PdfPages pdf = ReadPdf(p.pdf);
    const int width = static_cast<int>(pdf.width * PrinterDpi / 72 + 0.5);
    const int height = static_cast<int>(pdf.height * PrinterDpi / 72 + 0.5);
    ExpectInsideBox(p, m, width, height);
    int pages = 1;
    for (size_t i = 1; i < p.texts.size(); ++i) {
      if (p.texts[i].y < p.texts[i - 1].y) {
        ++pages;
        EXPECT_EQ(p.texts[i].y, PrinterDpi * m / 1000) << "page " << pages;
      }
    }
    EXPECT_EQ(pdf.pages, pages) << m;
    EXPECT_GT(pages, 2) << m;
  }
}

// The PDF holds the laid-out words and nothing else, where they were laid out.
// Prints a range through Print Range with "Include notes:" and a set (-1: none).
Printout PrintWithNotes(PrintTest* test, int set, const std::string& range = "Ge 1:6 - 1:9") {
  pt::DriveNextDialog([set, range](plat::Window d) {
    plat::SetItemText(d, RangeField, range);
    plat::CheckItem(d, RangeIncludeNotes, set >= 0);
    plat::ListSelect(plat::DialogItemWindow(d, RangeNoteSets), set);
    pt::PressButton(d, DialogOk);
  });
  return test->PrintNow(CmdPrintRange);
}

// The PDF holds the laid-out words and nothing else, inside the margins, with and
// without the notes of a set.
TEST_F(PrintTest, PdfHoldsTheLaidOutText) {
  WriteNoteSet("Study", {{2, "Let there be light.\r\n# 2Co 4:6\r\n" + std::string(120, 'z')},
                         {30, "very good \xB6 caf\xE9"}});
  std::remove("My Notes.nmd");  // these tests work with their own sets alone
  std::remove("My Notes.nmi");
  DiscoverNoteSets();
  for (int set : {-1, 0}) {
    for (int m : {1000, 500}) {
      SetMargins(m);
      Printout p = PrintWithNotes(this, set, "Ge 1:1 - 1:31");
      PdfPages pdf = ReadPdf(p.pdf);
      const std::string text = PdfText(pdf);
      // A note's pieces that make one word are no words of their own on paper,
      // so with notes the letters are compared, in order, without the spaces.
      std::string drawn = Utf8Words(DrawnWords(p.texts));
      EXPECT_EQ(set < 0 ? text : Unspaced(text), set < 0 ? drawn : Unspaced(drawn)) << m;
      EXPECT_EQ(text.find("2Co 4:6") != std::string::npos, set == 0) << m;
      EXPECT_EQ(text.find("caf\xC3\xA9") != std::string::npos, set == 0) << m;
      const double edge = 72.0 * m / 1000;
      double leftmost = pdf.width;
      for (const PdfWord& w : pdf.words) {
        leftmost = std::min(leftmost, w.xMin);
        EXPECT_LE(w.xMax, pdf.width - edge + 0.5) << w.text;
        EXPECT_LE(w.yMax, pdf.height - edge + 0.5) << w.text;
        EXPECT_GE(w.yMin, edge - 0.5) << w.text;
      }
      // Wrapped lines and notes start at the left edge.
      EXPECT_NEAR(leftmost, edge, 0.6) << m;
    }
  }
  ReleaseNoteSets();
}

TEST_F(PrintTest, VerseListHangsItsWrappedLines) {
  SetVerseList({V(1, 1, 1), V(17, 8, 9), V(1, 1, 6)});
  for (int m : {1000, 500}) {
    SetMargins(m);
    pt::UseFixedMetrics(CharWidth, CellHeight, 40);
    Printout p = Print(CmdPrintVerseList);
    const int left = PrinterDpi * m / 1000;
    std::vector<std::string> labels;
    std::vector<int> lineStarts;
    int y = -1;
    for (const pt::DrawnText& t : p.texts) {
      if (t.font.weight == 700) {
        labels.push_back(t.text);
        EXPECT_EQ(t.x, left);
      } else if (t.y != y) {
        lineStarts.push_back(t.x);
      }
      y = t.y;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Ge 1:1 ", "Es 8:9 ", "Ge 1:6 "}));
    // Esther 8:9, the longest verse, wraps; its lines start one line height in.
    int hanging = 0;
    for (int x : lineStarts) hanging += x == left + CellHeight;
    EXPECT_GT(hanging, 2) << m;
    EXPECT_NE(std::find_if(p.texts.begin(), p.texts.end(),
                           [](const pt::DrawnText& t) { return t.text == "\xB6 "; }),
              p.texts.end());
    pt::UseFixedMetrics(0, 0);
    // The same list to PDF with real fonts: the words, the labels at the edge.
    Printout real = Print(CmdPrintVerseList);
    PdfPages pdf = ReadPdf(real.pdf);
    EXPECT_EQ(PdfText(pdf), Utf8Words(DrawnWords(real.texts))) << m;
    ASSERT_FALSE(pdf.words.empty());
    EXPECT_NEAR(pdf.words[0].xMin, 72.0 * m / 1000, 0.6) << m;
  }
  SetVerseList({});
  Printout empty = Print(CmdPrintVerseList);
  EXPECT_TRUE(empty.texts.empty());
  EXPECT_EQ(ReadPdf(empty.pdf).pages, 1);
}

// The window the abort procedure pumps messages to, standing in for a user who
// presses Cancel in the abort box while the first page spools.
bool MainWasEnabled = true;
std::string AbortTitle;
plat::Result CancelInAbortBox(plat::Window w, plat::Message m, plat::Param a, plat::Param b) {
  if (m != plat::Message::User) return plat::DefaultProc(w, m, a, b);
  MainWasEnabled = plat::IsEnabled(MainWindow);
  AbortTitle = AbortBox ? plat::WindowText(AbortBox) : "";
  if (AbortBox) pt::PressButton(AbortBox, AbortCancel);
  return 0;
}

TEST_F(PrintTest, CancelInTheAbortBoxStopsAtTheNextVerse) {
  pt::UseFixedMetrics(CharWidth, CellHeight, 40);
  static bool registered = plat::AddWindowClass(
      {"CANCELPRINT", CancelInAbortBox, plat::SysColour::WindowBack, nullptr, {}});
  ASSERT_TRUE(registered);
  plat::WindowSpec cancellerDesc;
  cancellerDesc.className = "CANCELPRINT";
  plat::Window canceller = plat::MakeWindow(cancellerDesc);
  ASSERT_NE(canceller, nullptr);
  ASSERT_TRUE(plat::PostTo(canceller, plat::Message::User));
  const std::string old = folders->work() + "/printout1.pdf";  // the file printed to
  testsupport::WriteFile(old, "the old printout");
  Printout p = Print(CmdPrintRange, "Ps 119:1 - 119:176");
  plat::RemoveWindow(canceller);
  EXPECT_FALSE(MainWasEnabled);
  EXPECT_EQ(AbortTitle, "Printing...");
  EXPECT_EQ(AbortBox, nullptr);
  EXPECT_TRUE(plat::IsEnabled(MainWindow));
  // The first page ended inside a verse; that verse was finished on page two. The
  // file chosen is left as it was: a cancelled printout is no whole document.
  ASSERT_EQ(p.pdf, old);
  EXPECT_EQ(testsupport::ReadFile(old), "the old printout");
  EXPECT_FALSE(std::filesystem::exists(old + ".temp"));
  ASSERT_FALSE(p.texts.empty());
  const std::string& last = p.texts.back().text;
  EXPECT_TRUE(last.size() > 2 && (last[last.size() - 2] == '.' || last[last.size() - 2] == ':' ||
                                  last[last.size() - 2] == ';'))
      << last;
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(PrintTest, DialogCancelsFailuresAndPageSetup) {
  // Cancel in the print dialog: nothing, and nothing said.
  pt::ScriptPrintAnswer(std::nullopt);
  SendCommand(CmdPrintVerseList);
  EXPECT_EQ(pt::ShownMessages().size(), 0u);
  EXPECT_TRUE(plat::IsEnabled(MainWindow));
  // A document that cannot start.
  pt::ScriptPrintAnswer(folders->work() + "/no-such-folder/out.pdf");
  SendCommand(CmdPrintVerseList);
  ASSERT_EQ(pt::ShownMessages().size(), 1u);
  EXPECT_EQ(pt::ShownMessages()[0].text, "StartDoc failure");
  EXPECT_EQ(pt::ShownMessages()[0].caption, "Print Error");
  EXPECT_EQ(pt::ShownMessages()[0].icon, plat::MessageIcon::Stop);
  EXPECT_EQ(AbortBox, nullptr);
  EXPECT_TRUE(plat::IsEnabled(MainWindow));
  // A page that cannot start: told, the document ended with the pages before it.
  pt::ClearRecording();
  for (int failing : {1, 3}) {
    std::string pdf = folders->work() + "/failing" + std::to_string(failing) + ".pdf";
    pt::ScriptPrintAnswer(pdf);
    AnswerRangeDialog("Ps 119:1 - 119:176", DialogOk);
    pt::FailPagesFrom(failing);
    size_t shown = pt::ShownMessages().size();
    SendCommand(CmdPrintRange);
    pt::FailPagesFrom(0);
    ASSERT_EQ(pt::ShownMessages().size(), shown + 1) << failing;
    EXPECT_EQ(pt::ShownMessages().back().text, "StartPage failure");
    EXPECT_EQ(pt::ShownMessages().back().caption, "Print Error");
    EXPECT_EQ(AbortBox, nullptr);
    EXPECT_TRUE(plat::IsEnabled(MainWindow));
    if (failing == 3) {
      EXPECT_EQ(ReadPdf(pdf).pages, 2);
    }
  }
  // A range that does not parse keeps the dialog open.
  bool stayed = false;
  pt::DriveNextDialog([&](plat::Window d) {
    EXPECT_EQ(plat::WindowText(d), "Print Range");
    EXPECT_EQ(plat::ItemText(d, RangeField, 100), "Ge 1:1 - ");
    plat::SetItemText(d, RangeField, "Zz 9");
    pt::PressButton(d, DialogOk);
    stayed = plat::IsWindowAlive(d);
  });
  SendCommand(CmdPrintRange);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(LastMessage(), "Unrecognized Refrence");
  EXPECT_EQ(pt::ShownMessages().back().caption, "Error");
  // Page Setup keeps the margins chosen; Cancel keeps the old ones.
  pt::ScriptPageSetupAnswer(pt::Margins{500, 750, 250, 1250});
  SendCommand(CmdPageSetup);
  pt::ScriptPageSetupAnswer(std::nullopt);
  SendCommand(CmdPageSetup);
  EXPECT_EQ(PageSetup.marginLeft, 500);
  EXPECT_EQ(PageSetup.marginTop, 750);
  EXPECT_EQ(PageSetup.marginRight, 250);
  EXPECT_EQ(PageSetup.marginBottom, 1250);
  pt::UseFixedMetrics(CharWidth, CellHeight, 40);
  Printout p = Print(CmdPrintRange, "Ge 1:1");
  ASSERT_FALSE(p.texts.empty());
  EXPECT_EQ(p.texts[0].x, PrinterDpi / 2);
  EXPECT_EQ(p.texts[0].y, PrinterDpi * 3 / 4);
}

// A printout into a file named by a symbolic link took the link's place and left
// its target as it was; one named as a FIFO, a note set's file or a Strong's file
// replaced it. The link is printed through; the others are refused as a document
// that cannot start.
TEST_F(PrintTest, APrintoutGoesThroughALinkAndNeverOverAFifoOrANoteSet) {
  testsupport::HangGuard guard(60);
  const std::string work = folders->work();
  WriteNoteSet("Study", {});
  std::filesystem::create_directory(work + "/keep");
  testsupport::WriteFile(work + "/keep/real.pdf", "old");
  std::filesystem::create_symlink("keep/real.pdf", work + "/link.pdf");
  ASSERT_EQ(mkfifo((work + "/pipe").c_str(), 0600), 0);
  const std::string notes = testsupport::ReadFile("Study.nmd");
  testsupport::WriteFile(work + "/_avlex.dat", "the lexicon, not loaded");
  SetVerseList({V(1, 1, 1)});
  for (const char* refused : {"pipe", "Study.nmd", "_avlex.dat"}) {
    size_t shown = pt::ShownMessages().size();
    pt::ScriptPrintAnswer(work + "/" + refused);
    SendCommand(CmdPrintVerseList);
    ASSERT_EQ(pt::ShownMessages().size(), shown + 1) << refused;
    EXPECT_EQ(pt::ShownMessages().back().text, "StartDoc failure") << refused;
  }
  EXPECT_EQ(std::filesystem::status(work + "/pipe").type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(testsupport::ReadFile("Study.nmd"), notes);
  EXPECT_EQ(testsupport::ReadFile(work + "/_avlex.dat"), "the lexicon, not loaded");
  size_t shown = pt::ShownMessages().size();
  pt::ScriptPrintAnswer(work + "/link.pdf");
  SendCommand(CmdPrintVerseList);
  EXPECT_EQ(pt::ShownMessages().size(), shown);
  EXPECT_TRUE(std::filesystem::is_symlink(work + "/link.pdf"));
  EXPECT_EQ(testsupport::ReadFile(work + "/keep/real.pdf").rfind("%PDF", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(work + "/keep/real.pdf.temp"));
}

TEST_F(PrintTest, RangeWithNotes) {
  pt::UseFixedMetrics(CharWidth, CellHeight, 40);
  const std::string long250(250, 'w');
  WriteNoteSet("Empty", {});
  WriteNoteSet("Study", {{6, "Two words\r\nnext line"}, {7, "a " + long250 + " end"}});
  // Start-up made the default set; these tests work with their own sets alone.
  std::remove("My Notes.nmd");
  std::remove("My Notes.nmi");
  DiscoverNoteSets();
  const int empty = 0;  // sets come in name order
  const int study = 1;
  ASSERT_EQ(SetName(study), "Study");
  LineBreaks = 0;
  Printout plain = PrintWithNotes(this, -1);
  Printout none = PrintWithNotes(this, empty);
  // A set without a note in the range prints the same pages as no set.
  ASSERT_EQ(none.texts.size(), plain.texts.size());
  for (size_t i = 0; i < plain.texts.size(); ++i) {
    EXPECT_EQ(none.texts[i].text, plain.texts[i].text);
    EXPECT_EQ(none.texts[i].x, plain.texts[i].x);
    EXPECT_EQ(none.texts[i].y, plain.texts[i].y);
  }
  // The notes: after their verse and an empty line, at the left edge, in words;
  // the 250 characters in pieces of 100, 100 and 50 (at 60 pixels a character the
  // 100 fit a line), or, at 120, cut where the line ends; the last word printed too.
  const std::string w100(100, 'w'), w62(62, 'w'), w38(38, 'w'), w50(50, 'w');
  const struct {
    int charWidth;
    std::vector<std::string> pieces;
  } rows[] = {
      {CharWidth / 2, {"Two", "words", "next", "line", "a", w100, w100, w50, "end"}},
      {CharWidth, {"Two", "words", "next", "line", "a", w62, w38, w62, w38, w50, "end"}},
  };
  for (const auto& r : rows) {
    pt::UseFixedMetrics(r.charWidth, CellHeight, 40);
    Printout noted = PrintWithNotes(this, study);
    PdfPages pdf = ReadPdf(noted.pdf);
    const int right = static_cast<int>(pdf.width * PrinterDpi / 72) - PrinterDpi;
    std::vector<std::string> noteTexts;
    int firstNoteY = -1;
    int verseLineY = -1;
    for (const pt::DrawnText& t : noted.texts) {
      if (t.font.face == ReadWindowFont.name) {
        if (firstNoteY < 0) verseLineY = t.y;
        continue;
      }
      if (firstNoteY < 0) {
        firstNoteY = t.y;
        EXPECT_EQ(t.x, PrinterDpi);
      }
      EXPECT_LE(t.x + static_cast<int>(t.text.size()) * r.charWidth, right) << t.text;
      noteTexts.push_back(t.text);
    }
    EXPECT_EQ(noteTexts, r.pieces) << r.charWidth;
    EXPECT_EQ(firstNoteY, verseLineY + 2 * CellHeight) << r.charWidth;
  }
  EXPECT_EQ(NoteSetTable.currentSet, 0);
  EXPECT_EQ(LastMessage(), "");
  // A notes file that cannot be opened: told, and nothing printed at all.
  std::filesystem::remove("Study.nmd");
  Printout failed = PrintWithNotes(this, study);
  EXPECT_EQ(LastMessage(), "Could not open notes file");
  EXPECT_EQ(pt::ShownMessages().back().caption, "Print Error");
  EXPECT_TRUE(failed.texts.empty());
  EXPECT_FALSE(std::filesystem::exists(failed.pdf));
  EXPECT_EQ(AbortBox, nullptr);
  EXPECT_TRUE(plat::IsEnabled(MainWindow));
  ReleaseNoteSets();
}

}  // namespace
