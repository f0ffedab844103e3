// The main window: its class and the four pane classes, its creation and its
// procedure, and the centring of dialogs on it.
#include "app/layout_math.h"
#include "app/pane_procs.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "platform/dialog.h"
#include "platform/startup_marks.h"
#include "res/resources.h"

namespace {

// Set once the five classes are registered; a class cannot be registered twice, and
// a test may start the shell more than once in one process.
bool ClassesRegistered = false;

}  // namespace

// Registers the classes Quillmere97, READWINDOW, VERSELIST, NOTEWND and NOTEEDIT, in
// that order. Returns false as soon as one registration fails; true when they are
// registered (also when an earlier call registered them).
bool RegisterWindowClasses() {
  if (ClassesRegistered) return true;
  using plat::SysColour;
  const plat::WindowClass classes[] = {
      {"Quillmere97", MainWindowProc, SysColour::ButtonFace, BigIconBitmap, MainMenuResource()},
      {"READWINDOW", PassageProcedure(), SysColour::WindowBack, nullptr, {}},
      {"VERSELIST", VerseListProcedure(), SysColour::WindowBack, nullptr, {}},
      {"NOTEWND", NotesWindowProcedure(), SysColour::WindowBack, nullptr, {}},
      {"NOTEEDIT", NoteEditorProcedure(), SysColour::ButtonFace, nullptr, {}},
  };
  for (const plat::WindowClass& cls : classes) {
    if (!plat::AddWindowClass(cls)) return false;
  }
  ClassesRegistered = true;
  return true;
}

// Creates the main window at the placement kept in the settings (MISC XPos, YPos,
// Width, Height; the system's default where a key is absent or out of range);
// OnMainCreate runs inside. Shows it maximized when MISC Maxed is non-zero, else
// with show, completes the start-up and paints it at once. Returns the window, or
// null when its creation failed.
plat::Window CreateMainWindow(plat::ShowMode show) {
  plat::WindowSpec desc;
  desc.className = "Quillmere97";
  desc.title = "Quillmere97";
  desc.style = plat::StyleOverlapped;
  const MainPlacement place = ReadMainPlacement();
  // The splash's font is measured while the main window and its menus are made.
  plat::PrepareDialogUnits(SplashScreenTemplate);
  desc.x = place.x;
  desc.y = place.y;
  desc.width = place.width;
  desc.height = place.height;
  plat::Window w = plat::MakeWindow(desc);
  if (w == nullptr) return nullptr;
  plat::ShowWindow(w, place.maxed ? plat::ShowMode::Maximized : show);
  plat::MarkStartupStep("main window shown");
  // The display maps the window meanwhile; the first paint comes after.
  CompleteStartup();
  plat::MarkStartupStep("settings and menu state applied");
  plat::UpdateNow(w);
  plat::MarkStartupStep("main window painted");
  return w;
}

// Routes the main window's messages to their handlers. Create answers -1 when start-up
// fails, which makes the creation fail; Notify also gets the default processing.
plat::Result MainWindowProc(plat::Window w, plat::Message m, plat::Param first,
                            plat::Param second) {
  using plat::Message;
  switch (m) {
    case Message::Create:
      return OnMainCreate(w) ? 0 : -1;
    case Message::Close:
      OnMainClose(w, first == plat::CloseForced);
      return 0;
    case Message::Destroy:
      OnMainDestroy();
      return 0;
    case Message::Size:
      OnMainSize(static_cast<plat::SizeType>(first), plat::SignedLowWord(second),
                 plat::HighWord(second));
      return 0;
    case Message::Notify:
      OnMainNotify(static_cast<int>(first), reinterpret_cast<const plat::NotifyHeader*>(second));
      return plat::DefaultProc(w, m, first, second);
    case Message::Command:
      OnMainCommand(plat::LowWord(first), reinterpret_cast<plat::Window>(second),
                    plat::HighWord(first));
      return 0;
    case DataDamageMessage:
      TellDataDamage();
      return 0;
    default:
      return plat::DefaultProc(w, m, first, second);
  }
}

// Moves a dialog so that it is centred on the reference window (vertically within its
// upper nine tenths) and lies on the screen; its size and z-order stay. Does nothing
// without a dialog or a reference window.
void CenterDialogOnMain(plat::Window dialog, plat::Window reference) {
  if (dialog == nullptr || reference == nullptr) return;
  const plat::Rect d = plat::OuterRect(dialog);
  const plat::Rect r = plat::OuterRect(reference);
  const plat::Size screen = plat::ScreenSize();
  const DialogPlace p = ComputeCenteredPlace(d.Width(), d.Height(), r.left, r.top, r.Width(),
                                             r.Height(), screen.width, screen.height);
  plat::MoveWindowTo(dialog, p.x, p.y);
}

// The same with the main window as the reference, as every dialog of the program is
// placed.
void CenterOnMainWindow(plat::Window dialog) {
  CenterDialogOnMain(dialog, MainWindow);
}
