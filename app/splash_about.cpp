// The splash window and the About box.
#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/dialog.h"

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
