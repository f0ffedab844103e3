#pragma once
// Pictures of the program's XPM resources for the layer's widgets; inside the
// layer only.
#include <QImage>
#include <QPixmap>

namespace plat {

// The picture an XPM array describes. Arrays of one character per pixel whose
// colours are "#RRGGBB" or "None", as the program's resources are, are read here
// in one pass; any other is left to Qt's reader. A null image for a malformed one.
QImage ImageFromXpm(const char* const* xpm);
QPixmap PixmapFromXpm(const char* const* xpm);

}  // namespace plat
