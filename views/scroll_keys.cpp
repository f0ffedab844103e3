// The scroll keys of the panes that scroll by their own units.
#include "views/scroll_keys.h"

#include "platform/window.h"

// Sends the request as the scroll bar would, so the keys and the bar take one road.
bool SendScrollKey(plat::Window w, int key) {
  plat::ScrollRequest request;
  switch (key) {
    case plat::KeyPageUp:
      request = plat::ScrollRequest::PageUp;
      break;
    case plat::KeyPageDown:
      request = plat::ScrollRequest::PageDown;
      break;
    case plat::KeyUp:
      request = plat::ScrollRequest::LineUp;
      break;
    case plat::KeyDown:
      request = plat::ScrollRequest::LineDown;
      break;
    default:
      return false;
  }
  plat::SendTo(w, plat::Message::VerticalScroll, plat::PackWords(static_cast<int>(request), 0), 0);
  return true;
}
