#pragma once
// Device contexts over a window's paint, an off-screen image or a printer page;
// fonts from logical-font descriptions, metrics, extents, text out and colours.
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "platform/types.h"
#include "platform/window.h"

namespace plat {

// A logical-font description. height < 0 asks for that character (em) height in
// pixels, height > 0 for that cell height, 0 for a default size.
struct FontSpec {
  int height = 0;
  int weight = 400;  // 100..900; 700 is bold
  bool italic = false;
  std::string face;  // cp1252
  bool operator==(const FontSpec&) const = default;
};

struct FontObject;
using Font = FontObject*;

struct TextMetrics {
  int height = 0;  // cell height: ascent + descent
  int ascent = 0;
  int descent = 0;
  int averageWidth = 0;
  int maxWidth = 0;
  int externalLeading = 0;
};

struct DeviceSize {
  int width = 0;   // printable or client width in pixels
  int height = 0;  // printable or client height in pixels
  int dpiX = 96;
  int dpiY = 96;
};

enum class BackMode : int { Transparent = 1, Opaque = 2 };

struct DcObject;
using Dc = DcObject*;

// Fonts live until DeleteFont; deleting one still selected is safe.
Font MakeFont(const FontSpec& desc);
void DeleteFont(Font f);
FontSpec SpecOf(Font f);

// Paint context of a window; only inside its Paint message. EndPaint validates it.
Dc BeginPaint(Window w);
void EndPaint(Window w, Dc dc);
// A context for measuring in a window's terms (nothing is drawn); ReleaseDc frees it.
Dc MeasuringDc(Window w);
// A context drawing into an off-screen image of a size (white at start).
Dc ImageDc(int width, int height);
// Writes the image of an ImageDc to a PNG file; false when it cannot.
bool SaveImageDc(Dc dc, const std::string& pngPath);
void ReleaseDc(Dc dc);

// Selecting returns what was selected before (null: the context's default font).
Font SelectFont(Dc dc, Font f);
Colour SetTextColour(Dc dc, Colour c);
Colour SetBackColour(Dc dc, Colour c);
BackMode SetBackMode(Dc dc, BackMode mode);

TextMetrics MetricsOf(Dc dc);
// Width and height of cp1252 text in the selected font.
Size TextExtent(Dc dc, std::string_view cp1252);
// Draws cp1252 text with its cell's top-left corner at (x, y); in opaque mode the
// cell is first filled with the background colour. Clipped to the device.
void PutText(Dc dc, int x, int y, std::string_view cp1252);
DeviceSize SizeOf(Dc dc);
// The screen's vertical pixels per inch.
int ScreenDpiY();

Colour SystemColour(SysColour which);

}  // namespace plat
