// The window procedure of class READWINDOW: each message goes to its handler.
#include "views/passage_window.h"

#include "platform/window.h"
#include "text/verse_records.h"
#include "views/passage_handlers.h"

namespace {

// Create: one scroll unit per verse over the whole text.
plat::Result OnPassageCreate(plat::Window w) {
  // SetCurrentVerse, the measuring passes and the hit tests check this handle, and skip their
  // window work while it is null.
  PassageWindow = w;
  // Scroll units are verse indexes, so OnPassageScroll can take a thumb position as the new top
  // verse without converting it.
  plat::SetScrollRange(w, FirstVerse, LastVerse);
  return 0;
}

void OnPassageDestroy(plat::Window w) {
  // Only the recorded window clears the handle; destroying another window of this class leaves it
  // in place.
  if (PassageWindow == w) PassageWindow = nullptr;
}

plat::Window WindowParam(plat::Param p) {
  return reinterpret_cast<plat::Window>(p);
}

}  // namespace

// Routes the passage window's messages; unhandled ones get the default processing.
plat::Result PassageWindowProc(plat::Window w, plat::Message m, plat::Param first,
                               plat::Param second) {
  using plat::Message;
  switch (m) {
    case Message::Create:
      return OnPassageCreate(w);
    case Message::Destroy:
      OnPassageDestroy(w);
      return 0;
    case Message::SetFocus:
      OnPassageSetFocus(WindowParam(first));
      return 0;
    case Message::KillFocus:
      OnPassageKillFocus();
      return 0;
    case Message::Paint:
      PaintPassage(w);
      return 0;
    case Message::KeyDown:
      OnPassageKey(static_cast<int>(first));
      return 0;
    case Message::VerticalScroll:
      // The low word is the request and the high word the thumb position, the packing
      // SendScrollKey uses with a thumb of 0. The last verse, 31101, still fits a signed 16-bit
      // word, whose limit is 32767.
      OnPassageScroll(static_cast<plat::ScrollRequest>(plat::LowWord(first)),
                      plat::SignedHighWord(first));
      return 0;
    case Message::LeftDown:
    case Message::LeftDoubleClick:
      // The coordinates are read as signed, so a point left of or above the client area stays
      // negative: a low word of 0xFFFF gives -1, not 65535.
      OnPassageLeftDown(w, static_cast<int>(first), plat::SignedLowWord(second),
                        plat::SignedHighWord(second));
      return 0;
    case Message::MouseMove:
      OnPassageMouseMove(w, static_cast<int>(first), plat::SignedLowWord(second),
                         plat::SignedHighWord(second));
      return 0;
    case Message::LeftUp:
      OnPassageLeftUp();
      return 0;
    case Message::RightDown:
      OnPassageRightDown(w, plat::SignedLowWord(second), plat::SignedHighWord(second));
      return 0;
    case Message::Command:
      OnPassageCommand(plat::LowWord(first));
      return 0;
    // Here the point is packed in the first parameter, unlike the mouse messages, because the
    // second carries the pointer to the request.
    case Message::HoverTip:
      return FillPassageHoverTip(plat::SignedLowWord(first), plat::SignedHighWord(first),
                                 reinterpret_cast<plat::HoverTipRequest*>(second))
                 ? 1
                 : 0;
    default:
      return plat::DefaultProc(w, m, first, second);
  }
}
