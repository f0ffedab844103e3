// The character cell of real fonts: the layer's text metrics against Qt's own,
// and opaque text drawn line under line, where each line's cell must hold the
// whole of its letters and the next line's background must start right below.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "platform/dc.h"
#include "support/temp_folder.h"

namespace {

using namespace plat;

struct FontRow {
  const char* face;
  int pixels;
  int weight;
  bool italic;
};

QFont QtFont(const FontRow& row) {
  QFont font(QString::fromLatin1(row.face));
  font.setPixelSize(row.pixels);
  font.setWeight(static_cast<QFont::Weight>(row.weight));
  font.setItalic(row.italic);
  return font;
}

// The program's fonts: passage and verse list, notes, dialogs (10 points).
constexpr FontRow kProgramFonts[] = {
    {"Times New Roman", 16, 400, false}, {"Times New Roman", 16, 700, false},
    {"Times New Roman", 16, 400, true},  {"Courier New", 12, 400, false},
    {"Courier New", 12, 700, false},     {"MS Serif", 13, 400, false},
};

// The baseline is where Qt draws it; the descent reaches the last row that the
// font's real descent touches, and no further.
TEST(GuiTextCell, MetricsAreQtsBaselineAndTheWholeDescent) {
  Dc dc = ImageDc(10, 10);
  for (const FontRow& row : kProgramFonts) {
    SCOPED_TRACE(std::string(row.face) + " " + std::to_string(row.pixels) + " " +
                 std::to_string(row.weight) + (row.italic ? " italic" : ""));
    Font f = MakeFont({-row.pixels, row.weight, row.italic, row.face});
    SelectFont(dc, f);
    TextMetrics m = MetricsOf(dc);
    QFontMetrics qt(QtFont(row));
    QFontMetricsF real(QtFont(row));
    EXPECT_EQ(m.ascent, qt.ascent());
    EXPECT_GE(m.descent, real.descent());
    EXPECT_LT(m.descent, real.descent() + 1);
    EXPECT_EQ(m.height, m.ascent + m.descent);
    EXPECT_EQ(TextExtent(dc, "gypsy jumping").height, m.height);
    SelectFont(dc, nullptr);
    DeleteFont(f);
  }
  ReleaseDc(dc);
}

constexpr int kWidth = 200;
const char kLine[] = "gypsy jumping";

bool Inked(QRgb pixel) {
  return qGray(pixel) < 160;
}
bool RowInked(const QImage& image, int y, int width) {
  for (int x = 0; x < width; ++x) {
    if (Inked(image.pixel(x, y))) return true;
  }
  return false;
}

// The letters as Qt draws them on their own, transparent, baseline at `ascent`.
QImage QtLetters(const FontRow& row, int ascent, int height) {
  QImage image(kWidth, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(QtFont(row));
  painter.setPen(Qt::black);
  painter.drawText(QPointF(0, ascent), QString::fromLatin1(kLine));
  return image;
}

constexpr FontRow kStyles[] = {
    {"Liberation Serif", 16, 400, false}, {"Liberation Serif", 16, 700, false},
    {"Liberation Serif", 16, 400, true},  {"Liberation Serif", 16, 700, true},
    {"Liberation Serif", 23, 400, true},
};

TEST(GuiTextCell, OpaqueLinesKeepTheDescendersOfTheLineAbove) {
  testsupport::TempFolder folder;
  const Colour yellow = MakeColour(255, 255, 0);
  for (const FontRow& row : kStyles) {
    SCOPED_TRACE(std::to_string(row.pixels) + " " + std::to_string(row.weight) +
                 (row.italic ? " italic" : ""));
    Dc dc = ImageDc(kWidth, 60);
    Font f = MakeFont({-row.pixels, row.weight, row.italic, row.face});
    SelectFont(dc, f);
    SetBackMode(dc, BackMode::Opaque);
    SetTextColour(dc, MakeColour(0, 0, 0));
    TextMetrics m = MetricsOf(dc);
    int width = TextExtent(dc, kLine).width;
    SetBackColour(dc, MakeColour(255, 255, 255));
    PutText(dc, 0, 0, kLine);
    SetBackColour(dc, yellow);
    PutText(dc, 0, m.height, kLine);
    std::string png = folder.file("lines.png");
    ASSERT_TRUE(SaveImageDc(dc, png));
    SelectFont(dc, nullptr);
    DeleteFont(f);
    ReleaseDc(dc);
    QImage drawn(QString::fromStdString(png));
    ASSERT_EQ(drawn.height(), 60);

    QImage alone = QtLetters(row, m.ascent, 60);
    int lowest = -1;
    for (int y = 0; y < alone.height(); ++y) {
      if (RowInked(alone, y, kWidth)) lowest = y;
    }
    EXPECT_GT(lowest, m.ascent + 1);  // the descenders go below the baseline
    EXPECT_LT(lowest, m.height);      // and stay inside the cell
    for (int y = m.ascent; y <= lowest && y < m.height; ++y) {
      EXPECT_TRUE(RowInked(drawn, y, width)) << "descender row " << y << " lost";
    }
    // The second line's background begins on the first row below the cell.
    for (int x = 0; x < width; ++x) {
      EXPECT_NE(drawn.pixel(x, m.height - 1), QColor(Qt::yellow).rgb()) << "x " << x;
    }
    EXPECT_EQ(drawn.pixel(1, m.height), QColor(Qt::yellow).rgb());
  }
}

}  // namespace
