// The dialog templates of the shell: the splash window and the About box.
#include "res/resources.h"

namespace {

using plat::ControlKind;
using plat::DialogItem;
using plat::StyleChild;
using plat::StyleSunken;
using plat::StyleVisible;

// Pictures are shown at their real size (the title 436 x 97 pixels, the icon 32 x 32);
// their unit sizes here only have to hold them. The XPM pointers are constants of
// artwork.cpp, initialised before any dynamic initialisation runs.
const DialogItem SplashItems[] = {
    {ControlKind::Picture, SplashPictureId, "", 4, 4, 219, 55,
     StyleChild | StyleVisible | StyleSunken, TitleBitmap},
};

const DialogItem AboutItems[] = {
    {ControlKind::Picture, -1, "", 6, 7, 16, 16, StyleChild | StyleVisible, BigIconBitmap},
    {ControlKind::Label, -1, "Quillmere97 v" QUILL_VERSION, 26, 4, 76, 10, StyleChild | StyleVisible, nullptr},
    {ControlKind::EtchedLine, -1, "", 0, 31, 106, 1, StyleChild | StyleVisible, nullptr},
    {ControlKind::EtchedLine, -1, "", 0, 55, 106, 1, StyleChild | StyleVisible, nullptr},
    {ControlKind::DefaultButton, 1, "OK", 34, 59, 37, 12, StyleChild | StyleVisible, nullptr},
};

}  // namespace

const plat::DialogTemplate SplashScreenTemplate{
    "SplashScreen",
    "",
    227,
    63,
    10,
    "MS Serif",
    plat::DialogModalFrame | plat::DialogTopmost | plat::DialogCentreOnScreen,
    SplashItems};

const plat::DialogTemplate AboutTemplate{
    "About",
    "About Quillmere97",
    106,
    75,
    10,
    "MS Serif",
    plat::DialogCaption | plat::DialogSystemMenu | plat::DialogModalFrame,
    AboutItems};
