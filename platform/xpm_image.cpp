// A reader for the simple XPM arrays the program's pictures are kept in: the
// title picture is read at every start, and Qt's general reader takes about a
// millisecond over its 42,000 pixels where a table lookup per pixel takes a tenth.
#include "platform/xpm_image.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace plat {
namespace {

constexpr int NoColour = -1;

// Reads one colour line, "K c #RRGGBB" or "K c None", into the table at the
// key's byte. False for any other form.
bool ReadColour(const char* line, int index, std::array<int, 256>* keys, QList<QRgb>* colours) {
  unsigned rgb = 0;
  const auto key = static_cast<unsigned char>(line[0]);
  if (key == 0 || std::strncmp(line + 1, " c ", 3) != 0 || (*keys)[key] != NoColour) return false;
  const char* value = line + 4;
  if (std::strcmp(value, "None") == 0) {
    colours->append(qRgba(0, 0, 0, 0));
  } else if (value[0] == '#' && std::strlen(value) == 7 &&
             std::sscanf(value + 1, "%6x", &rgb) == 1) {
    colours->append(qRgb(int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)));
  } else {
    return false;
  }
  (*keys)[key] = index;
  return true;
}

// The picture of an array in the simple form, or a null image when it is in
// another form (which may still be a sound XPM).
QImage ReadSimpleXpm(const char* const* xpm) {
  int width = 0, height = 0, count = 0, perPixel = 0;
  if (!xpm || !xpm[0] ||
      std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &count, &perPixel) != 4 ||
      perPixel != 1 || width <= 0 || height <= 0 || count <= 0 || count > 256)
    return {};
  std::array<int, 256> keys;
  keys.fill(NoColour);
  QList<QRgb> colours;
  for (int i = 0; i < count; ++i) {
    if (!xpm[1 + i] || !ReadColour(xpm[1 + i], i, &keys, &colours)) return {};
  }
  QImage image(width, height, QImage::Format_Indexed8);
  if (image.isNull()) return {};
  image.setColorTable(colours);
  for (int y = 0; y < height; ++y) {
    const char* row = xpm[1 + count + y];
    if (!row || std::strlen(row) < size_t(width)) return {};
    uchar* out = image.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const int index = keys[static_cast<unsigned char>(row[x])];
      if (index == NoColour) return {};
      out[x] = static_cast<uchar>(index);
    }
  }
  return image;
}

}  // namespace

QImage ImageFromXpm(const char* const* xpm) {
  QImage image = ReadSimpleXpm(xpm);
  return image.isNull() && xpm ? QImage(xpm) : image;
}

QPixmap PixmapFromXpm(const char* const* xpm) {
  return QPixmap::fromImage(ImageFromXpm(xpm));
}

}  // namespace plat
