// The layer's reader of the program's XPM pictures gives what Qt's reader gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/xpm_image.h"
#include "res/big_icon.xpm"
#include "res/title_bmp.xpm"
#include "res/toolbar_bmp.xpm"

namespace {

QImage Pixels(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32);
}

// Transparent corners, a key reused, and the shortest picture.
const char* const Small[] = {"3 2 2 1", ". c None", "k c #1A2B3C", ".k.", "kk."};
const char* const OnePixel[] = {"1 1 1 1", "w c #FFFFFF", "w"};
// Forms the one-pass reader leaves to Qt's: two characters per pixel, a colour by
// name, a colour key used twice, a row too short, a pixel of no colour.
const char* const TwoPerPixel[] = {"2 1 2 2", "aa c #FF0000", "bb c #00FF00", "aabb"};
const char* const NamedColour[] = {"1 1 1 1", "r c red", "r"};
const char* const KeyTwice[] = {"1 1 2 1", "r c #FF0000", "r c #00FF00", "r"};
const char* const ShortRow[] = {"3 1 1 1", "r c #FF0000", "rr"};
const char* const UnknownPixel[] = {"2 1 1 1", "r c #FF0000", "rq"};

TEST(GuiXpm, PicturesAreQtsPixelForPixel) {
  const struct {
    const char* what;
    const char* const* xpm;
  } rows[] = {
      {"title", TitleXpm},           {"toolbar", ToolbarXpm},
      {"icon", BigIconXpm},          {"small", Small},
      {"one pixel", OnePixel},       {"two per pixel", TwoPerPixel},
      {"named colour", NamedColour}, {"key twice", KeyTwice},
      {"short row", ShortRow},       {"unknown pixel", UnknownPixel},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const QImage ours = plat::ImageFromXpm(r.xpm);
    const QImage qt(r.xpm);
    EXPECT_EQ(ours.isNull(), qt.isNull());
    EXPECT_EQ(ours.size(), qt.size());
    EXPECT_EQ(Pixels(ours), Pixels(qt));
    EXPECT_EQ(ours.hasAlphaChannel(), qt.hasAlphaChannel());
  }
}

TEST(GuiXpm, SmallPictureHasItsTransparentCorners) {
  const QImage image = Pixels(plat::ImageFromXpm(Small));
  EXPECT_EQ(image.pixel(0, 0), 0u);
  EXPECT_EQ(image.pixel(1, 0), qRgb(0x1A, 0x2B, 0x3C));
  EXPECT_EQ(image.pixel(1, 1), qRgb(0x1A, 0x2B, 0x3C));
  EXPECT_EQ(image.pixel(2, 1), 0u);
}

// The contrast ratio of two colours as the accessibility guidelines measure it.
double Luminance(QRgb c) {
  auto channel = [](int v) {
    double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double Contrast(QRgb a, QRgb b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every toolbar picture (the empty places aside) has pixels that stand out from a dark toolbar and
// from a light one by at least 3:1, so that it is seen on either palette.
TEST(GuiXpm, ToolbarPicturesStandOutOnDarkAndLightPalettes) {
  const QImage strip = Pixels(plat::ImageFromXpm(ToolbarXpm));
  ASSERT_EQ(strip.width() % 16, 0);
  for (QRgb back : {qRgb(0x2A, 0x2A, 0x2A), qRgb(0xEF, 0xEF, 0xEF)}) {
    for (int image = 0; image < strip.width() / 16; ++image) {
      double best = 1;
      bool drawn = false;
      for (int y = 0; y < 16; ++y) {
        for (int x = image * 16; x < image * 16 + 16; ++x) {
          QRgb p = strip.pixel(x, y);
          if (qAlpha(p) != 255) continue;
          drawn = true;
          best = std::max(best, Contrast(p, back));
        }
      }
      if (!drawn) continue;
      EXPECT_GE(best, 3.0) << "picture " << image << " on #" << std::hex << (back & 0xFFFFFF);
    }
  }
}

}  // namespace
