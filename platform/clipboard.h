#pragma once
// The clipboard, plain text, with a change notice to listening windows.
#include <string>
#include <string_view>

#include "platform/messages.h"

namespace plat {

// Replaces the clipboard with cp1252 text; false when the clipboard cannot be opened.
bool ClipboardPutText(std::string_view cp1252);
// The clipboard's text in cp1252; false when it holds none or cannot be opened.
bool ClipboardGetText(std::string& cp1252);
bool ClipboardHasText();
// Opens and empties the clipboard, as a copy does before it builds its text; false
// when the clipboard cannot be opened (it is then left as it was).
bool ClipboardEmpty();
// A listening window receives ClipboardChanged whenever the clipboard changes.
void ListenToClipboard(Window w);
void StopListeningToClipboard(Window w);

}  // namespace plat
