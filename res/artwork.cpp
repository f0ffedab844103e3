// The pictures drawn by draw_art.py, compiled in as XPM arrays.
#include "res/resources.h"

namespace {
#include "res/big_icon.xpm"
#include "res/title_bmp.xpm"
#include "res/toolbar_bmp.xpm"
}  // namespace

const char* const* const TitleBitmap = TitleXpm;
const char* const* const BigIconBitmap = BigIconXpm;
const char* const* const ToolbarBitmap = ToolbarXpm;
