// The layer's reader of the program's XPM pictures gives what Qt's reader gives.
#include <gtest/gtest.h>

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

}  // namespace
