// The window procedure of class VERSELIST: each message goes to its handler.
#include "views/verse_list_window.h"

#include "platform/window.h"
#include "views/verse_list_handlers.h"

namespace {

// Create: the scroll bar counts entries; there are none yet.
plat::Result OnVerseListCreate(plat::Window w) {
  // MeasureVerseListPage, HitTestVerseList and SetVerseListTop take no window and reach it through
  // this global; while it is null they lay out and repaint nothing.
  VerseListView = w;
  plat::SetScrollRange(w, 0, 0);
  return 0;
}

void OnVerseListDestroy(plat::Window w) {
  // The comparison keeps the global intact when the window going away is not the one it holds.
  if (VerseListView == w) VerseListView = nullptr;
}

plat::Window WindowParam(plat::Param p) {
  return reinterpret_cast<plat::Window>(p);
}

}  // namespace

// Routes the verse list's messages; unhandled ones get the default processing.
plat::Result VerseListWindowProc(plat::Window w, plat::Message m, plat::Param first,
                                 plat::Param second) {
  using plat::Message;
  switch (m) {
    case Message::Create:
      return OnVerseListCreate(w);
    case Message::Destroy:
      OnVerseListDestroy(w);
      return 0;
    case Message::SetFocus:
      OnVerseListSetFocus(WindowParam(first));
      return 0;
    case Message::KillFocus:
      OnVerseListKillFocus();
      return 0;
    case Message::Paint:
      // Even for an empty list the handler begins and ends a paint, which validates the window;
      // otherwise the system would keep sending Paint.
      PaintVerseList(w);
      return 0;
    case Message::KeyDown:
      // Page and arrow keys come back through this procedure as VerticalScroll messages, so keys
      // and scroll bar share one path.
      OnVerseListKey(static_cast<int>(first));
      return 0;
    case Message::VerticalScroll:
      // The high word, the thumb's position, matters only to the two thumb requests.
      OnVerseListScroll(static_cast<plat::ScrollRequest>(plat::LowWord(first)),
                        plat::SignedHighWord(first));
      return 0;
    case Message::LeftDown:
      // Coordinates are read as signed words: 0xFFFB is x = -5, left of the client area, not
      // 65531.
      OnVerseListLeftDown(w, static_cast<int>(first), plat::SignedLowWord(second),
                          plat::SignedHighWord(second));
      return 0;
    case Message::LeftDoubleClick:
      OnVerseListDoubleClick(w, static_cast<int>(first), plat::SignedLowWord(second),
                             plat::SignedHighWord(second));
      return 0;
    case Message::MouseMove:
      OnVerseListMouseMove(w, static_cast<int>(first), plat::SignedLowWord(second),
                           plat::SignedHighWord(second));
      return 0;
    case Message::LeftUp:
      OnVerseListLeftUp();
      return 0;
    case Message::RightDown:
      OnVerseListRightDown(w, plat::SignedLowWord(second), plat::SignedHighWord(second));
      return 0;
    case Message::Command:
      // The Delete key enters OnVerseListCommand too, with CmdDeleteFromList.
      OnVerseListCommand(plat::LowWord(first));
      return 0;
    default:
      return plat::DefaultProc(w, m, first, second);
  }
}
