// Calls straight to the X display: sending Qt's queued requests at once, and a
// window picture the server draws by itself.
#include "platform/x11_display.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>

namespace plat {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// True when the default screen's pixels are what a QImage of Format_RGB32 holds:
// depth 24 in 32-bit words, least significant byte first, red, green and blue in
// the usual bytes.
bool ScreenTakesRgb32(xcb_connection_t* c, xcb_screen_t* screen) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    return false;
  bool words = false;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == 24) words = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
  if (!words) return false;
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
      if (v.data->visual_id != screen->root_visual) continue;
      return v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
             v.data->blue_mask == 0xff;
    }
  }
  return false;
}

// Sends the image to the pixmap in bands of rows that each fit one request.
void PutImage(xcb_connection_t* c, xcb_pixmap_t pixmap, xcb_gcontext_t gc, const QImage& image) {
  const uint32_t maxBytes = xcb_get_maximum_request_length(c) * 4;
  const int stride = static_cast<int>(image.bytesPerLine());
  const int rows = std::max(1, static_cast<int>((maxBytes - 64) / stride));
  for (int y = 0; y < image.height(); y += rows) {
    const int band = std::min(rows, image.height() - y);
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, image.width(), band, 0, y, 0, 24,
                  band * stride, image.constScanLine(y));
  }
}

}  // namespace

void SendToDisplayNow() {
  if (xcb_connection_t* c = Connection()) xcb_flush(c);
}

// The window is drawn into an image as it would paint itself, the image goes to a
// pixmap of the server, and the pixmap becomes the window's background; clearing
// the window then draws it at once where the window is already mapped.
bool PictureAsBackground(QWidget* top) {
  xcb_connection_t* c = Connection();
  if (!c || !top || !top->isWindow() || !top->internalWinId() ||
      top->testAttribute(Qt::WA_TranslucentBackground))
    return false;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen || !ScreenTakesRgb32(c, screen)) return false;
  const qreal ratio = top->devicePixelRatioF();
  QImage image(top->size() * ratio, QImage::Format_RGB32);
  if (image.isNull()) return false;
  image.setDevicePixelRatio(ratio);
  top->render(&image);
  const auto window = static_cast<xcb_window_t>(top->internalWinId());
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  xcb_create_pixmap(c, 24, pixmap, window, image.width(), image.height());
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, pixmap, 0, nullptr);
  PutImage(c, pixmap, gc, image);
  xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &pixmap);
  xcb_clear_area(c, 0, window, 0, 0, 0, 0);
  xcb_free_gc(c, gc);
  xcb_free_pixmap(c, pixmap);  // the window keeps it while it is its background
  xcb_flush(c);
  return true;
}

}  // namespace plat
