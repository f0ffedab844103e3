// The splash window and the About box.
#include <algorithm>
#include <cstdio>

#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/dialog.h"
#include "res/resources.h"

namespace {

// Dialog units that hold at least `pixels` at `pixelsPerFour` pixels per four units.
int UnitsFor(int pixels, int pixelsPerFour) {
  return pixelsPerFour <= 0 ? 0 : (pixels * 4 + pixelsPerFour - 1) / pixelsPerFour;
}

}  // namespace

// The splash template, grown where the font's dialog units would be too small to show
// the title picture at its real size inside its one-pixel sunken edge. Returns a
// template that stays valid for the run.
const plat::DialogTemplate& SplashTemplate() {
  static plat::DialogItem picture = SplashScreenTemplate.items[0];
  static plat::DialogTemplate t = SplashScreenTemplate;
  int width = 0;
  int height = 0;
  if (std::sscanf(TitleBitmap[0], "%d %d", &width, &height) != 2) return SplashScreenTemplate;
  const plat::Rect four = plat::DialogUnitsToPixels(SplashScreenTemplate, plat::Rect{0, 0, 4, 8});
  // Vertical units are eighths of the base height; UnitsFor counts quarters.
  const int needWidth = UnitsFor(width + 2, four.Width());
  const int needHeight = UnitsFor(height + 2, four.Height() / 2);
  picture.width = std::max(picture.width, needWidth);
  picture.height = std::max(picture.height, needHeight);
  t.width = std::max(t.width, picture.x * 2 + picture.width);
  t.height = std::max(t.height, picture.y * 2 + picture.height);
  t.items = std::span<const plat::DialogItem>(&picture, 1);
  return t;
}

// The splash window: nothing to do beyond showing its picture.
plat::Result SplashProc(plat::Window, plat::Message m, plat::Param, plat::Param) {
  return m == plat::Message::InitDialog ? 1 : 0;
}

// The About box: centres itself; OK or Cancel end it with result 1.
plat::Result AboutProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param) {
  if (m == plat::Message::InitDialog) {
    CenterDialogOnMain(dialog, MainWindow);
    return 1;
  }
  if (m == plat::Message::Command) {
    const int id = plat::LowWord(first);
    if (id == plat::AnswerOk || id == plat::AnswerCancel) {
      plat::EndDialog(dialog, 1);
      return 1;
    }
  }
  return 0;
}
