#pragma once
// The program's resources as data: the main menu "Menu", the accelerator table
// "Accels", the toolbar's button records and images, the dialog templates of the
// shell, the title picture and the icon. Constant tables; nothing changes them.
#include <span>

#include "platform/application.h"
#include "platform/bars.h"
#include "platform/dialog.h"
#include "platform/menu.h"

std::span<const plat::MenuItem> MainMenuResource();
std::span<const plat::Accelerator> AcceleratorResource();

extern const plat::DialogTemplate SplashScreenTemplate;
constexpr int SplashPictureId = 100;  // the picture control of the splash window
extern const plat::DialogTemplate AboutTemplate;

// XPM pictures drawn by res/draw_art.py.
extern const char* const* const TitleBitmap;    // "Title_BMP", 436 x 97
extern const char* const* const BigIconBitmap;  // "Big_Icon", 32 x 32
extern const char* const* const ToolbarBitmap;  // resource 200: 24 images of 16 x 16

// The toolbar's 30 button records (resource 200 holds their images).
std::span<const plat::ToolButton> ToolbarButtonResource();
constexpr int ToolbarImageCount = 24;
constexpr int ToolbarImageSize = 16;
